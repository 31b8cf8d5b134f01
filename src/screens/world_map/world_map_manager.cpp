/*
 * Runs a map that moves under one shared offset: touches and easing change m_vOffset, and the
 * background and the icons are drawn from it, so they stay together. Loading reads the save and
 * begins with the highest area reached as the selected one. Each update takes touches before it
 * moves the offset, so a drag is held within the map's ends in the same update. Tapping the
 * selected area starts a flight, and its end sets the current stage and requests the mini map.
 */
#include "screens/world_map/world_map_manager.h"

#include <algorithm>

#include "battle/ui/panels/map_frame.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/geometry/collision.h"
#include "frame/render/projection.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "screens/front_end.h"

namespace {

namespace MapSprite {
constexpr int PopUp = 0, FrameButtons = 1, GoldPacks = 2;
constexpr int Background = 4;  // From its top left corner; the view can show it up to x 930.
constexpr int Icons = 5;       // A motion for each area, about its centre.
constexpr int Lock = 6;
// One past the highest id, not the number of sheets: place 3 has no entry in c_sheets.
constexpr int Count = 7;
}  // namespace MapSprite

// A selected icon flickers between its frame and the next.
namespace IconFrame {
constexpr int Open = 0, Selected = 1, Locked = 3;
}

constexpr SheetEntry c_sheets[] = {
    {MapSprite::PopUp, "popup_layer"},    {MapSprite::FrameButtons, "shop_button"},
    {MapSprite::GoldPacks, "shop_popup"}, {MapSprite::Background, "worldmap_bkg"},
    {MapSprite::Icons, "worldmap_icons"}, {MapSprite::Lock, "worldmap_lock"},
};

// The size serves only the tap test and does not scale the drawing. The fly-in offset is the value
// that m_vOffset eases to: area 0 ends with its icon at (224, 151), before the nearer depth of
// -100 enlarges it.
struct AreaIcon {
    PVRTVec2 centre;
    PVRTVec2 size;
    PVRTVec3 flyInOffset;
};

// clang-format off
constexpr std::array<AreaIcon, c_iAreaCount> c_areaIcons = {{
    {.centre = {224, 228}, .size = {150, 100}, .flyInOffset = {0, -77, -100}},
    {.centre = {356, 218}, .size = {110, 100}, .flyInOffset = {-97, -65, -100}},
    {.centre = {529, 149}, .size = {200, 80},  .flyInOffset = {-255, 2.5f, -100}},
    {.centre = {526, 226}, .size = {200, 80},  .flyInOffset = {-275, -77.5f, -100}},
    {.centre = {732, 225}, .size = {200, 80},  .flyInOffset = {-470, -77.5f, -100}},
    {.centre = {766, 148}, .size = {110, 100}, .flyInOffset = {-470, 0, -100}},
}};
// clang-format on

constexpr auto c_iAreasBackToFront = [] {
    // Sorting by the centre's y gives 5, 2, 1, 4, 3, 0, so icons lower on the map cover those
    // above them.
    std::array areas = {0, 1, 2, 3, 4, 5};
    std::ranges::sort(areas, {}, [](int area) { return c_areaIcons[area].centre.y; });
    return areas;
}();

constexpr float c_fFarthestScroll = -450;

// Where the map frame has its gold bar and its buttons.
constexpr TouchArea c_frameTop = TouchArea::Rect(0, 0, c_fScreenWidth, 40);
constexpr TouchArea c_frameCorner = TouchArea::Rect(240, 260, c_fScreenWidth - 240, 60);

}  // namespace

int CXViewMapManager::OnLoading() {
    Initialize();
    CVxSprite::Get().LoadSheets(c_sheets);
    CVxSprite::Get().MakeAppendSdf(MapSprite::Count);
    CXRenderPopUp::Get().m_iRenderID = MapSprite::PopUp;
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::ButtonSheet, MapSprite::FrameButtons);
    CXRenderUIMapFrame::Get().SetRenderID(CXRenderUIMapFrame::GoldPackSheet, MapSprite::GoldPacks);
    StartMusic(ViewMusic::WorldMap);
    UseMapProjection();
    return c_iLoadFinished;
}

void CXViewMapManager::Initialize() {
    CXFileStageSystems::Read();
    // The selection must be set before GetCentringOffset, which reads it.
    m_iSelectedArea = m_iHighestArea = CXFileStageSystems::CurSlot().highestArea;
    CXRenderUIMapFrame::Get().m_iArea = m_iHighestArea;
    m_vOffset = GetCentringOffset();
}

// With the map scrolled to -450, area 5 at x 766 stands at x 316.
PVRTVec2 CXViewMapManager::GetAreaPosition(int area) const {
    return c_areaIcons[area].centre + PVRTVec2{m_vOffset.x, m_vOffset.y};
}

PVRTVec3 CXViewMapManager::GetCentringOffset() const {
    const PVRTVec2 icon = c_areaIcons[m_iSelectedArea].centre;
    return {c_fScreenCentreX - icon.x, c_fScreenCentreY - icon.y, 0};
}

void CXViewMapManager::OnTranslate() {
    OnButton();
    OnProcess();
    if (IsFadedIn() && !CXRenderEngine::IsLeaving()) CXRenderUIMapFrame::Get().OnTranslate();
}

void CXViewMapManager::OnButton() {
    CXRenderUIMapFrame& frame = CXRenderUIMapFrame::Get();
    if (frame.IsUsingStoreKitInApps() || frame.m_bGoldPacksOpen || IsModalPanelShown()) return;
    if (!IsFadedIn() || CXRenderEngine::IsLeaving() || m_bFlyingIn) return;

    XTouchControl touch;
    // A finger that rests without moving does not count as a drag, so its release can still be a
    // tap.
    if (TouchArea::Screen().IsHit(Touch::Moved, &touch) && touch.position != touch.previous) {
        m_vOffset.x += GetDragStep(touch).x;
        m_bDragged = true;
        m_iRecentre = 0;
    }
    if (const XTouchControl* ended = CXSystemDevice::Get().FindTouch(Touch::Ended)) {
        // m_bDragged lasts until the release, so letting go after a drag selects nothing. Releases
        // over the frame's gold bar and buttons are kept from the icons behind them.
        if (!m_bDragged && !c_frameTop.IsHit(Touch::Ended) && !c_frameCorner.IsHit(Touch::Ended)) {
            OnTap(ended->position);
        }
        m_bDragged = false;
    }
}

void CXViewMapManager::OnTap(PVRTVec2 point) {
    constexpr float finger = 5;
    // Locked areas are not tested, so they can't become selected. Where rectangles overlap, the
    // lower number wins: areas 2 and 3 share y 186 to 189 on the map.
    for (int area = 0; area <= m_iHighestArea; ++area) {
        const PVRTVec2 size = c_areaIcons[area].size;
        const PVRTVec2 corner = GetAreaPosition(area) - size / 2;
        if (!CXCollision::IsRect2D({corner.x, corner.y, size.x, size.y},
                                   {point.x - finger / 2, point.y - finger / 2, finger, finger})) {
            continue;
        }
        // Must be compared before m_iSelectedArea changes below, or the first tap on an area would
        // already fly in.
        m_bFlyingIn = area == m_iSelectedArea;
        m_iRecentre = m_bFlyingIn ? 0 : 1;
        m_iSelectedArea = area;
        CXMusic::SetWave(m_bFlyingIn ? "cursor03" : "cursor01");
        return;
    }
}

void CXViewMapManager::OnProcess() {
    if (!m_bFlyingIn) {
        Recentre(m_iRecentre, m_vOffset, GetCentringOffset());
        // The centring target can lie beyond the map's ends, so an icon near an end may stop short
        // of the centre. The flight skips this limit because areas 4 and 5 ease to x -470, past
        // the farthest scroll.
        m_vOffset.x = std::clamp(m_vOffset.x, c_fFarthestScroll, 0.0f);
    } else if (EaseView(m_vOffset, c_areaIcons[m_iSelectedArea].flyInOffset, 0.4f)) {
        CSStageSystem::m_iCurStage = m_iSelectedArea;
        CSStageSystem::m_iCurStageMini = CXFileStageSystems::CurSlot().highestStage[m_iHighestArea];
        CXRenderEngine::RequestView(ViewID::MapMini);
    }
}

void CXViewMapManager::OnRender() {
    CXRender2D::Draw(MapSprite::Background, m_vOffset.x, m_vOffset.y,
                     {.project = true, .depth = c_fScreenDepth + m_vOffset.z});
    DrawMapIcons();
    CXRenderUIMapFrame::Get().OnRender();
    CXRenderUIMapFrame::Get().DrawGameInApps();
    ++m_iFrame;
}

void CXViewMapManager::DrawMapIcons() const {
    for (int area : c_iAreasBackToFront) {
        if (area != m_iSelectedArea) DrawIcon(area, area > m_iHighestArea ? IconFrame::Locked : IconFrame::Open);
    }
    // Drawn last, so that no neighbour covers it. The frame changes on every second drawing:
    // counts 0 and 1 give frame 1, counts 2 and 3 give frame 2, then it repeats.
    DrawIcon(m_iSelectedArea, IconFrame::Selected + m_iFrame / 2 % 2);
}

// Uses the background's depth, so icons and picture grow together during the flight. The last
// argument is false for the highest area reached as well as for the locked ones.
void CXViewMapManager::DrawIcon(int area, int frame) const {
    DrawAreaIcon(MapSprite::Icons, GetAreaPosition(area),
                 {.motion = area, .frame = frame, .project = true, .depth = c_fScreenDepth + m_vOffset.z},
                 area < m_iHighestArea);
}
