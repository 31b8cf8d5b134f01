/*
 * Picks the current stage's row; the index must stay below 60.
 */
#include "battle/data/stage_factor.h"

#include "frame/app/game_state.h"

const XStageFactor& GetStageFactor() {
    return c_fStageFactor[CSStageSystem::GetIndex()];
}
