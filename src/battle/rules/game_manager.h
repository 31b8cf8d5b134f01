// Decides how a battle ends and what it is worth: it knows the bases and the boss, counts gold, kills and score, banks
// the result in the save slot and shows the result panel.
#pragma once

#include <array>

#include "frame/app/ref.h"
#include "frame/app/singleton.h"
#include "frame/input/button.h"

class CXObj;

enum class GameEnd { Running, Won, Lost };

// The result panel's buttons, by their top left corner: the next button alone after a win, retry and next after a loss.
namespace ResultLayout {
constexpr PVRTVec2 ButtonSize = {102, 40};
constexpr PVRTVec2 LoneButton = {c_fScreenCentreX - 51, 248};
constexpr PVRTVec2 LeftButton = {c_fScreenCentreX - 122, 248};
constexpr PVRTVec2 RightButton = {c_fScreenCentreX + 20, 248};
}  // namespace ResultLayout

class CXGameManager : public CSingleton<CXGameManager> {
public:
    // Side 0 is the player and side 1 the enemy, as with the groups of their models. Other sides have no base.
    void SetBase(int side, CXObj* base);
    CXObj* GetBase(int side) const;
    // The last model that damaged a side's base. Setting any other side forgets both.
    void SetBaseUnderAttack(int side, CXObj* attacker);
    CXObj* GetBaseUnderAttack(int side) const;
    // Only the enemy side has a boss.
    void SetBoss(int side, CXObj* boss);
    CXObj* GetBoss(int side) const;

    // What a killed enemy is worth.
    void SetGetGold(CXObj* victim);
    void SetGetKill(CXObj* victim);
    void SetGetScore(CXObj* victim);

    // The battle has ended.
    bool IsNext() const { return m_iGameEnd != GameEnd::Running; }

    void OnTranslate();
    void OnRender2D();
    void OnReview(bool accepted);

    GameEnd m_iGameEnd = GameEnd::Running;  // The end state.
    int m_iResultFrames = 0;                // Frames since the battle ended.
    int m_iGold = 0;                        // The battle gold; after the end, the amount banked.
    int m_iKills = 0;
    int m_iScore = 0;      // The sum of the maximum hit points of the killed enemies.
    int m_iPlayTicks = 0;  // Frames played, tutorials and scenes left out.

private:
    // game_manager.cpp
    void CheckEnd();
    void OnStageClear();
    void OnGameOver();
    void Bank() const;
    static void OnPopUpReview();

    // result_panel.cpp
    void MoveResult();
    void OnButton();
    void OnNextView() const;
    bool IsRetryOffered() const;
    void SweepCamera() const;
    void Draw() const;

    std::array<Ref<CXObj>, 2> m_pBase;
    std::array<Ref<CXObj>, 2> m_pBaseAttacker;
    Ref<CXObj> m_pBoss;
    Button m_nextButton;
    Button m_retryButton;
};
