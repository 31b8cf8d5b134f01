/*
 * Tells from the two bases when a battle is over, tallies what kills are worth, and pays the
 * result into the save slot. OnTranslate drives it frame by frame: CheckEnd sets the end state,
 * and on the first frame after that OnStageClear or OnGameOver works out the final gold and calls
 * Bank. From then on m_iResultFrames counts up, which keeps the payout from running again and
 * times the sweep and the panel. Gold, kills and score are only tallies until Bank adds them to
 * the slot.
 */
#include "battle/rules/game_manager.h"

#include <fmt/core.h>

#include "battle/names/create_ids.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/spawn.h"
#include "battle/rules/controller.h"
#include "battle/rules/stage_reward.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"
#include "online/services.h"

namespace {

constexpr int c_cKillGoldTier[] = {2, 4, 8};
constexpr int c_iSpecialUnitGold = 30;
constexpr int c_iPercentKeptOnDefeat = 35;
constexpr int c_iReviewGold = 5000;
constexpr int c_iReviewDone = 100;

bool IsSide(int side) {
    return side == Side::Player || side == Side::Enemy;
}

int GetKillGold(const CXModel& victim) {
    switch (victim.m_iUnitClass) {
    case UnitClass::Hero: return 20;
    case UnitClass::Heavy:
    // The gold cycles through three tiers by create ID: Zombie::First + 5 gives 5 % 3 = 2, so 8
    // gold. An ID below First counts as offset 0, since a negative remainder would index before
    // the array.
    case UnitClass::Infantry: return c_cKillGoldTier[std::max(0, victim.m_iCreateID - Zombie::First) % 3];
    case UnitClass::Building: return 10;
    default: return 0;
    }
}

void ShowGoldNumber(const CXObj& victim, int amount) {
    auto* number = Spawn<CXFx>(Fx::GoldNumber, victim.m_vPos - PVRTVec3{0, victim.m_body.height, 0.2f});
    number->m_vVel.y = -1;
    number->m_iAmount = amount;
}

}  // namespace

void CXGameManager::SetBase(int side, CXObj* base) {
    if (IsSide(side)) m_pBase[side] = base;
}

CXObj* CXGameManager::GetBase(int side) const {
    return IsSide(side) ? m_pBase[side].Get() : nullptr;
}

void CXGameManager::SetBaseUnderAttack(int side, CXObj* attacker) {
    if (IsSide(side)) {
        m_pBaseAttacker[side] = attacker;
    } else {
        m_pBaseAttacker = {};
    }
}

CXObj* CXGameManager::GetBaseUnderAttack(int side) const {
    return IsSide(side) ? m_pBaseAttacker[side].Get() : nullptr;
}

void CXGameManager::SetBoss(int side, CXObj* boss) {
    if (side == Side::Enemy) m_pBoss = boss;
}

CXObj* CXGameManager::GetBoss(int side) const {
    return side == Side::Enemy ? m_pBoss.Get() : nullptr;
}

void CXGameManager::SetGetGold(CXObj* victim) {
    if (!victim || !victim->IsModel()) return;
    int amount = GetKillGold(*victim->AsModel());
    // The bonus comes on top of the class gold, so an infantry unit worth 8 shows and pays 38.
    if (victim->AsModel()->m_bSpecialUnit) {
        amount += c_iSpecialUnitGold;
        ShowGoldNumber(*victim, amount);
    }
    m_iGold = SaturatingAdd(m_iGold, amount);
}

void CXGameManager::SetGetKill(CXObj* victim) {
    if (victim) m_iKills = SaturatingAdd(m_iKills, 1);
}

void CXGameManager::SetGetScore(CXObj* victim) {
    if (victim) m_iScore = SaturatingAdd(m_iScore, static_cast<std::int64_t>(victim->m_fMaxHP));
}

void CXGameManager::OnTranslate() {
    if (!IsNext() && !CXRenderUIScript::IsActive()) ++m_iPlayTicks;
    CheckEnd();
    if (!IsNext()) return;

    const CXRenderMode& view = CXRenderMode::Get();
    // The sweep moves the camera object, so a view that still follows a unit must first be handed
    // back to it. Asking again each frame changes nothing, because StartCameraReturn leaves a
    // running countdown alone.
    if (view.m_pFocus.Get() != view.m_pCamera.Get()) CXController::Get().StartCameraReturn();

    if (m_iResultFrames == 0) m_iGameEnd == GameEnd::Won ? OnStageClear() : OnGameOver();
    MoveResult();
    ++m_iResultFrames;
}

// The other ends are called from outside: by the time attack's clock, the last boss's death and the arena's menu.
void CXGameManager::CheckEnd() {
    // The player's base is tested first, so losing both bases in one frame is a loss.
    if (!GetBase(Side::Player)) {
        m_iGameEnd = GameEnd::Lost;
    } else if (!GetBase(Side::Enemy) && CXGameMode::Is(GameMode::Story) && !IsNext()) {
        m_iGameEnd = GameEnd::Won;
    }
}

void CXGameManager::OnStageClear() {
    const int area = CSStageSystem::m_iCurStage;
    const int mini = CSStageSystem::m_iCurStageMini;
    TSaveStage& slot = CXFileStageSystems::CurSlot();

    // This must run before the reward is worked out, as its answer decides whether the clear is
    // paid as a replay.
    const bool firstClear = AdvanceProgress(slot, area, mini);
    if (CXGameMode::IsBossFight()) {
        slot.bossCleared = 1;
        CXFileOptionSystems::Record().bossCleared = 1;
        CXFileOptionSystems::Write();
    }
    m_iGold = GetStageReward({.area = area,
                              .mini = mini,
                              .mode = CXGameMode::m_iMode,
                              .difficulty = slot.difficulty,
                              .grade = GetGrade(m_iKills, m_iPlayTicks),
                              .battleGold = m_iGold,
                              .replay = !firstClear});
    Bank();
    if (area == 0 && mini >= 2) OnPopUpReview();
}

void CXGameManager::OnGameOver() {
    // The product is taken in 64 bits because 35 times a gold count above about 61 million
    // overflows an int. The division drops the fraction: 150 gold leaves 52.
    m_iGold = static_cast<int>(std::int64_t{m_iGold} * c_iPercentKeptOnDefeat / 100);
    Bank();
    OnPopUpReview();
}

void CXGameManager::Bank() const {
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    slot.AddGold(m_iGold);
    slot.AddKills(m_iKills);
    slot.AddScore(m_iScore);
    CXFileStageSystems::Write();
}

void CXGameManager::OnPopUpReview() {
    CXFileItemSystems::Read();
    CXFileItem& items = CXFileItemSystems::Record();
    // An acceptance and the limit on showings share the value 100: a yes jumps straight to it, a
    // no starts the count again at 0, and each showing adds one.
    if (items.reviewPrompts >= c_iReviewDone) return;

    CXRenderPopUp& popUp = CXRenderPopUp::Get();
    popUp.Open(
        PopUpID::Review, PopUpStyle::YesNo, "Get the Gold FREE",
        fmt::format("5 Stars and write a |Good Review, |You will get the Gold|^1.01.00.0Gold: {}", c_iReviewGold));
    popUp.m_vTitleOffset = {18, 0};
    ++items.reviewPrompts;
    CXFileItemSystems::Write();
}

void CXGameManager::OnReview(bool accepted) {
    CXFileItemSystems::Record().reviewPrompts = accepted ? c_iReviewDone : 0;
    CXFileItemSystems::Write();
    if (!accepted) return;

    // The battle is banked before the prompt opens, so this gold goes straight to the slot and
    // m_iGold keeps the battle's own figure.
    CXFileStageSystems::CurSlot().AddGold(c_iReviewGold);
    CXFileStageSystems::Write();
    CSNewsinGame::MoveReviews();
}
