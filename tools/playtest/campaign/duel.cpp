#include "playtest/campaign/duel.h"

#include <algorithm>

#include "battle/data/balance_data.h"
#include "battle/factory/create_obj.h"
#include "battle/names/groups.h"
#include "battle/objects/model/model.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud_field.h"
#include "frame/app/ref.h"
#include "playtest/driver.h"

namespace {

// The two start farther apart than any attack reaches, so that neither has the first shot for nothing.
constexpr float c_fLeftX = 500, c_fRightX = 1100;
constexpr float c_fDuelZ = 416;
// A duel that lasts longer than this is a draw: neither can hurt the other.
constexpr int c_iLongestDuel = 6000;

bool IsBase(const CXObj* object) {
    const CXGameManager& game = CXGameManager::Get();
    return object == game.GetBase(Side::Player) || object == game.GetBase(Side::Enemy);
}

// Only the two may fight, and neither base may end the battle. The zombies go on building between duels, and a
// building that the duel kept standing would hold a fighter at it for good, so only the bases stay.
void ClearField(const CXObj* keepLeft, const CXObj* keepRight) {
    for (const int group : {Group::Player, Group::Enemy}) {
        for (CXModel* model : CXObjManager::Models(group)) {
            if (model == keepLeft || model == keepRight || model->IsDelete()) continue;
            if (IsBase(model)) {
                model->m_fHP = model->m_fMaxHP;
            } else {
                model->SendDestroy();
            }
        }
    }
}

CXObj* Enter(int createID, int group, float x) {
    CXObj* fighter = CXCreateObj::SetGroup(createID, group);
    if (!fighter) return nullptr;
    // The statistics of a player's kind are in the player's table, whichever side it fights for.
    fighter->m_bConverted = group == Group::Enemy;
    // A new object stands at the origin, far above the field; a building puts its units on the ground line, and
    // flyers take their height on their first tick.
    fighter->m_vPos = {x, c_fGroundY, c_fDuelZ};
    CXBalanceData::SetData(fighter);
    return fighter;
}

float Health(const Ref<CXObj>& fighter) {
    if (!fighter || fighter->IsDeActive() || fighter->m_fMaxHP <= 0) return 0;
    return fighter->m_fHP / fighter->m_fMaxHP;
}

}  // namespace

DuelOutcome Duel(Driver& driver, int leftCreateID, int rightCreateID) {
    ClearField(nullptr, nullptr);
    driver.Step();
    const Ref<CXObj> left = Enter(leftCreateID, Group::Player, c_fLeftX);
    const Ref<CXObj> right = Enter(rightCreateID, Group::Enemy, c_fRightX);
    MoveCameraTo((c_fLeftX + c_fRightX) / 2);

    DuelOutcome outcome;
    for (; outcome.frames < c_iLongestDuel; ++outcome.frames) {
        ClearField(left.Get(), right.Get());
        driver.Step();
        if (Health(left) == 0 || Health(right) == 0) break;
    }
    outcome.leftHealth = Health(left);
    outcome.rightHealth = Health(right);
    if (outcome.leftHealth > 0 && outcome.rightHealth == 0) outcome.winner = leftCreateID;
    if (outcome.rightHealth > 0 && outcome.leftHealth == 0) outcome.winner = rightCreateID;
    return outcome;
}
