// Plays one battle through the HUD as a player would: it builds, produces, collects crates, calls heroes and
// launches skills, reading the battle's state to choose and touching the screen to act.
#pragma once

#include <iosfwd>
#include <utility>
#include <vector>

#include "frame/app/ref.h"
#include "frame/geometry/vectors.h"

class Hand;
class CXBuilding;

class BattlePlayer {
public:
    // An idle player only answers what the tutorials and the result panel ask.
    // With a trace, each touch is told there and why.
    BattlePlayer(Hand& hand, bool idle, std::ostream* trace = nullptr) : m_hand(hand), m_bIdle(idle), m_pTrace(trace) {}

    // Makes at most one touch, or waits a little.
    void Think();

private:
    // What food is put by for, in the order the player wants them.
    enum class Investment { None, Barracks, Depot, Factory, Upgrade, Hero };

    Investment ChooseInvestment() const;
    bool Invest(Investment investment);
    bool CollectCrate();
    bool PlaceBuilding(int catalogueNumber);
    bool Produce();
    bool UpgradeBase();
    bool CallHero();
    bool LaunchSkill();

    // Each makes one touch toward its goal, and answers false when the goal is met already.
    bool Select(CXBuilding* building);
    bool Deselect();
    bool LookAt(float worldX);
    bool TapOnField(CXBuilding& building);
    void Tap(PVRTVec2 at, const char* why);
    // A building that many taps have not reached is left alone for a while: something stands in front of it.
    bool IsReachable(const CXBuilding* building) const;

    Hand& m_hand;
    bool m_bIdle;
    std::ostream* m_pTrace;
    int m_iArmedSkillSlot = -1;
    // Held by reference, not by address: a building raised after another has fallen may be given its memory, and
    // must not inherit its tries or its shunning.
    Ref<CXBuilding> m_pLastTarget;
    int m_iTries = 0;
    std::vector<std::pair<Ref<CXBuilding>, long>> m_shunnedUntil;
};
