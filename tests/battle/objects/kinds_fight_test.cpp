#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/factory/catalogue.h"
#include "battle/names/kind_set.h"
#include "battle/objects/field_fixture.h"
#include "battle/objects/model/model_support.h"

namespace {

constexpr int c_iAttackPatience = 400;
// A dead model that never finishes its fall is faded out after this long anyway, which would hide the fault.
constexpr int c_iDeathPatience = 200;
constexpr float c_fSturdy = 1e5f;

// They hold at two fifths of their hit points and blow up.
constexpr KindSet c_selfBombers = {Zombie::Drone, Zombie::HugeSeeker, Zombie::Seeker, Zombie::BombHound};

// Takes every blow and gives none back, and keeps its place.
CXModel* StandIn(int opposingGroup, PVRTVec3 position) {
    CXModel* dummy = Enter(opposingGroup == Group::Enemy ? Zombie::Walker : Unit::Police, position);
    dummy->m_fHP = dummy->m_fMaxHP = c_fSturdy;
    dummy->m_fSpeed = 0;
    dummy->m_bAIOff = true;
    return dummy;
}

using KindsFight = FieldTest;

// Heroes are out of reach while they enter, and come out a little ahead of where they were made.
void WaitForEntrance(const CXModel& fighter) {
    Step();
    for (int frame = 0; frame < 300 && fighter.m_bEntranceRunning; ++frame) Step();
}

// The transforming mecha chooses from the second half of its table once it has changed.
bool IsSecondFormEntry(int createID, const std::vector<XModelAttack>& table, std::size_t entry) {
    return createID == Hero::MartialMecha && entry >= table.size() / 2;
}

void TakeSecondForm(CXModel& mecha) {
    mecha.m_fHP = mecha.m_fMaxHP * 0.7f;
    Step();
    for (int frame = 0; frame < 300 && mecha.m_bMotionLock; ++frame) Step();
    ASSERT_TRUE(mecha.m_bTransformed);
    ASSERT_FALSE(mecha.m_bMotionLock);
}

// Only the one entry is ever chosen, as soon as the fighter is in its range.
void OnlyEntry(CXModel& fighter, const std::vector<XModelAttack>& table, std::size_t entry) {
    fighter.m_listAttacks = table;
    for (std::size_t other = 0; other < table.size(); ++other) fighter.m_listAttacks[other].chance = 0;
    fighter.m_listAttacks[entry].chance = 100;
    fighter.m_listAttacks[entry].tickDivisor = 1;
}

std::string Motions(const std::vector<int>& seen) {
    std::string text;
    for (const int motion : seen) text += std::to_string(motion) + ' ';
    return text;
}

// An upgraded hero fights with the next row of statistics.
CXModel* Recruit(int createID, bool upgraded) {
    CXModel* model = Spawn<CXModel>(createID, c_vMidField);
    model->m_bHeroUpgrade = upgraded;
    CXBalanceData::SetData(model);
    return model;
}

TEST_F(KindsFight, EveryKindHurtsAStandingOpponentWithEachAttack) {
    for (const FighterKind& kind : FighterKinds()) {
        for (const bool upgraded : {false, true}) {
            if (upgraded && !c_heroes.Has(kind.id)) continue;
            ClearField();
            CXModel* probe = Recruit(kind.id, upgraded);
            const std::vector<XModelAttack> table = probe->m_listAttacks;
            probe->SendDestroy();
            for (std::size_t entry = 0; entry < table.size(); ++entry) {
                // The final boss's guns and strikes do its fighting; it has no blow of its own to choose.
                if (table[entry].maxRange == 0) continue;
                ClearField();
                const Ref<CXModel> fighter = Recruit(kind.id, upgraded);
                OnlyEntry(*fighter, table, entry);
                WaitForEntrance(*fighter);
                if (IsSecondFormEntry(kind.id, table, entry)) TakeSecondForm(*fighter);
                const float reach = (table[entry].minRange + table[entry].maxRange) / 2;
                const int opposing = fighter->m_iGroup == Group::Player ? Group::Enemy : Group::Player;
                PVRTVec3 place = fighter->Ahead({reach, 0, 0});
                place.y = c_fGroundY;
                const Ref<CXModel> dummy = StandIn(opposing, place);
                std::vector<int> seen;
                for (int frame = 0; frame < c_iAttackPatience && dummy && dummy->m_fHP == c_fSturdy && fighter;
                     ++frame) {
                    Step();
                    if (fighter && (seen.empty() || seen.back() != fighter->GetMotion()))
                        seen.push_back(fighter->GetMotion());
                }
                const char* const form = upgraded ? " upgraded" : "";
                EXPECT_TRUE(!dummy || dummy->m_fHP < c_fSturdy)
                    << kind.id << form << " entry " << entry << " motion " << table[entry].motion << " range "
                    << table[entry].minRange << "-" << table[entry].maxRange << " seen " << Motions(seen);
                // And the attack runs its course: no motion of it holds the fighter for good.
                for (int more = 0; more < c_iAttackPatience && fighter && !fighter->IsBasic(); ++more) Step();
                EXPECT_TRUE(!fighter || fighter->IsBasic())
                    << kind.id << form << " hangs in motion " << fighter->GetMotion();
            }
        }
    }
}

// The nurse's victims come back on the enemy's side, in their own pictures and with their own statistics.
CXModel* Turned(int createID) {
    CXModel* model = SpawnInGroup<CXModel>(createID, Group::Enemy, c_vMidField);
    model->m_bConverted = true;
    CXBalanceData::SetData(model);
    return model;
}

TEST_F(KindsFight, EveryTurnedUnitHurtsItsFormerSideWithEachAttack) {
    for (int id = Unit::First; id <= Unit::Last; ++id) {
        ClearField();
        CXModel* probe = Turned(id);
        const std::vector<XModelAttack> table = probe->m_listAttacks;
        probe->SendDestroy();
        ASSERT_FALSE(table.empty()) << id;
        for (std::size_t entry = 0; entry < table.size(); ++entry) {
            ClearField();
            const Ref<CXModel> fighter = Turned(id);
            OnlyEntry(*fighter, table, entry);
            Step();
            const float reach = (table[entry].minRange + table[entry].maxRange) / 2;
            PVRTVec3 place = fighter->Ahead({reach, 0, 0});
            place.y = c_fGroundY;
            const Ref<CXModel> dummy = StandIn(Group::Player, place);
            for (int frame = 0; frame < c_iAttackPatience && dummy && dummy->m_fHP == c_fSturdy && fighter; ++frame)
                Step();
            EXPECT_TRUE(!dummy || dummy->m_fHP < c_fSturdy) << id << " entry " << entry;
        }
    }
}

TEST_F(KindsFight, ColossusStrikesWhatStandsBeforeItAndWinsTheBattleByFalling) {
    CXModel* colossus = Enter(Boss::Colossus, c_vMidField);
    const Ref<CXModel> dummy = StandIn(Group::Player, c_vMidField);
    // Its strikes fall ahead of it, on either side of its line.
    const auto strikePoint = [&colossus] { return colossus->GroundPoint() + PVRTVec3{-150, 0, 121}; };
    for (int frame = 0; frame < 1500 && dummy->m_fHP == c_fSturdy; ++frame) {
        dummy->m_vPos = strikePoint();
        Step();
    }
    EXPECT_LT(dummy->m_fHP, c_fSturdy);

    dummy->m_fAttackPower = c_fSturdy;
    colossus->SendHit(dummy);
    // Its last moments are counted elsewhere; here it is enough that they end in a won battle.
    Step(20);
    EXPECT_EQ(CXGameManager::Get().m_iGameEnd, GameEnd::Running);
    Step(40);
    EXPECT_EQ(CXGameManager::Get().m_iGameEnd, GameEnd::Won);
}

// Standing or walking at the height it keeps: the ground, or a flyer's own.
bool IsBackOnItsFeet(const CXModel& fighter) {
    return fighter.IsBasic() && !fighter.IsAirborne() && std::abs(fighter.m_vPos.y - fighter.m_vHome.y) < 1;
}

TEST_F(KindsFight, EveryKindGetsBackOnItsFeetAfterAThrow) {
    for (const FighterKind& kind : FighterKinds()) {
        // The final boss has no body to throw.
        if (kind.id == Boss::Colossus) continue;
        ClearField();
        const Ref<CXModel> fighter = Enter(kind.id, c_vMidField);
        WaitForEntrance(*fighter);
        // The brawler and the martial hero both throw with their first finisher.
        const int throwerID = fighter->m_iGroup == Group::Player ? Boss::Brawler : Hero::Martial;
        CXModel* thrower = Enter(throwerID, c_vMidField + PVRTVec3{-40, 0, 0});
        thrower->m_bAIOff = true;
        thrower->SetMotion(Motion::Finisher1);
        fighter->m_pLastAttacker = thrower;
        fighter->OnAttackDamaged(thrower);
        std::vector<int> seen;
        for (int frame = 0; frame < c_iAttackPatience; ++frame) {
            if (seen.empty() || seen.back() != fighter->GetMotion()) seen.push_back(fighter->GetMotion());
            if (frame > 0 && IsBackOnItsFeet(*fighter)) break;
            // Out of the way, so that nothing but the throw acts on the fighter.
            thrower->m_vPos.x = 5000;
            Step();
        }
        EXPECT_TRUE(
            std::ranges::any_of(seen, [](int motion) { return motion >= Motion::Hurt && motion <= Motion::DownHeavy; }))
            << kind.id << " was not thrown: " << Motions(seen);
        EXPECT_TRUE(IsBackOnItsFeet(*fighter))
            << kind.id << " at height " << fighter->m_vPos.y << " after " << Motions(seen);
    }
}

TEST_F(KindsFight, EveryKindKilledInTheAirComesDownAndIsGone) {
    for (const FighterKind& kind : FighterKinds()) {
        // The final boss has no body to throw.
        if (kind.id == Boss::Colossus) continue;
        ClearField();
        const Ref<CXModel> fighter = Enter(kind.id, c_vMidField);
        WaitForEntrance(*fighter);
        // Blows that throw a victim back on its feet, where the next blow still counts.
        const bool player = fighter->m_iGroup == Group::Player;
        CXModel* thrower = Enter(player ? Boss::DrZero : Hero::Martial, c_vMidField + PVRTVec3{-40, 0, 0});
        thrower->m_bAIOff = true;
        thrower->SetMotion(player ? Motion::Super4 : Motion::Combo1C);
        fighter->OnAttackDamaged(thrower);
        Step();
        ASSERT_TRUE(fighter->IsAirborne()) << kind.id;

        thrower->m_fAttackPower = c_fSturdy;
        fighter->SendHit(thrower);
        EXPECT_TRUE(fighter->IsZeroHP() || c_selfBombers.Has(kind.id)) << kind.id;
        thrower->m_vPos.x = 5000;
        std::vector<int> seen;
        for (int frame = 0; frame < c_iDeathPatience && fighter; ++frame) {
            if (seen.empty() || seen.back() != fighter->GetMotion()) seen.push_back(fighter->GetMotion());
            Step();
        }
        EXPECT_FALSE(fighter) << kind.id << " stays, after " << Motions(seen);
    }
}

TEST_F(KindsFight, EverySuperSkillHurtsACrowdAndEnds) {
    for (const int id : {Hero::Martial, Hero::Cannon, Hero::Laser, Hero::Giant, Boss::DrZero}) {
        ClearField();
        const Ref<CXModel> hero = Enter(id, c_vMidField);
        WaitForEntrance(*hero);
        // Five in a loose row ahead, enough to be worth a super skill.
        const int opposing = hero->m_iGroup == Group::Player ? Group::Enemy : Group::Player;
        std::vector<Ref<CXModel>> crowd;
        for (int i = 0; i < 5; ++i) {
            PVRTVec3 place = hero->Ahead({60.0f + 30 * i, 0, 20.0f * (i % 3) - 20});
            place.y = c_fGroundY;
            crowd.emplace_back(StandIn(opposing, place));
        }
        hero->m_iSuperCharge = hero->m_iSuperThreshold + 1;
        std::vector<int> seen;
        for (int frame = 0; frame < c_iAttackPatience && !(seen.size() > 2 && hero->IsBasic()); ++frame) {
            if (seen.empty() || seen.back() != hero->GetMotion()) seen.push_back(hero->GetMotion());
            Step();
        }
        const auto isSuper = [](int motion) { return motion >= Motion::Super1 && motion <= Motion::Super6; };
        EXPECT_TRUE(std::ranges::any_of(seen, isSuper)) << id << " " << Motions(seen);
        EXPECT_GE(std::ranges::count_if(crowd, [](const Ref<CXModel>& one) { return !one || one->m_fHP < c_fSturdy; }),
                  3)
            << id << " " << Motions(seen);
        EXPECT_TRUE(hero->IsBasic()) << id << " hangs after " << Motions(seen);
    }
}

// They blow up, or get away.
constexpr KindSet c_leaveWithoutFalling = c_selfBombers | KindSet{Boss::DrZero, Boss::ZeroTank};

TEST_F(KindsFight, EveryKindDiesThroughItsDownMotion) {
    for (const FighterKind& kind : FighterKinds()) {
        // The final boss's body is never seen, and its fall ends the battle instead.
        if (kind.id == Boss::Colossus) continue;
        ClearField();
        const Ref<CXModel> fighter = Enter(kind.id, c_vMidField);
        const int opposing = fighter->m_iGroup == Group::Player ? Group::Enemy : Group::Player;
        CXModel* killer = StandIn(opposing, c_vMidField + PVRTVec3{300, 0, 0});
        killer->m_fAttackPower = c_fSturdy;
        WaitForEntrance(*fighter);
        // Some moments shrug off a blow, and the sleepers wake from the first: the killer keeps on until one counts.
        for (int frame = 0; frame < 100 && !fighter->IsZeroHP(); ++frame) {
            fighter->SendHit(killer);
            if (!fighter->IsZeroHP()) Step();
        }
        ASSERT_TRUE(fighter->IsZeroHP()) << kind.id;

        std::vector<int> seen;
        for (int frame = 0; frame < c_iDeathPatience && fighter; ++frame) {
            if (seen.empty() || seen.back() != fighter->GetMotion()) seen.push_back(fighter->GetMotion());
            Step();
        }
        EXPECT_FALSE(fighter) << kind.id << " stays, after " << Motions(seen);
        const bool downed =
            std::ranges::any_of(seen, [](int motion) { return motion >= Motion::Down && motion <= Motion::DownHeavy; });
        EXPECT_TRUE(downed || c_leaveWithoutFalling.Has(kind.id)) << kind.id << " never falls: " << Motions(seen);
    }
}

}  // namespace
