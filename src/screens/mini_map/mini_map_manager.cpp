/*
 * Runs the mini map from loading to the start of a battle. Initialize takes the area and the
 * newest stage from the save slot; after that each update handles touches, popup answers, movement
 * and scroll limits in that order, so the limits have the last word. Dragging, recentring and
 * zooming share m_vOffset, and a drag or a zoom cancels recentring. The zoom ends in
 * OnZoomArrived, which starts the battle or opens a question whose answer comes back through
 * OnPopUp in a later update.
 */
#include "screens/mini_map/mini_map_manager.h"

#include <fmt/format.h>

#include <utility>

#include "battle/ui/panels/map_frame.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/projection.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "screens/front_end.h"
#include "screens/mini_map/mini_map_layout.h"

namespace {

constexpr float c_fZoomDepth = 400;
constexpr float c_fNodeReach = 40;
constexpr TouchArea c_dragArea = TouchArea::Rect(0, 35, c_fScreenWidth, 280);

// Touches in these two lower corners belong to the frame's buttons, so they neither drag the map
// nor press a node beneath.
bool IsOnFrameButtons(int touchKind) {
    return TouchArea::Rect(0, 255, 80, 65).IsHit(touchKind) || TouchArea::Rect(345, 255, 135, 65).IsHit(touchKind);
}

void LoadSheets(int area) {
    // Area 0 loads "worldmap_001", "worldmap_001_load" and "worldmap_001_load2". The strings are
    // named variables because the entries hold bare pointers into them, which must last until
    // LoadSheets returns.
    const std::string picture = fmt::format("worldmap_{:03}", area + 1);
    const std::string travelled = picture + "_load";
    const std::string untravelled = picture + "_load2";
    const SheetEntry sheets[] = {
        {MiniMapSprite::Area, picture.c_str()},
        {.id = MiniMapSprite::TravelledPath, .name = travelled.c_str(), .pictureOnly = true},
        {.id = MiniMapSprite::UntravelledPath, .name = untravelled.c_str(), .pictureOnly = true},
        {MiniMapSprite::HeroIcons, "icon_face_heroes"},
        {MiniMapSprite::UnitIcons, "icon_face_units"},
        {MiniMapSprite::MechanicIcons, "icon_face_mechas"},
        {MiniMapSprite::SkillIcons, "icon_face_skills"},
        {MiniMapSprite::PopUp, "popup_layer"},
        {MiniMapSprite::FrameButtons, "shop_button"},
        {MiniMapSprite::GoldPacks, "shop_popup"},
        {MiniMapSprite::UpgradeWindow, "upgrade_wnd"},
        {MiniMapSprite::Nodes, "worldmap_ui"},
        {MiniMapSprite::Bar, "worldmap_ui_bar"},
        {MiniMapSprite::TutorialHighlight, "tutorial_select"},
    };
    CVxSprite::Get().LoadSheets(sheets);
    CVxSprite::Get().MakeAppendSdf(MiniMapSprite::Count);

    CXRenderPopUp::Get().m_iRenderID = MiniMapSprite::PopUp;
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::ButtonSheet, MiniMapSprite::FrameButtons);
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::GoldPackSheet, MiniMapSprite::GoldPacks);
    CXRenderUIScript::Get().SetRenderID(CXRenderUIScript::HighlightSheet, MiniMapSprite::TutorialHighlight);
}

void StartBattle(GameMode mode) {
    CXGameMode::SetMode(mode);
    CXRenderEngine::RequestView(ViewID::Battle);
}

}  // namespace

int CXViewMapMiniManager::OnLoading() {
    Initialize();
    LoadSheets(m_iArea);
    StartMusic(ViewMusic::MiniMap);
    UseMapProjection();
    return c_iLoadFinished;
}

void CXViewMapMiniManager::Initialize() {
    CXFileStageSystems::Read();
    CXFileTutorialSystems::Read();
    CXFileTutPopUpSystems::Read();
    CXGameMode::Initialize();

    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    const ViewID cameFrom = CSRenderUIMapFrame::m_iViewOld;
    // Back from the shop or the map the chosen area stands; from elsewhere the slot's highest area
    // is shown.
    if (cameFrom != ViewID::Shop && cameFrom != ViewID::Map) CSStageSystem::m_iCurStage = slot.highestArea;

    m_iArea = CSStageSystem::m_iCurStage;
    m_iNodeCount = StageCountOfArea(m_iArea);
    // The saved stage is capped at the last node: with 10 nodes, a saved 10 gives 9.
    m_iNewestNode = std::min(slot.highestStage[m_iArea], m_iNodeCount - 1);
    CSStageSystem::m_iCurStageMini = m_iNewestNode;
    CXRenderUIMapFrame::Get().m_iArea = m_iArea;
    // Needs the area and the current stage set above, since it centres on that node.
    m_vOffset = GetCentringOffset();
    m_offer.SetPopUpNewUnit();
}

PVRTVec2 CXViewMapMiniManager::GetNodePosition(int node) const {
    return GetAreaMap(m_iArea).nodes[node].position + PVRTVec2{m_vOffset.x, m_vOffset.y};
}

TouchArea CXViewMapMiniManager::GetFightArea() const {
    return TouchArea::Rect(GetNodePosition(CSStageSystem::m_iCurStageMini) + PVRTVec2{0, 30}, {50, 30});
}

PVRTVec3 CXViewMapMiniManager::GetCentringOffset() const {
    const AreaMap& map = GetAreaMap(m_iArea);
    const PVRTVec2 place = m_bArena ? map.arena : map.nodes[CSStageSystem::m_iCurStageMini].position;
    return {c_fScreenCentreX - place.x, c_fScreenCentreY - place.y, c_fScreenDepth};
}

void CXViewMapMiniManager::OnTranslate() {
    if (CXRenderEngine::IsLeaving() || CXRenderUIMapFrame::Get().IsUsingStoreKitInApps()) return;
    OnButton();
    CXRenderUIMapFrame::Get().OnTranslate();
    CXRenderUIScript::Get().OnTranslate();
    OnPopUp();
    OnProcess();
    OnCheck();
    // The first line returned if the screen was leaving already, so this runs in the update that
    // began the change of view, whichever step asked for it.
    if (CXRenderEngine::IsLeaving()) m_offer.SetShopCursor();
}

void CXViewMapMiniManager::OnButton() {
    if (IsModalPanelShown() || CXRenderUIMapFrame::Get().m_bGoldPacksOpen || m_bZooming) return;
    // The fight button goes first: while a finger holds it, the map neither scrolls nor takes node
    // presses. A drag in progress, in turn, keeps the button from being pressed.
    if (!m_bDragging && UpdateWithClick(m_fightButton, GetFightArea(), "cursor03")) {
        StartZoom();
    } else if (!m_fightButton.IsArmed()) {
        MoveWorldMap();
        MoveNodePress();
    }
}

void CXViewMapMiniManager::MoveWorldMap() {
    XTouchControl touch;
    m_bDragging =
        c_dragArea.IsHit(Touch::Moved, &touch) && !IsOnFrameButtons(Touch::Moved) && touch.position != touch.previous;
    if (!m_bDragging) return;
    m_vOffset += GetDragStep(touch);
    m_iRecentre = 0;
    // Forgetting the pressed node keeps the release at the end of a drag from selecting it.
    m_iPressedNode = c_iNoNode;
}

void CXViewMapMiniManager::MoveNodePress() {
    if (m_bDragging) return;
    const auto reach = [this](int node) { return TouchArea::Circle(GetNodePosition(node), c_fNodeReach); };
    // The loop ends at the newest node, so unreached stages cannot be pressed; where two circles
    // overlap, the lower number wins.
    for (int node = 0; node <= m_iNewestNode && !IsOnFrameButtons(Touch::Began); ++node) {
        if (!reach(node).IsHit(Touch::Began)) continue;
        m_iPressedNode = node;
        break;
    }
    if (m_iPressedNode == c_iNoNode || !CXSystemDevice::Get().FindTouch(Touch::Ended)) return;

    // The press is cleared before the release is tested, so a finger lifted elsewhere leaves
    // nothing behind. The test area is doubled to forgive a small slip.
    const int node = std::exchange(m_iPressedNode, c_iNoNode);
    if (!reach(node).Doubled().IsHit(Touch::Ended)) return;
    CXMusic::SetWave("cursor03");
    if (node == CSStageSystem::m_iCurStageMini) {
        StartZoom();
    } else {
        CSStageSystem::m_iCurStageMini = node;
        m_bArena = false;
        m_iRecentre = 1;
    }
}

void CXViewMapMiniManager::StartZoom() {
    m_bArena = false;
    m_bZooming = true;
    m_iRecentre = 0;
}

void CXViewMapMiniManager::OnPopUp() {
    m_offer.OnPopUp();
    const PopUpAnswer answer = CXRenderPopUp::Get().IsGetID(PopUpID::StartStage);
    if (answer == PopUpAnswer::Yes) StartBattle(m_bArena ? GameMode::Arena : GameMode::Story);
    if (answer == PopUpAnswer::No) {
        // Without this, OnProcess would find the zoom still arrived and open the box again. The
        // depth jumps back at once, while x and y stay where the zoom left them until OnCheck
        // limits them.
        m_bZooming = false;
        m_vOffset.z = c_fScreenDepth;
    }
}

void CXViewMapMiniManager::OnProcess() {
    const PVRTVec3 centred = GetCentringOffset();
    if (!m_bZooming) {
        Recentre(m_iRecentre, m_vOffset, centred);
        return;
    }
    // The zoom pushes things away from the top of the screen, so it aims above the node.
    EaseView(m_vOffset, {centred.x, centred.y - 50, c_fZoomDepth}, 0.25f);
    // The depth is eased, so it counts as arrived within 1.5 of 400. The other tests keep a shown
    // panel or a change of view from setting off the arrival again.
    const bool arrived = std::abs(m_vOffset.z - c_fZoomDepth) < 1.5f;
    if (arrived && !IsModalPanelShown() && !CXRenderEngine::IsLeaving()) OnZoomArrived();
}

void CXViewMapMiniManager::OnZoomArrived() const {
    CXRenderPopUp& box = CXRenderPopUp::Get();
    if (m_bArena) {
        box.Open(PopUpID::StartStage, PopUpStyle::YesNo, "STATION",
                 "The Arena is a ^1.01.00.0unlimited zone. |^1.01.01.0Do you want to ^1.01.00.0start a game?");
    } else if (CSStageSystem::m_iCurStageMini < m_iNewestNode || m_iArea < CXFileStageSystems::CurSlot().highestArea) {
        box.Open(PopUpID::StartStage, PopUpStyle::YesNo, "START",
                 "This is a ^1.01.00.0previous data. |^1.01.01.0Would you like to go?");
    } else {
        StartBattle(GameMode::Story);
    }
}

void CXViewMapMiniManager::OnCheck() {
    const _tVXSPRITE* picture = CVxSprite::GetAppendSDF(MiniMapSprite::Area);
    const _tVXSPRITEFRAME* frame = picture ? picture->FindFrame(0, 0) : nullptr;
    // The zoom's target may lie outside the limits, so they are lifted while it runs.
    if (m_bZooming || !frame || frame->parts.empty()) return;

    constexpr float margin = 50;
    const _tVXSPRITEPART& part = frame->parts.front();
    // Keeps at least 50 of the picture beyond each side: for one 960 wide on a screen 480 wide, x
    // stays from -430 to -50. Vertically the picture's edges may meet the screen's.
    m_vOffset.x = std::max(std::min(m_vOffset.x, -margin), c_fScreenWidth - (part.x1 - part.x0) + margin);
    m_vOffset.y = std::max(std::min(m_vOffset.y, 0.0f), c_fScreenHeight - (part.y1 - part.y0));
}
