// The buildings of both sides, the placement ghosts and the obstacles.
#include "battle/data/stage_factor.h"
#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/building/building.h"

namespace {

using enum BuildingKind::Flag;

// clang-format off
constexpr BuildingKind c_buildings[] = {
    {.id = Building::Base, .sprite = Sprite::Base, .motion = BuildingMotion::Idle, .body = {120, 150, 50}, .maxHP = 600, .flags = Built},
    {.id = Building::Barracks, .sprite = Sprite::Barracks, .scale = 0.85f, .body = {120, 60, 10}, .maxHP = 50, .buildRate = 0.3f},
    {.id = Building::Factory, .sprite = Sprite::Factory, .scale = 0.85f, .body = {120, 60, 10}, .maxHP = 70, .buildRate = 0.3f},
    {.id = Building::SupplyDepot, .sprite = Sprite::SupplyDepot, .scale = 0.85f, .body = {70, 60, 10}, .maxHP = 40, .buildRate = 0.3f},
    {.id = Building::Annex1, .sprite = Sprite::SpareAnnex1, .scale = 0.85f, .body = {120, 60, 10}},
    {.id = Building::Annex2, .sprite = Sprite::SpareAnnex2, .scale = 0.85f, .body = {120, 60, 10}},
    {.id = Building::Annex3, .sprite = Sprite::SpareAnnex3, .scale = 0.85f, .body = {120, 60, 10}},
    {.id = Building::Tower, .sprite = Sprite::SpareTower, .body = {100, 70, 30}, .maxHP = 100},

    {.id = Building::EnemyBase, .group = Group::Enemy, .sprite = Sprite::EnemyBase, .motion = BuildingMotion::Idle, .body = {150, 150, 50}, .maxHP = 200, .flags = Built},
    {.id = Building::EnemyBarracks, .group = Group::Enemy, .sprite = Sprite::EnemyBarracks, .scale = 0.85f, .body = {100, 70, 10}, .maxHP = 50, .buildRate = 0.3f, .flags = ScalesWithStage},
    {.id = Building::EnemyFactory, .group = Group::Enemy, .sprite = Sprite::EnemyFactory, .scale = 0.85f, .body = {100, 70, 10}, .maxHP = 70, .buildRate = 0.3f, .flags = ScalesWithStage},
    {.id = Building::EnemySupplyDepot, .group = Group::Enemy, .sprite = Sprite::EnemySupplyDepot, .scale = 0.85f, .body = {70, 70, 10}, .maxHP = 40, .buildRate = 0.3f, .flags = ScalesWithStage},
    {.id = Building::EnemyAnnex1, .group = Group::Enemy, .sprite = Sprite::SpareEnemyAnnex1, .scale = 0.85f, .body = {100, 70, 10}},
    {.id = Building::EnemyAnnex2, .group = Group::Enemy, .sprite = Sprite::SpareEnemyAnnex2, .scale = 0.85f, .body = {100, 70, 10}},
    {.id = Building::EnemyAnnex3, .group = Group::Enemy, .sprite = Sprite::SpareEnemyAnnex3, .scale = 0.85f, .body = {100, 70, 10}},

    {.id = Ghost::Barracks, .sprite = Sprite::Barracks, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},
    {.id = Ghost::Factory, .sprite = Sprite::Factory, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},
    {.id = Ghost::SupplyDepot, .sprite = Sprite::SupplyDepot, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},
    {.id = Ghost::Annex1, .sprite = Sprite::SpareAnnex1, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},
    {.id = Ghost::Annex2, .sprite = Sprite::SpareAnnex2, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},
    {.id = Ghost::Annex3, .sprite = Sprite::SpareAnnex3, .scale = 0.85f, .body = {100, 70, 30}, .unitClass = UnitClass::Ghost, .maxHP = 1000},

    {.id = Building::Obstacle1, .group = Group::Enemy, .sprite = Sprite::SpareObstacle1, .motion = std::nullopt, .scale = 0.6f, .body = {60, 90, 30}, .unitClass = UnitClass::Obstacle, .flags = Built},
    {.id = Building::Obstacle2, .group = Group::Enemy, .sprite = Sprite::SpareObstacle2, .motion = std::nullopt, .scale = 0.6f, .body = {60, 90, 30}, .unitClass = UnitClass::Obstacle, .flags = Built},
};
// clang-format on

}  // namespace

// The span views the constant array itself, so it stays valid for as long as the program runs, and
// its length follows the rows without a count to keep up.
std::span<const BuildingKind> BuildingKinds() {
    return c_buildings;
}

// Applies the look first, then the columns that the look does not carry. A row with
// ScalesWithStage reads the factor of the current stage, so the stage must be set before such a
// building is made; the result is stored, and a later change of stage does not reach it.
std::unique_ptr<CXObj> BuildingKind::Build() const {
    // The group alone does not decide: obstacles stand in the enemy's group too, but their unit
    // class makes them plain buildings.
    const bool runByEnemy = group == Group::Enemy && unitClass == UnitClass::Building;
    std::unique_ptr<CXBuilding> building =
        runByEnemy ? MakeWithLook<CXBuildingEnemy>(Look()) : MakeWithLook<CXBuilding>(Look());

    // Overrides the class that the object was constructed with, which is how a ghost or an
    // obstacle differs from a real building of the same type.
    building->m_iUnitClass = unitClass;
    building->m_fBuildRate = buildRate;
    // The enemy's barracks have 50 hit points in the table: at a factor of 0.82 they get 41, at
    // 1.00 the full 50. The enemy base lacks the flag and gets 200 here at every stage. This must
    // come before the hit points are filled, as they are copied from the scaled maximum.
    building->m_fMaxHP = flags & ScalesWithStage ? maxHP * GetStageFactor().factor : maxHP;
    // Anything else starts as a foundation with a single hit point, and gains the rest as it is built.
    if (flags & Built || unitClass == UnitClass::Ghost) building->m_fHP = building->m_fMaxHP;
    // Tests Built alone, unlike the line before: a ghost has full hit points but keeps the build
    // state it was constructed with, so it does not count as a finished building.
    if (flags & Built) building->m_eBuildState = BuildState::Idle;
    // Ownership passes to the caller as the pointer converts to one of the base type.
    return building;
}
