// The save files: first reads, short and long files, files that cannot be read, and damaged words.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <vector>

#include "frame/save/save_files.h"
#include "host/host.h"
#include "playtest/driver.h"
#include "playtest/temp_dir.h"

namespace {

class SaveFilesTest : public testing::Test {
protected:
    SaveFilesTest() {
        m_oldSettings = host::GetSettings();
        host::GetSettings().saveDir = m_folder.Path();
        CreateSaveFiles();
    }
    ~SaveFilesTest() override {
        DestroySaveFiles();
        host::GetSettings() = m_oldSettings;
    }

    std::string PathOf(const char* name) const { return m_folder / name; }

    std::vector<std::uint8_t> Bytes(const char* name) const {
        return host::ReadFile(PathOf(name)).value_or(std::vector<std::uint8_t>{});
    }

    void Put(const char* name, std::span<const std::uint8_t> bytes) const {
        ASSERT_TRUE(host::ReplaceFile(PathOf(name), bytes));
    }

    TempDir m_folder;
    host::Settings m_oldSettings;
};

template <class T>
std::span<const std::uint8_t> BytesOf(const T& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

TEST_F(SaveFilesTest, FirstReadWritesTheDefaultsOfEveryFile) {
    CXFileStageSystems::Read();
    CXFileItemSystems::Read();
    CXFileOptionSystems::Read();
    CXFileTutorialSystems::Read();
    CXFileTutPopUpSystems::Read();

    EXPECT_EQ(Bytes("xfile_stages.xpp").size(), 1528u);
    EXPECT_EQ(Bytes("xfile_items.xpp").size(), 8u);
    EXPECT_EQ(Bytes("xfile_tutorials.xpp").size(), 144u);
    EXPECT_EQ(Bytes("xfile_tutpopups.xpp").size(), 156u);
    const std::vector<std::uint8_t> options = Bytes("xfile_options.xpp");
    ASSERT_EQ(options.size(), 24u);
    EXPECT_EQ(options[0], 1);
    EXPECT_EQ(options[4], 1);
    EXPECT_EQ(options[8], 1);
    EXPECT_EQ(options[12], 0);

    // A fresh slot: difficulty easy, the first unit owned and equipped, five, three and three loadout places.
    const TSaveStage& slot = CXFileStageSystems::Record().slots[2];
    std::vector<std::int32_t> words(127);
    std::memcpy(words.data(), &slot, sizeof slot);
    for (int word = 0; word < 127; ++word) {
        const int wanted = word == 15 || word == 17 || word == 45 ? 1
                           : word == 117                          ? 5
                           : word == 118 || word == 119           ? 3
                                                                  : 0;
        EXPECT_EQ(words[static_cast<std::size_t>(word)], wanted) << "word " << word;
    }
}

TEST_F(SaveFilesTest, ShortFileFillsTheStartAndLongFileIsCut) {
    CXFileStage written;
    written.slots[0].gold = 1234;
    written.slots[1].gold = 777;
    written.currentSlot = 1;
    Put("xfile_stages.xpp", BytesOf(written).first(508));

    CXFileStageSystems::Record().slots[1].gold = 55;
    CXFileStageSystems::Read();
    EXPECT_EQ(CXFileStageSystems::Record().slots[0].gold, 1234);
    EXPECT_EQ(CXFileStageSystems::Record().slots[1].gold, 55) << "the rest keeps what memory held";
    EXPECT_EQ(CXFileStageSystems::CurSlotIndex(), 0);

    std::vector<std::uint8_t> longer(BytesOf(written).begin(), BytesOf(written).end());
    longer.resize(longer.size() + 100, 0xff);
    Put("xfile_stages.xpp", longer);
    CXFileStageSystems::Read();
    EXPECT_EQ(CXFileStageSystems::Record().slots[1].gold, 777);
    EXPECT_EQ(CXFileStageSystems::CurSlotIndex(), 1);

    CXFileStageSystems::Write();
    EXPECT_EQ(Bytes("xfile_stages.xpp"), std::vector<std::uint8_t>(BytesOf(written).begin(), BytesOf(written).end()));
}

TEST_F(SaveFilesTest, FileThatCannotBeReadIsNotWrittenOver) {
    // A folder in the file's place cannot be opened as a file, yet it is there.
    std::filesystem::create_directory(PathOf("xfile_stages.xpp"));
    std::filesystem::path inside = PathOf("xfile_stages.xpp");
    inside /= "kept";
    host::ReplaceFile(inside.string(), std::vector<std::uint8_t>{1, 2, 3});

    CXFileStageSystems::Record().slots[0].gold = 99;
    CXFileStageSystems::Read();
    EXPECT_EQ(CXFileStageSystems::Record().slots[0].gold, 99);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("xfile_stages.xpp")));
    EXPECT_EQ(host::ReadFile(inside.string()).value_or(std::vector<std::uint8_t>{}).size(), 3u);
}

TEST_F(SaveFilesTest, FailedWriteKeepsTheOldFile) {
    CXFileItem item{.reviewPrompts = 3, .adBonusTaken = 1};
    Put("xfile_items.xpp", BytesOf(item));
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(PathOf("xfile_items.xpp") + ".tmp");

    CXFileItemSystems::Record() = {.reviewPrompts = 100};
    CXFileItemSystems::Write();
    EXPECT_EQ(Bytes("xfile_items.xpp"), std::vector<std::uint8_t>(BytesOf(item).begin(), BytesOf(item).end()));
}

// A slot with something in every kind of word.
CXFileStage MakeRichStageFile() {
    CXFileStage file;
    for (int s = 0; s < c_iSaveSlotCount; ++s) {
        TSaveStage& slot = file.slots[static_cast<std::size_t>(s)];
        slot.inUse = 1;
        slot.highestArea = 3;
        slot.highestStage = {9, 9, 9, 4};
        slot.gold = 50000;
        slot.difficulty = Difficulty::Hard;
        slot.equippedUnits = {1, 2, 4, 0, 0, 0, 0};
        slot.equippedMechanics = {22, 25};
        slot.equippedHeroes = {1064, 1070};
        slot.equippedSkills = {1095, 1104};
        slot.ownedFighters.fill(1);
        slot.heroRanks[0].value = 2;
        slot.skillRanks[1].value = 3;
        slot.unitSlots = 7;
        slot.heroLevels[2] = 40;
    }
    file.currentSlot = 2;
    return file;
}

bool IsInRange(const CXFileStage& file) {
    if (file.currentSlot < 0 || file.currentSlot >= c_iSaveSlotCount) return false;
    for (const TSaveStage& slot : file.slots) {
        if (slot.highestArea < 0 || slot.highestArea > 5) return false;
        for (int area = 0; area < 6; ++area) {
            const int stage = slot.highestStage[static_cast<std::size_t>(area)];
            if (stage < 0 || stage > (area == 5 ? 4 : 9)) return false;
        }
        if (slot.difficulty < Difficulty::VeryEasy || slot.difficulty > Difficulty::Hard) return false;
        for (std::int32_t number : slot.equippedUnits)
            if (number < 0 || number > 21) return false;
        for (std::int32_t number : slot.equippedMechanics)
            if (number != 0 && (number < 22 || number > 33)) return false;
        for (std::int32_t id : slot.equippedHeroes)
            if (id != 0 && (id < 1064 || id > 1081)) return false;
        for (std::int32_t id : slot.equippedSkills)
            if (id != 0 && (id < 1095 || id > 1112)) return false;
        for (const auto& rank : slot.heroRanks)
            if (rank.value < 0 || rank.value > 3) return false;
        for (const auto& rank : slot.skillRanks)
            if (rank.value < 0 || rank.value > 3) return false;
        if (slot.unitSlots < 5 || slot.unitSlots > 7 || slot.mechanicSlots < 3 || slot.mechanicSlots > 7) return false;
        if (slot.heroSlots < 3 || slot.heroSlots > 6) return false;
    }
    return true;
}

TEST_F(SaveFilesTest, GoodStageFileReadsBackUnchanged) {
    const CXFileStage rich = MakeRichStageFile();
    Put("xfile_stages.xpp", BytesOf(rich));
    CXFileStageSystems::Read();
    EXPECT_EQ(std::memcmp(&CXFileStageSystems::Record(), &rich, sizeof rich), 0);
}

// Damage as a failing card or a careless hand leaves it: stray bytes, flipped bits, words of -1, a cut end.
void Damage(std::vector<std::uint8_t>& bytes, std::mt19937& random) {
    const int damage = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < damage; ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
        case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
        case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
        default: std::memset(&bytes[at & ~std::size_t{3}], 0xff, 4); break;
        }
    }
    if (random() % 8 == 0) bytes.resize(random() % bytes.size());
}

TEST_F(SaveFilesTest, DamagedStageFilesComeIntoRange) {
    const CXFileStage rich = MakeRichStageFile();
    std::mt19937 random(20261229);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<std::uint8_t> bytes(BytesOf(rich).begin(), BytesOf(rich).end());
        Damage(bytes, random);
        Put("xfile_stages.xpp", bytes);

        CXFileStageSystems::Record() = rich;
        CXFileStageSystems::Read();
        ASSERT_TRUE(IsInRange(CXFileStageSystems::Record())) << "trial " << trial;
    }
}

template <class T>
void PutDamaged(const TempDir& folder, const char* name, const T& record, std::mt19937& random) {
    std::vector<std::uint8_t> bytes(BytesOf(record).begin(), BytesOf(record).end());
    Damage(bytes, random);
    ASSERT_TRUE(host::ReplaceFile(folder / name, bytes));
}

TEST_F(SaveFilesTest, AllSixDamagedFilesReadSafely) {
    std::mt19937 random(6);
    for (int trial = 0; trial < 1500; ++trial) {
        PutDamaged(m_folder, "xfile_stages.xpp", MakeRichStageFile(), random);
        PutDamaged(m_folder, "xfile_items.xpp", CXFileItem{.reviewPrompts = 2}, random);
        PutDamaged(m_folder, "xfile_options.xpp", CXFileOption{}, random);
        PutDamaged(m_folder, "xfile_playtime.xpp", CXFilePlayTime{}, random);
        PutDamaged(m_folder, "xfile_tutorials.xpp", CXFileTutorial{}, random);
        PutDamaged(m_folder, "xfile_tutpopups.xpp", CXFileTutPopUp{}, random);
        CXFileStageSystems::Read();
        CXFileItemSystems::Read();
        CXFileOptionSystems::Read();
        CXFilePlayTimeSystems::Read();
        CXFileTutorialSystems::Read();
        CXFileTutPopUpSystems::Read();

        ASSERT_TRUE(IsInRange(CXFileStageSystems::Record())) << "trial " << trial;
        // What reads the other files by the current slot.
        CSPlayTimeSystem::AddTime();
        CXFileOptionSystems::SetDatas();
        EXPECT_EQ(&CXFileTutorialSystems::CurSlot(), &CXFileTutorialSystems::Record().slots.at(
                                                         static_cast<std::size_t>(CXFileStageSystems::CurSlotIndex())));
        EXPECT_EQ(&CXFileTutPopUpSystems::CurSlot(), &CXFileTutPopUpSystems::Record().slots.at(
                                                         static_cast<std::size_t>(CXFileStageSystems::CurSlotIndex())));
    }
}

TEST(SaveWordsTest, GoldScoreAndKillsStopAtTheirLimits) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    TSaveStage slot;
    slot.gold = top - 10;
    slot.AddGold(1'000'000);
    EXPECT_EQ(slot.gold, top);
    slot.AddGold(-5);
    EXPECT_EQ(slot.gold, top - 5);
    slot.score = top - 1;
    slot.AddScore(std::int64_t{top} * 4);
    EXPECT_EQ(slot.score, top);
    slot.kills = 7;
    slot.AddKills(top);
    EXPECT_EQ(slot.kills, top);
}

TEST(DamagedSavesTest, EveryScreenOpensOnDamagedSaveFiles) {
    std::mt19937 random(31);
    for (int trial = 0; trial < 10; ++trial) {
        const TempDir folder;
        PutDamaged(folder, "xfile_stages.xpp", MakeRichStageFile(), random);
        PutDamaged(folder, "xfile_items.xpp", CXFileItem{.reviewPrompts = 2}, random);
        PutDamaged(folder, "xfile_options.xpp", CXFileOption{}, random);
        PutDamaged(folder, "xfile_tutorials.xpp", CXFileTutorial{}, random);
        PutDamaged(folder, "xfile_tutpopups.xpp", CXFileTutPopUp{}, random);

        Driver driver({.saveDir = folder.Path(), .seed = trial, .drawing = host::Drawing::Quads});
        for (const ViewID view : {ViewID::Title, ViewID::Map, ViewID::MapMini, ViewID::Shop}) {
            driver.OpenView(view);
            driver.Step(40);
            ASSERT_EQ(driver.GetView(), view) << "trial " << trial;
        }
        driver.OpenBattle(CXFileStageSystems::CurSlot().highestArea, 0);
        driver.Step(100);
        ASSERT_EQ(driver.GetView(), ViewID::Battle) << "trial " << trial;
    }
}

}  // namespace
