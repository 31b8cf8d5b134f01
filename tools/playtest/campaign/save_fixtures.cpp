/*
 * Turns a fixture into save files on disk. The rich and finished fixtures fill one stage slot in
 * memory, the finished one starting from the rich one, and write it with a tutorial record as raw
 * structs. The damaged fixture skips the structs and writes seeded noise under the same kind of
 * file names. Only that path uses the seed.
 */
#include "playtest/campaign/save_fixtures.h"

#include <fstream>
#include <random>
#include <span>
#include <vector>

#include "battle/ui/loadout/catalogue.h"
#include "frame/app/game_state.h"
#include "frame/save/save_files.h"

namespace {

constexpr std::int32_t c_iRichGold = 5'000'000;

// Dumps the object's memory as it stands, so the file has exactly the struct's size and layout,
// and T must be trivially copyable. The folder must already exist, because ofstream creates no
// directories.
template <class T>
void WriteRecord(const std::string& folder, const char* name, const T& record) {
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(&record), sizeof record);
}

void WriteBytes(const std::string& folder, const char* name, std::span<const std::uint8_t> bytes) {
    std::ofstream file(folder + "/" + name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Halfway through the game, with gold to spend on everything.
TSaveStage MakeRich() {
    TSaveStage slot;
    slot.inUse = 1;
    slot.highestArea = 3;
    // Stage numbers count from 0, so areas 0 to 2 stand at their last stage and area 3 at its
    // fifth.
    for (int area = 0; area < slot.highestArea; ++area) slot.highestStage[area] = c_iStagesPerArea - 1;
    slot.highestStage[3] = 4;
    slot.gold = c_iRichGold;
    return slot;
}

// The last stage reached, everything bought and raised as far as it goes.
TSaveStage MakeFinished() {
    TSaveStage slot = MakeRich();
    slot.highestArea = c_iAreaCount - 1;
    for (int area = 0; area < c_iAreaCount; ++area) slot.highestStage[area] = StageCountOfArea(area) - 1;
    slot.bossCleared = 1;
    // Each tier of a unit or mechanic has its own number and is simply owned, whereas a hero or
    // skill has one number whose owned value counts its tiers.
    for (int number = Catalogue::FirstUnit; number <= Catalogue::LastMechanic; ++number) slot.SetOwned(number, 1);
    for (int number = Catalogue::FirstHero; number <= Catalogue::LastHero; ++number) {
        slot.SetOwned(number, Catalogue::Tiers);
        slot.SetHeroLevel(number, 10);
    }
    for (int number = Catalogue::FirstSkill; number <= Catalogue::LastSkill; ++number) {
        slot.SetOwned(number, Catalogue::Tiers);
    }
    for (int place = 0; place < c_iLoadoutLength; ++place) {
        // Steps down by three numbers a place: LastUnit, LastUnit - 3, LastUnit - 6. Mechanics do
        // the same for the first four places and leave 0 in the rest.
        slot.equippedUnits[place] = Catalogue::LastUnit - 3 * place;
        slot.equippedMechanics[place] = place < 4 ? Catalogue::LastMechanic - 3 * place : 0;
        slot.equippedHeroes[place] =
            place < c_iMaxHeroSlots ? Catalogue::ToCreateID(Catalogue::FirstHero + place, Catalogue::Tiers - 1) : 0;
    }
    // ToCreateID counts tiers from 0, so the highest is Tiers - 1, though the owned value above is
    // Tiers.
    slot.equippedSkills[0] = Catalogue::ToCreateID(Catalogue::Nuclear, Catalogue::Tiers - 1);
    slot.equippedSkills[1] = Catalogue::ToCreateID(Catalogue::Helicopter, Catalogue::Tiers - 1);
    slot.unitSlots = slot.mechanicSlots = c_iLoadoutLength;
    slot.heroSlots = c_iMaxHeroSlots;
    return slot;
}

// Fills slot 0 only; the others keep their defaults. The tutorial file is written even when none
// are done.
void WriteWithSlot(const std::string& folder, const TSaveStage& slot, bool tutorialsDone) {
    CXFileStage stages;
    stages.slots[0] = slot;
    WriteRecord(folder, CXFileStageSystems::c_strFileName, stages);
    CXFileTutorial tutorials;
    if (tutorialsDone) {
        for (std::int32_t& done : tutorials.slots[0].done) done = 1;
    }
    WriteRecord(folder, CXFileTutorialSystems::c_strFileName, tutorials);
}

// Words that no game writes, files cut short and files too long.
void WriteDamaged(const std::string& folder, std::uint32_t seed) {
    std::mt19937 random(seed);
    // Draws int because the standard does not allow a byte type for this distribution.
    std::uniform_int_distribution<int> byte(0, 255);
    // All calls share one generator, so reordering or resizing the writes below changes the bytes
    // that a given seed produces.
    const auto noise = [&](std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        for (std::uint8_t& each : bytes) each = static_cast<std::uint8_t>(byte(random));
        return bytes;
    };
    WriteBytes(folder, CXFileStageSystems::c_strFileName, noise(sizeof(CXFileStage)));
    WriteBytes(folder, CXFileItemSystems::c_strFileName, noise(3));
    WriteBytes(folder, CXFileOptionSystems::c_strFileName, noise(sizeof(CXFileOption) + 40));
    WriteBytes(folder, CXFileTutorialSystems::c_strFileName, noise(sizeof(CXFileTutorial) / 2));
    WriteBytes(folder, CXFileTutPopUpSystems::c_strFileName, {});
}

}  // namespace

const char* GetName(SaveFixture fixture) {
    switch (fixture) {
    case SaveFixture::Fresh: return "fresh";
    case SaveFixture::Rich: return "rich";
    case SaveFixture::Finished: return "finished";
    case SaveFixture::Damaged: return "damaged";
    }
    return "";
}

void WriteSaveFixture(SaveFixture fixture, const std::string& folder, std::uint32_t seed) {
    switch (fixture) {
    // Leaves the folder untouched, so files already in it stay.
    case SaveFixture::Fresh: return;
    case SaveFixture::Rich: return WriteWithSlot(folder, MakeRich(), false);
    case SaveFixture::Finished: return WriteWithSlot(folder, MakeFinished(), true);
    case SaveFixture::Damaged: return WriteDamaged(folder, seed);
    }
}
