/*
 * Decides for a single part of a sprite whether it is drawn, hidden or faded. A table lists parts
 * by the object's create ID and their corner on the sheet, each with the condition under which its
 * rule applies. IsOut() looks up the rows of the object's ID, and Holds() checks a row's condition
 * against the model's armour, its transformation or the water flag of the battle view. FindParts()
 * reads the same rows without any object, so both views of the rules come from one table.
 */
#include "frame/render/costume.h"

#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/screen/view_battle_manager.h"

namespace {

constexpr int c_iSubmergedBlend = Blend::Opacity(4);

// On water the part is faded; under every other condition it is hidden.
enum class When { Always, Intact, FirstBreak, SecondBreak, ThirdBreak, Transformed, Untransformed, OnWater };

// One row of the table. A row that gives no condition takes FirstBreak, so {Unit::Fighter, {72,
// 19}} hides that part once the first armour stage is broken. One ID may have several rows, but
// they must stand together: the lookups are binary searches, and the assertion after the table
// stops the build if the IDs are out of order.
struct CostumeRule {
    int createID;
    PVRTVec2 corner;
    When when = When::FirstBreak;
};

// clang-format off
constexpr CostumeRule c_rules[] = {
    {Costume::Legacy, {135, 404}, When::Always},
    {Building::Base, {472, 256}, When::Intact},
    {Building::Barracks, {527, 153}, When::Intact},
    {Building::Barracks, {522, 35}, When::OnWater},
    {Building::Factory, {18, 250}, When::Intact},
    {Building::Factory, {182, 16}, When::OnWater},
    {Building::SupplyDepot, {102, 25}, When::OnWater},
    {Building::EnemyBase, {483, 240}, When::Intact},
    {Building::EnemyBarracks, {161, 300}},
    {Building::EnemyFactory, {191, 236}, When::Intact},
    {Building::EnemySupplyDepot, {300, 145}, When::Intact},
    {Unit::Fighter, {72, 19}},
    {Unit::Cyborg, {0, 53}},
    {Unit::Gunman, {62, 3}},
    {Unit::Soldier, {60, 1}},
    {Unit::Marine, {67, 7}},
    {Unit::Marine, {43, 47}, When::SecondBreak},
    {Unit::Police, {58, 1}},
    {Unit::Gladiator, {172, 3}},
    {Unit::Defender, {60, 2}},
    {Unit::Pierrot, {59, 0}},
    {Unit::Batter, {65, 1}},
    {Unit::Footballer, {53, 2}},
    {Unit::Basketballer, {55, 2}},
    {Unit::Trumpeter, {37, 80}},
    {Unit::CyborgNinja, {61, 0}},
    {Unit::Archer, {56, 1}},
    {Unit::Fireman, {59, 1}},
    {Unit::Wizard, {59, 1}},
    {Unit::Snowman, {58, 2}},
    {Unit::Mammoth, {107, 32}},
    {Unit::Poseidon, {62, 1}},
    {Mech::Cowboy, {54, 1}},
    {Mech::PizzaMan, {55, 1}},
    {Mech::ArmoredBike, {67, 0}},
    {Mech::MonsterTruck, {132, 8}},
    {Mech::RobotMk2, {56, 83}},
    {Mech::RobotMk3, {114, 124}},
    {Mech::RobotMk3, {4, 121}, When::SecondBreak},
    {Hero::MartialMecha, {223, 172}, When::Transformed},
    {Hero::MartialMecha, {113, 152}, When::Transformed},
    {Hero::MartialMecha, {114, 150}, When::Transformed},
    {Hero::MartialMecha, {115, 2}, When::Transformed},
    {Hero::MartialMecha, {5, 305}, When::Transformed},
    {Hero::MartialMecha, {231, 253}, When::Transformed},
    {Hero::MartialMecha, {3, 156}, When::Transformed},
    {Hero::MartialMecha, {102, 379}, When::Transformed},
    {Hero::MartialMecha, {124, 380}, When::Transformed},
    {Hero::MartialMecha, {4, 3}, When::Untransformed},
    {Zombie::Walker, {223, 3}, When::Always},
    {Zombie::Walker, {63, 31}},
    {Zombie::Clerk, {58, 1}},
    {Zombie::Butcher, {110, 87}, When::Always},
    {Zombie::Butcher, {70, 2}},
    {Zombie::Cop, {129, 32}},
    {Zombie::Cop, {130, 6}},
    {Zombie::Trooper, {60, 1}},
    {Zombie::Linebacker, {45, 1}},
    {Zombie::Linebacker, {127, 110}, When::SecondBreak},
    {Zombie::Juggernaut, {68, 1}},
    {Zombie::Builder, {22, 98}},
    {Zombie::Lumberjack, {64, 59}, When::Always},
    {Zombie::Lumberjack, {1, 1}},
    {Zombie::Miner, {91, 51}},
    {Zombie::Miner, {61, 2}, When::SecondBreak},
    {Zombie::Miner, {62, 53}, When::ThirdBreak},
    {Zombie::Chemist, {59, 1}},
    {Zombie::Bomber, {57, 1}},
    {Zombie::Pitcher, {60, 1}},
    {Zombie::Arsonist, {59, 1}},
    {Zombie::Belcher, {65, 0}},
    {Zombie::Bloater, {0, 51}},
    {Zombie::Clinger, {57, 0}},
    {Zombie::Trapper, {57, 0}},
    {Zombie::Nurse, {139, 4}},
    {Zombie::Scooter, {51, 0}},
    {Zombie::Biker, {63, 2}},
    {Boss::Brawler, {65, 1}},
    {Boss::Brawler, {122, 1}, When::SecondBreak},
    {Boss::Gunslinger, {68, 0}},
    {Boss::GunslingerVeteran, {68, 0}, When::Always},
    {Zombie::Crawler, {63, 31}},
    {Zombie::Sleeper, {63, 31}},
    {Zombie::Drifter, {63, 31}},
    {Zombie::BigWalker, {223, 3}, When::Always},
    {Zombie::BigWalker, {63, 31}},
    {Zombie::HugeWalker, {63, 31}},
    {Zombie::Patient, {223, 3}, When::Always},
    {Zombie::Patient, {63, 31}},
    {Zombie::BigPatient, {223, 3}, When::Always},
    {Zombie::BigPatient, {63, 31}},
    {Zombie::HugePatient, {63, 31}},
    {Zombie::TurnedFighter, {72, 19}},
    {Zombie::BigButcher, {110, 87}, When::Always},
    {Zombie::BigButcher, {70, 2}},
    {Zombie::HugeButcher, {70, 2}},
    {Zombie::BigLumberjack, {64, 59}, When::Always},
    {Zombie::BigLumberjack, {1, 1}},
    {Zombie::HugeLumberjack, {1, 1}},
    {Zombie::Sheriff, {60, 1}},
    {Zombie::TurnedPolice, {58, 1}},
    {Zombie::BigChemist, {59, 1}},
    {Zombie::BigSleeper, {63, 31}},
    {Zombie::Camper, {77, 61}},
    {Zombie::Convict, {223, 3}, When::Always},
    {Zombie::Convict, {63, 31}},
    {Zombie::Waiter, {58, 1}},
    {Zombie::Wrestler, {110, 87}, When::Always},
    {Zombie::Wrestler, {76, 25}},
    {Zombie::Warden, {129, 32}},
    {Zombie::Warden, {130, 6}},
    {Zombie::Surgeon, {59, 1}},
    {Zombie::Torcher, {59, 1}},
    {Zombie::TurnedPierrot, {59, 0}},
    {Zombie::TurnedBasketballer, {55, 2}},
    {Zombie::BigJuggernaut, {68, 1}},
    {Zombie::BigMiner, {91, 51}},
    {Zombie::BigMiner, {61, 2}, When::SecondBreak},
    {Zombie::BigMiner, {62, 53}, When::ThirdBreak},
    {Zombie::BigConvict, {223, 3}, When::Always},
    {Zombie::BigConvict, {63, 31}},
    {Zombie::BigWrestler, {110, 87}, When::Always},
    {Zombie::BigWrestler, {76, 25}},
    {Zombie::BigPierrot, {59, 0}},
    {Zombie::TurnedMarine, {67, 7}},
    {Zombie::TurnedMarine, {43, 47}, When::SecondBreak},
    {Zombie::TurnedFootballer, {53, 2}},
    {Zombie::Recruit, {223, 3}, When::Always},
    {Zombie::Recruit, {3, 90}},
    {Zombie::BigRecruit, {223, 3}, When::Always},
    {Zombie::BigRecruit, {3, 90}},
    {Zombie::Grenadier, {59, 1}},
    {Zombie::TurnedGunman, {62, 3}},
    {Zombie::Mutant, {223, 3}, When::Always},
    {Zombie::Mutant, {63, 31}},
    {Zombie::Stalker, {58, 1}},
    {Zombie::Mauler, {22, 98}},
    {Zombie::Toxicologist, {59, 1}},
    {Zombie::Lurker, {63, 31}},
    {Zombie::Raider, {63, 2}},
    {Zombie::Commando, {60, 1}},
    {Costume::ShopLoading, {5, 4}, When::Always},
    {Costume::MapPicture, {870, 246}, When::Always},
};
// clang-format on
static_assert(std::ranges::is_sorted(c_rules, {}, &CostumeRule::createID));

// Tells whether a rule's condition is met now. The model may be null, for an object that is not a
// model: it then counts as unbroken and untransformed, so Intact and Untransformed hold, while the
// three breaks and Transformed do not.
bool Holds(When when, const CXModel* model) {
    // Stages count from 0 here, so FirstBreak asks for index 0 and ThirdBreak for index 2. A stage
    // counts as broken while its entry is running.
    const auto isBroken = [model](int stage) { return model && model->m_armourBreak[stage].IsRunning(); };
    switch (when) {
    case When::Always: return true;
    case When::Intact: return !isBroken(0);
    case When::FirstBreak: return isBroken(0);
    case When::SecondBreak: return isBroken(1);
    case When::ThirdBreak: return isBroken(2);
    case When::Transformed: return model && model->m_bTransformed;
    case When::Untransformed: return !model || !model->m_bTransformed;
    // This depends on the battlefield and not on the object. Without a battle view there is no
    // water, so the part is drawn normally.
    case When::OnWater: return CXViewBattleManager::Find() && CXViewBattleManager::Get().m_bWater;
    }
    return false;
}

}  // namespace

// The first row that matches the corner and whose condition holds decides, and later rows are not
// looked at. Take a Zombie::Miner with only its first stage broken: the part at (91, 51) is
// hidden, while those at (61, 2) and (62, 53) fail their conditions and are drawn. A null object
// has no rules, so its parts are all drawn.
CostumeAnswer CXDrawCostume::IsOut(const CXObj* object, PVRTVec2 corner, XRenderDESC* local) {
    if (!object) return CostumeAnswer::Draw;

    for (const CostumeRule& rule : std::ranges::equal_range(c_rules, object->m_iCreateID, {}, &CostumeRule::createID)) {
        // The corner must equal the table's exactly. If a part moves on its sheet, its row has to
        // move with it, or the rule silently stops applying.
        if (!IsCorrect(rule.corner, corner) || !Holds(rule.when, object->AsModel())) continue;
        if (rule.when != When::OnWater) return CostumeAnswer::Hide;
        // The description is written on this path alone, so it must not be null for an object that
        // has an OnWater row.
        local->blendOverride = c_iSubmergedBlend;
        return CostumeAnswer::Override;
    }
    return CostumeAnswer::Draw;
}

// Lists every row of the ID whether or not its condition holds now. An ID without rows gives an
// empty list.
std::vector<CostumePart> CXDrawCostume::FindParts(int createID) {
    std::vector<CostumePart> parts;
    for (const CostumeRule& rule : std::ranges::equal_range(c_rules, createID, {}, &CostumeRule::createID)) {
        // Stages count from 1 here, one more than the index that Holds() uses, which leaves 0 free
        // for the other conditions. A Zombie::Miner thus gives stages 1, 2 and 3.
        const int stage = rule.when == When::FirstBreak    ? 1
                          : rule.when == When::SecondBreak ? 2
                          : rule.when == When::ThirdBreak  ? 3
                                                           : 0;
        // For Zombie::Walker the part at (223, 3) gets stage 0 and the always flag, and the part
        // at (63, 31) gets stage 1 without it. Intact and OnWater rows come out alike, with stage
        // 0 and no flag.
        parts.push_back({rule.corner, stage, rule.when == When::Always});
    }
    return parts;
}
