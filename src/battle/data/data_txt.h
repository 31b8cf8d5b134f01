// The two statistic tables, one for each side, read from text when a battle starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/app/singleton.h"

class CXObj;

struct XGameDataAttack {
    float minRange = 0;
    float maxRange = 0;
    int tickDivisor = 0;
    int chance = 0;  // percent
    float damage = 0;
};

// The statistics of one kind. A row without attacks counts as absent.
struct XGameDataTxt {
    static constexpr int c_iMaxAttacks = 6;

    float hp = 0;
    float speed = 0;
    float viewAngle = 0;
    int attackCount = 0;
    std::array<XGameDataAttack, c_iMaxAttacks> attacks;
};

// What a hero's level improves.
enum class HeroBonus { HitPoints = 0, Speed = 1, Damage = 3 };

class CXDataTxt : public CSingleton<CXDataTxt> {
public:
    // Row 0 is the side's first unit, and the rows follow the create IDs.
    using Table = std::array<XGameDataTxt, 114>;

    CXDataTxt();

    // The names are those of assets, without ".txt". A missing file leaves every row absent.
    void SetDataPlayers(const std::string& name);
    void SetDataEnemies(const std::string& name);
    static Table Parse(std::string_view text);

    // Writes the three values of the object's row and appends the row's attacks to its attack table. An object without
    // a row changes nothing.
    void SetData(CXObj* object, float* hp, float* speed, float* viewAngle) const;

    // Multiplies the value by the level's bonus. It needs no tables, so the shop may call it.
    static void GetDataUpgradeHeroes(HeroBonus type, int level, float* value);

    Table m_players;
    Table m_enemies;
};
