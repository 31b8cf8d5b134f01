/*
 * Draws the mini map from back to front: the area's picture, the roads, the nodes, the fight
 * button and the bottom bar, then the shared frame, the offer and the tutorial on top. The map
 * parts take their place from m_vOffset, which the update code moves, so they scroll and zoom
 * together. The frame counter, advanced once per drawing, drives the looping nodes.
 */
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/sprite/sprite_store.h"
#include "screens/front_end.h"
#include "screens/mini_map/mini_map_layout.h"
#include "screens/mini_map/mini_map_manager.h"

void CXViewMapMiniManager::OnRender() {
    CXRender2D::Draw(MiniMapSprite::Area, m_vOffset.x, m_vOffset.y, {.project = true, .depth = m_vOffset.z});
    DrawLoads();
    DrawMaps();
    // Hidden during the zoom, when a start is already under way.
    if (!m_bZooming) DrawButtonFight();
    CXRender2D::Draw(MiniMapSprite::Bar, 0, c_fScreenHeight);

    CXRenderUIMapFrame::Get().OnRender();
    m_offer.DrawPopUpNewUnit();
    CXRenderUIScript::Get().OnRender2D();
    CXRenderUIMapFrame::Get().DrawGameInApps();
    ++m_iFrame;
}

void CXViewMapMiniManager::DrawLoads() const {
    // The last area is entered by a road from the picture's bottom edge.
    if (m_iArea == c_iAreaCount - 1) DrawPath(GetNodePosition(0) + PVRTVec2{-15, 120}, GetNodePosition(0), true);
    for (int node = 0; node + 1 < m_iNodeCount; ++node) {
        // A road counts as travelled when its far end has been reached: with node 3 newest, the
        // roads 0-1, 1-2 and 2-3 are.
        DrawPath(GetNodePosition(node), GetNodePosition(node + 1), node < m_iNewestNode);
    }
}

void CXViewMapMiniManager::DrawPath(PVRTVec2 from, PVRTVec2 to, bool travelled) const {
    const _MyBitmap* picture =
        CVxSprite::GetBitmap(travelled ? MiniMapSprite::TravelledPath : MiniMapSprite::UntravelledPath);
    if (!picture) return;
    constexpr float halfWidth = 10;
    const PVRTVec2 along = (to - from).Normalized();
    // At right angles to the road: one running along x gets a side of (0, 10), which makes it 20
    // wide.
    const PVRTVec2 side = PVRTVec2{-along.y, along.x} * halfWidth;
    const auto corners = [](PVRTVec2 a, PVRTVec2 b) { return PVRTVec4{a.x, a.y, b.x, b.y}; };
    // The corners go round the quad, so the second pair runs from + side to - side; swapped, the
    // edges would cross.
    CXRender2D::DrawSpriteTetra(picture, corners(from - side, from + side), corners(to + side, to - side),
                                {0, 0, picture->width, picture->height}, true, m_vOffset.z, Blend::Normal);
}

void CXViewMapMiniManager::DrawMaps() const {
    for (int node = 0; node < m_iNodeCount; ++node) {
        const int special = GetAreaMap(m_iArea).nodes[node].motion;
        SpriteStyle style{.motion = special, .project = true, .depth = m_vOffset.z};
        if (!special) {
            style.motion = node < m_iNewestNode   ? NodeMotion::Cleared
                           : node > m_iNewestNode ? NodeMotion::Unreached
                                                  : NodeMotion::Newest;
        }
        // The selected node is tested first, so a newest node that is also selected is enlarged
        // and stands still instead of looping.
        if (node == CSStageSystem::m_iCurStageMini) {
            style.scale = 1.2f;
        } else if (node == m_iNewestNode) {
            style.frame = GetLoopFrame(MiniMapSprite::Nodes, style.motion, m_iFrame);
        } else if (special && node > m_iNewestNode) {
            style = Shaded(style, 127);
        }
        CXRender2D::Draw(MiniMapSprite::Nodes, GetNodePosition(node), style);
    }
}

void CXViewMapMiniManager::DrawButtonFight() const {
    SpriteStyle style{.motion = NodeMotion::FightPressed, .scale = 0.6f, .project = true, .depth = m_vOffset.z};
    if (!m_fightButton.IsArmed()) {
        style.motion = NodeMotion::Fight;
        style.frame = GetLoopFrame(MiniMapSprite::Nodes, NodeMotion::Fight, m_iFrame);
    }
    CXRender2D::Draw(MiniMapSprite::Nodes, GetNodePosition(CSStageSystem::m_iCurStageMini) + PVRTVec2{2, 35}, style);
}
