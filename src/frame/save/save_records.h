// The records of the save files. Each file is the memory image of one record: 32-bit words and nothing else.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int c_iSaveSlotCount = 3;
constexpr int c_iLoadoutLength = 7;
constexpr int c_iMaxHeroSlots = 6;
constexpr int c_iMaxHeroLevel = 99;

enum class Difficulty : std::int32_t { VeryEasy, Easy, Hard };

// Stops at the ends of the range instead of wrapping round.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount);

using Loadout = std::array<std::int32_t, c_iLoadoutLength>;

struct TSaveStage {
    struct Rank {
        std::int32_t value = 0;  // 0 not owned, else 1 to 3.
        std::array<std::int32_t, 2> unused{};
    };

    std::int32_t inUse = 0;
    std::int32_t highestArea = 0;
    std::array<std::int32_t, 10> highestStage{};  // By area.
    std::int32_t gold = 0;
    std::int32_t score = 0;
    std::int32_t kills = 0;
    Difficulty difficulty = Difficulty::Easy;
    std::int32_t bossCleared = 0;
    Loadout equippedUnits{1};     // Catalogue numbers; 0 is an empty place.
    Loadout equippedMechanics{};  // Catalogue numbers.
    Loadout equippedHeroes{};     // Create IDs.
    Loadout equippedSkills{};     // Create IDs.
    std::array<std::int32_t, 33> ownedFighters{1};
    std::array<Rank, 7> heroRanks{};
    std::array<Rank, 6> skillRanks{};
    std::int32_t unitSlots = 5;
    std::int32_t mechanicSlots = 3;
    std::int32_t heroSlots = 3;
    std::array<std::int32_t, 6> heroLevels{};
    std::int32_t unused = 0;

    void Reset() { *this = {}; }
    void BringIntoRange();

    // By catalogue number: 1 for an owned unit or mechanic, 1 to 3 for a hero's tier + 1 or a skill's level. A number
    // without an item reads as 0 and cannot be set.
    int GetOwned(int number) const;
    void SetOwned(int number, int value);
    bool IsOwned(int number) const { return GetOwned(number) > 0; }
    int GetHeroLevel(int number) const;
    void SetHeroLevel(int number, int level);

    void AddGold(std::int64_t amount) { gold = SaturatingAdd(gold, amount); }
    void AddScore(std::int64_t amount) { score = SaturatingAdd(score, amount); }
    void AddKills(std::int64_t amount) { kills = SaturatingAdd(kills, amount); }
};

struct CXFileStage {
    std::array<TSaveStage, c_iSaveSlotCount> slots{};
    std::int32_t currentSlot = 0;

    void BringIntoRange();
};

struct CXFileItem {
    std::int32_t reviewPrompts = 0;  // 100 once the player has accepted.
    std::int32_t adBonusTaken = 0;
};

struct CXFileOption {
    std::int32_t music = 1;
    std::int32_t effects = 1;
    std::int32_t autoRotation = 1;
    std::int32_t unused3 = 0;
    std::int32_t bossCleared = 0;
    std::int32_t unused5 = 0;
};

struct CXFilePlayTime {
    std::array<std::int32_t, c_iSaveSlotCount> slots{};
};

struct TFileTutorial {
    std::array<std::int32_t, 12> done{};  // Tutorials 0 to 9, then the scripted scenes 12 and 13.

    void Reset() { *this = {}; }
};

struct CXFileTutorial {
    std::array<TFileTutorial, c_iSaveSlotCount> slots{};

    void Reset() { *this = {}; }
};

struct TFileTutPopUp {
    std::array<std::int32_t, 13> answered{};  // By offer number.

    void Reset() { *this = {}; }
};

struct CXFileTutPopUp {
    std::array<TFileTutPopUp, c_iSaveSlotCount> slots{};

    void Reset() { *this = {}; }
};
