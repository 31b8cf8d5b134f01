/*
 * Stores and hands back the controlled unit through one shared reference.
 */
#include "frame/render/render_mode.h"

#include "battle/objects/object.h"

void CXRenderMode::SetPlayer(CXObj* player) {
    m_pPlayer = player;
}

CXObj* CXRenderMode::GetPlayer() const {
    return m_pPlayer;
}
