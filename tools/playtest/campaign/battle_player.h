// Plays one battle through the HUD as a player would: it builds, produces, collects crates, calls heroes and
// launches skills, reading the battle's state to choose and touching the screen to act.
#pragma once

#include "frame/geometry/vectors.h"

class Hand;
class CXBuilding;

class BattlePlayer {
public:
    // An idle player only answers what the tutorials and the result panel ask.
    BattlePlayer(Hand& hand, bool idle) : m_hand(hand), m_bIdle(idle) {}

    // Makes at most one touch, or waits a little.
    void Think();

private:
    bool CollectCrate();
    bool PlaceBuilding(int catalogueNumber);
    bool Produce();
    bool UpgradeBase();
    bool CallHero();
    bool LaunchSkill();

    // Each makes one touch toward its goal, and answers false when the goal is met already.
    bool Select(const CXBuilding* building);
    bool Deselect();
    bool LookAt(float worldX);
    bool TapOnField(const CXBuilding& building);

    Hand& m_hand;
    bool m_bIdle;
    int m_iArmedSkillSlot = -1;
};
