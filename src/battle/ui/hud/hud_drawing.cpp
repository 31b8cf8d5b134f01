// The HUD's picture: the resources, the selected building and the production bar.
#include <string>

#include "battle/names/sprite_ids.h"
#include "battle/objects/building/building.h"
#include "battle/rules/build_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_2d.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"

namespace {

constexpr PVRTVec3 c_vWhite = {1, 1, 1};
constexpr PVRTVec3 c_vYellow = {1, 1, 0};
constexpr PVRTVec3 c_vGreen = {0, 1, 0};
// Darkens a hero icon that is still charging.
constexpr PVRTVec3 c_vCoolingTint = PVRTVec3{100, 100, 100} / 255;
constexpr PVRTVec3 c_vUnavailableTint = PVRTVec3{50, 50, 50} / 255;

// A hero is finished at a twentieth of a unit's charge.
constexpr int c_iHeroChargeFactor = 20;

void DrawHud(float x, float y, const SpriteStyle& style) {
    CXRender2D::Draw(Sprite::GameUI, x, y, style);
}

void DrawNumber(int number, float x, float y, PVRTVec3 colour, Align align = Align::Left) {
    CDrawFont::m_XFont_002.DrawString(std::to_string(number), x, y,
                                      {.align = align, .tint = Blend::Tinted, .colour = colour});
}

// The value ends at valueRight, and the slash starts at slashLeft.
void DrawFraction(int value, int maximum, float valueRight, float slashLeft, float y, PVRTVec3 colour) {
    CDrawFont::m_XFont_002.DrawString("/", slashLeft, y);
    // Only the value takes the colour passed in. The maximum stays white, so a warning colour
    // marks just the number that changes.
    DrawNumber(value, valueRight, y, colour, Align::Right);
    DrawNumber(maximum, slashLeft + 10, y, c_vWhite);
}

// Every tutorial number from SceneFerrondo upwards counts as a scene, so the order of the Tutorial
// values matters. A scene hides the whole HUD, while an earlier tutorial hides only the skills and
// the pause button.
bool IsSceneRunning() {
    return CXRenderUIScript::IsActive() && CXRenderUIScript::Get().m_iTutorial >= Tutorial::SceneFerrondo;
}

int GetPortrait(const CXBuilding& building) {
    switch (building.m_iCreateID) {
    case Building::Barracks: return PortraitFrame::Barracks;
    case Building::Factory: return PortraitFrame::Factory;
    case Building::SupplyDepot: return PortraitFrame::SupplyDepot;
    default: return IsSuperBase(&building) ? PortraitFrame::SuperBase : PortraitFrame::Base;
    }
}

const char* GetBuildingText(const CXBuilding& building) {
    switch (building.m_iCreateID) {
    case Building::Barracks: return "BARRACKS: |Create the Unit.";
    case Building::Factory: return "FACTORY: |Create the Mechanics.";
    case Building::SupplyDepot: return "SUPPLY DEPOT: |Added Supply.";
    case Building::Base:
        return IsSuperBase(&building) ? "SUPER BASE: |Create the Super Heroes." : "BASE: |Create the Super Heroes.";
    default: return "";
    }
}

// Chooses between the queue and the describing text in the building panel. An ordinary building
// shows its queue once it is built, even when empty. A super base needs something in the queue,
// and a plain base needs an upgrade under way.
bool ShowsQueue(const CXBuilding& building) {
    if (building.m_iCreateID != Building::Base) return building.IsBuilt();
    return IsSuperBase(&building) ? !building.m_vQueue.empty() : building.m_eUpgrade == BaseUpgrade::UnderWay;
}

// The crate and the base upgrade come one at a time.
bool HasSingleQueue(const CXBuilding& building) {
    if (building.m_iCreateID == Building::Base) return !IsSuperBase(&building);
    return building.m_iCreateID == Building::SupplyDepot;
}

void DrawChargeBar(const CXBuilding& building) {
    // Only the front item is measured, and the bar disappears as soon as that item is done, even
    // if it is still in the queue.
    if (building.m_vQueue.empty() || building.m_vQueue.front()->m_bDone) return;
    const bool heroes = IsSuperBase(&building);
    const bool single = HasSingleQueue(building);
    // The factor stretches a hero's short charge over the whole bar: at a twentieth of
    // c_iFullCharge the product equals c_iFullCharge.
    const int charge = building.m_vQueue.front()->m_iCharge * (heroes ? c_iHeroChargeFactor : 1);
    if (charge == 0) return;

    const SupplyAccount& supply = CXBuildManagerinGame::Get().m_supply[Side::Player];
    // Used-up supply switches the bar to its stalled picture for units only. Heroes, the crate and
    // the base upgrade keep the normal one.
    const bool stalled = !heroes && !single && supply.used >= supply.cap;
    const HudBar::Source& bar = stalled ? HudBar::StalledCharge : HudBar::Charge;
    // The charge serves directly as the width on the screen, so it is capped to keep the bar
    // inside its panel.
    const float width = std::min(charge, CXEquipIcon::c_iFullCharge);
    // The source is cut to the same share as the width, so the picture is uncovered from the left
    // and not squeezed. At half charge, half of bar.width is shown.
    CXRender2D::DrawSprite(CVxSprite::GetBitmap(Sprite::GameUI), 137, single ? 295 : 283, width, 9, bar.x, bar.y,
                           bar.width * width / CXEquipIcon::c_iFullCharge, bar.height);
}

// One of the two buildings that the base upgrade needs, under its lamp.
void DrawUpgradeNeed(int index, bool met) {
    const float x = 325 + 50.0f * index;
    // Index 0 is the Barracks at x 325 and index 1 the Factory at x 375. Frame 0 is the unlit
    // lamp, and a met need uses frame 1 or 2 according to its index.
    DrawHud(x, 263, {.motion = HudMotion::UpgradeLamp, .frame = met ? index + 1 : 0});
    DrawHud(x + 18, 299,
            {.motion = HudMotion::BuildingIcon, .frame = index, .blend = met ? Blend::Normal : Blend::Opacity(7)});
}

}  // namespace

void CXRenderUIinGame::DrawUI() {
    // The banners step their counters as they draw, so returning here also holds them where they
    // are until the scene is over.
    if (IsSceneRunning()) return;
    const bool scripted = CXRenderUIScript::IsActive();

    DrawUIEventBKG();
    DrawUISkillBKG();
    DrawHud(0, c_fScreenHeight, {.motion = HudMotion::BottomPanel});
    DrawResources();
    DrawBuildingPicture();
    DrawBarButtons();
    if (!scripted) {
        DrawButtonEquipSkillList();
        DrawHud(445, 5, {.motion = HudMotion::PauseButton});
    }
    DrawBarIcons();
    if (!scripted) DrawIconEquipSkillList();
    DrawBuildingPanel();
    DrawBarPrices();
    DrawBuildingButtons();
    DrawBaseUpgrade();
    DrawUIMap();
    DrawUIBuildMessages();
    DrawUICutScene();
    DrawReadyGo();
    DrawBossAppear();
}

void CXRenderUIinGame::DrawResources() const {
    DrawHud(0, 0, {.motion = HudMotion::Resources, .blend = Blend::Opacity(13)});
    // The alert blinks, five frames off and five on, for as long as the message counter runs. It
    // therefore outlasts the text, which goes after frame 80. With no message the counter is 0 and
    // neither alert is drawn.
    if (m_iBuildMessageFrame % 10 >= 5) {
        if (m_iBuildMessage == BuildMessage::NotEnoughFood) {
            DrawHud(0, -1, {.motion = HudMotion::Resources, .frame = ResourcesFrame::FoodAlert});
        } else if (m_iBuildMessage != BuildMessage::NoFreePlot) {
            DrawHud(0, 0, {.motion = HudMotion::Resources, .frame = ResourcesFrame::SupplyAlert});
        }
    }
    const FoodAccount& food = CXBuildManagerinGame::Get().m_food[Side::Player];
    const SupplyAccount& supply = CXBuildManagerinGame::Get().m_supply[Side::Player];
    DrawFraction(food.current, food.maximum, 49, 48, 9, c_vYellow);
    DrawFraction(supply.used, supply.cap, 49, 48, 34, c_vGreen);
}

void CXRenderUIinGame::DrawBuildingPicture() const {
    const CXBuilding* building = m_pSelectBuilding;
    DrawHud(40, 305,
            {.motion = HudMotion::Portrait, .frame = building ? GetPortrait(*building) : PortraitFrame::Nothing});
    if (!building) return;
    // The casts cut off fractions but the colour compares the full values, so 99.5 of 100 hit
    // points reads 99/100 in yellow.
    DrawFraction(static_cast<int>(building->m_fHP), static_cast<int>(building->m_fMaxHP), 35, 35, 309,
                 building->m_fHP < building->m_fMaxHP ? c_vYellow : c_vWhite);
}

void CXRenderUIinGame::DrawBarButtons() const {
    const EquipIcons* icons = GetBarIcons();
    // Without icons the loop ends before its first pass, since the pointer is tested ahead of the
    // size.
    for (int slot = 0; icons && slot < std::ssize(*icons); ++slot) {
        DrawIconButton(*(*icons)[slot], HudLayout::BarButtonCorner(slot), 1, slot == m_iPressedBarIcon);
    }
}

void CXRenderUIinGame::DrawBarIcons() const {
    const EquipIcons* icons = GetBarIcons();
    if (!icons) return;
    for (const auto& icon : *icons) {
        if (!icon->IsShown()) continue;
        icon->OnRender2D();
        if (icon->m_eList != EquipList::Heroes) continue;
        icon->m_vTint = icon->IsCharged() ? c_vReadyTint : c_vCoolingTint;
        // The corner lies 15.5 to the left of and above the icon's position, which centres the 31
        // by 31 shade on it.
        DrawCoolingShade(*icon, {icon->m_vPos.x - 15.5f, icon->m_vPos.y - 15.5f}, {31, 31}, Blend::Opacity(12));
    }
}

// Prices have a pass of their own because DrawUI draws the building panel between the icons and
// them.
void CXRenderUIinGame::DrawBarPrices() const {
    const EquipIcons* icons = GetBarIcons();
    if (!icons) return;
    for (const auto& icon : *icons) icon->DrawFood();
}

void CXRenderUIinGame::DrawBuildingPanel() const {
    CXBuilding* building = m_pSelectBuilding;
    if (!building) return;
    // A building without a queue to show gets its description instead, and neither panel nor
    // charge bar.
    if (!ShowsQueue(*building)) return CDrawFont::String(GetBuildingText(*building), 95, 282, Align::Left, 50);

    if (HasSingleQueue(*building)) {
        DrawHud(97, 281, {.motion = HudMotion::SingleQueuePanel});
    } else {
        DrawHud(97, 282, {.motion = HudMotion::QueuePanel});
    }
    building->DrawBuilder();
    DrawChargeBar(*building);
}

void CXRenderUIinGame::DrawBuildingButtons() const {
    const CXBuilding* building = m_pSelectBuilding;
    if (IsCancelOffered()) {
        // One button serves two purposes: with a building selected it is drawn as the way home,
        // and otherwise as the end of the placement.
        const int motion = building ? HudMotion::HomeButton : HudMotion::CancelPlacement;
        DrawHud(441, 282, {.motion = motion, .frame = m_CancelButton.IsArmed()});
    }
    if (!building) return;
    // Destroying is offered only while the building is still going up.
    if (!building->IsBuilt())
        DrawHud(270, 280, {.motion = HudMotion::DestroyButton, .frame = m_DestroyButton.IsArmed()});
    if (FindWaitingCrate(*building)) {
        // The picture changes every five frames, for example 0 on frames 0 to 4 and 1 on frames 5
        // to 9, so a waiting crate catches the eye.
        DrawHud(275, 305, {.motion = HudMotion::SupplyButton, .frame = m_iFrame / 5 % 2, .scale = 0.85f});
    }
}

void CXRenderUIinGame::DrawBaseUpgrade() const {
    if (!IsUpgradeOffered()) return;
    // The lamps follow the counts of finished buildings, while the button and the colour of the
    // price follow m_bUpgradeReady.
    DrawUpgradeNeed(0, m_FinishedBuildings.barracks > 0);
    DrawUpgradeNeed(1, m_FinishedBuildings.factories > 0);
    if (m_bUpgradeReady) {
        DrawHud(330, 239, {.motion = HudMotion::UpgradeButton, .frame = m_UpgradeButton.IsArmed(), .scale = 0.85f});
    } else {
        DrawHud(330, 239, {.motion = HudMotion::UpgradeButtonOff, .scale = 0.85f, .blend = Blend::Opacity(9)});
    }
    DrawNumber(c_iBaseUpgradePrice, 412, 244, m_bUpgradeReady ? c_vReadyTint : c_vUnavailableTint);
}
