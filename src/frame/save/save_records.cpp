/*
 * Guards the stage record against values from storage that the game could not index or use.
 * Reading a file ends in CXFileStage::BringIntoRange, which repairs each slot and then the current
 * slot number. The owned-item accessors share one lookup from catalogue number to word, while
 * gold, score and kills grow through SaturatingAdd.
 */
#include "frame/save/save_records.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "frame/app/game_state.h"

// Records are stored as raw memory, so a moved field or another byte order would misread existing
// files. One slot is 127 words, or 508 bytes, which puts currentSlot at 3 * 508 = 1524.
static_assert(std::endian::native == std::endian::little);
static_assert(sizeof(CXFileStage) == 1528 && offsetof(CXFileStage, currentSlot) == 1524);
static_assert(sizeof(CXFileItem) == 8 && sizeof(CXFileOption) == 24 && sizeof(CXFilePlayTime) == 12);
static_assert(sizeof(CXFileTutorial) == 144 && sizeof(CXFileTutPopUp) == 156);
static_assert(offsetof(TSaveStage, gold) == 4 * 12 && offsetof(TSaveStage, difficulty) == 4 * 15);
static_assert(offsetof(TSaveStage, equippedUnits) == 4 * 17 && offsetof(TSaveStage, ownedFighters) == 4 * 45);
static_assert(offsetof(TSaveStage, heroRanks) == 4 * 78 && offsetof(TSaveStage, skillRanks) == 4 * 99);
static_assert(offsetof(TSaveStage, unitSlots) == 4 * 117 && offsetof(TSaveStage, heroLevels) == 4 * 120);

namespace {

struct Range {
    int first, last;

    constexpr bool Holds(int value) const { return value >= first && value <= last; }
};

constexpr Range c_unitNumbers{1, 21};
constexpr Range c_mechanicNumbers{22, 33};
constexpr Range c_heroNumbers{34, 39};
constexpr Range c_skillNumbers{52, 57};
constexpr Range c_heroCreateIDs{1064, 1081};
constexpr Range c_skillCreateIDs{1095, 1112};
constexpr int c_iTopRank = 3;

// Being a template, it serves const and mutable slots alike. Number 22 gives ownedFighters[21], 34
// gives heroRanks[0] and 57 gives skillRanks[5]; 40 to 51 give null.
template <class Slot>
auto FindOwnedWord(Slot& slot, int number) -> decltype(&slot.ownedFighters[0]) {
    if (c_unitNumbers.Holds(number) || c_mechanicNumbers.Holds(number)) return &slot.ownedFighters[number - 1];
    if (c_heroNumbers.Holds(number)) return &slot.heroRanks[number - c_heroNumbers.first].value;
    if (c_skillNumbers.Holds(number)) return &slot.skillRanks[number - c_skillNumbers.first].value;
    return nullptr;
}

void Clamp(std::int32_t& word, int low, int high) {
    word = std::clamp(word, low, high);
}

// Items keep their places. 0 lies outside each range passed here, so an empty place stays empty.
void EmptyStrangers(Loadout& loadout, Range allowed) {
    std::ranges::replace_if(
        loadout, [&](int item) { return !allowed.Holds(item); }, 0);
}

}  // namespace

// The amount is cut to the room left before adding, so even a huge amount cannot overflow the
// 64-bit sum. With value 2147483600 and amount 100, the room is 47 and the result 2147483647.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t room =
        std::clamp(amount, std::int64_t{Limits::min()} - value, std::int64_t{Limits::max()} - value);
    return static_cast<std::int32_t>(value + room);
}

int TSaveStage::GetOwned(int number) const {
    const std::int32_t* word = FindOwnedWord(*this, number);
    return word ? *word : 0;
}

// The value is stored unchecked; only BringIntoRange limits it.
void TSaveStage::SetOwned(int number, int value) {
    if (std::int32_t* word = FindOwnedWord(*this, number)) *word = value;
}

int TSaveStage::GetHeroLevel(int number) const {
    return c_heroNumbers.Holds(number) ? heroLevels[number - c_heroNumbers.first] : 0;
}

void TSaveStage::SetHeroLevel(int number, int level) {
    if (c_heroNumbers.Holds(number)) heroLevels[number - c_heroNumbers.first] = level;
}

void TSaveStage::BringIntoRange() {
    Clamp(highestArea, 0, c_iAreaCount - 1);
    for (int area = 0; area < c_iAreaCount; ++area) Clamp(highestStage[area], 0, StageCountOfArea(area) - 1);
    difficulty = std::clamp(difficulty, Difficulty::VeryEasy, Difficulty::Hard);
    // Gold is never spent below 0, and a damaged file must not leave the player in debt.
    for (std::int32_t* total : {&gold, &score, &kills}) *total = std::max(*total, 0);

    // Units and mechanics are checked by catalogue number, heroes and skills by create ID.
    // Ownership and duplicates are not checked.
    EmptyStrangers(equippedUnits, c_unitNumbers);
    EmptyStrangers(equippedMechanics, c_mechanicNumbers);
    EmptyStrangers(equippedHeroes, c_heroCreateIDs);
    EmptyStrangers(equippedSkills, c_skillCreateIDs);

    for (std::int32_t& owned : ownedFighters) Clamp(owned, 0, 1);
    for (Rank& rank : heroRanks) Clamp(rank.value, 0, c_iTopRank);
    for (Rank& rank : skillRanks) Clamp(rank.value, 0, c_iTopRank);
    for (std::int32_t& level : heroLevels) Clamp(level, 0, c_iMaxHeroLevel);

    // Slots are only ever bought, so a new game has the fewest.
    constexpr TSaveStage fresh;
    // Unit slots run from 5 to 7, so a stored 2 becomes 5 and a 9 becomes 7.
    Clamp(unitSlots, fresh.unitSlots, c_iLoadoutLength);
    Clamp(mechanicSlots, fresh.mechanicSlots, c_iLoadoutLength);
    Clamp(heroSlots, fresh.heroSlots, c_iMaxHeroSlots);
}

void CXFileStage::BringIntoRange() {
    for (TSaveStage& slot : slots) slot.BringIntoRange();
    // CurSlot and the other per-slot records index by this number without a check of their own.
    Clamp(currentSlot, 0, c_iSaveSlotCount - 1);
}
