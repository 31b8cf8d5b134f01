#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/panels/map_frame.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/save/save_files.h"
#include "frame/text/draw_font.h"
#include "screens/front_end.h"
#include "screens/shop/item_display.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_manager.h"

namespace {

constexpr float c_fPageTop = 71;
constexpr int c_iLockedPlaceFrame = 2;

struct TabLook {
    int pageMotion = ShopMotion::Page;
    int pageFrame = 0;
    int slotFrame = 0;
};

constexpr std::array<TabLook, c_iShopTabCount> c_tabLooks = {{
    {.pageMotion = ShopMotion::OtherPage, .pageFrame = 0, .slotFrame = 3},
    {.pageFrame = 1},
    {.pageMotion = ShopMotion::OtherPage, .pageFrame = 1},
    {.pageFrame = 3, .slotFrame = 1},
    {.pageFrame = 4},
}};

void DrawWidget(int motion, float x, float y, int frame = 0, float scale = 1) {
    CXRender2D::Draw(ShopSprite::Panel, x, y, {.motion = motion, .frame = frame, .scale = scale});
}

void DrawHeroWidget(int motion, float x, float y, int frame = 0, float scale = 1) {
    CXRender2D::Draw(ShopSprite::HeroPage, x, y, {.motion = motion, .frame = frame, .scale = scale});
}

void DrawSlotRow(ShopTab tab, int motion, float y) {
    constexpr float scale = 0.7f;
    DrawWidget(motion, 72, y, 0, scale);
    for (int place = CXRenderUIEquip::GetSlotCount(tab); place < GetMaxSlots(tab); ++place) {
        DrawWidget(ShopMotion::SlotLock, 75 + 19.4f * place, y + 23, 0, scale);
    }
}

}  // namespace

void CXViewShopManager::OnRender() {
    DrawBack();
    CXRenderUIEquip::Get().OnRender2D();
    CXRenderUIMapFrame::Get().OnRender();
    CXRenderUIScript::Get().OnRender2D();
    CXRenderUIMapFrame::Get().DrawGameInApps();
    ++m_iFrame;
}

void CXViewShopManager::DrawBack() const {
    const TabLook& look = c_tabLooks[static_cast<int>(m_eTab)];
    CXRender2D::Draw(ShopSprite::Background, -44, 0);
    DrawWidget(ShopMotion::TabStrip, 0, c_fPageTop, static_cast<int>(m_eTab));
    DrawWidget(look.pageMotion, 0, c_fPageTop, look.pageFrame);
    if (m_eTab == ShopTab::Items) {
        DrawItems();
        DrawButtonItems();
        return;
    }

    if (m_eTab == ShopTab::Heroes) {
        DrawHeroWidget(HeroPageMotion::Backdrop, 38, c_fPageTop);
        const bool owned = CXFileStageSystems::CurSlot().IsOwned(GetSelectedNumber());
        if (!owned) DrawHeroWidget(HeroPageMotion::Lock, 182, c_fPageTop);
    }
    const LoadoutTab& tab = CXRenderUIEquip::Get().GetTab(m_eTab);
    if (tab.pick.IsSet()) {
        DrawPlayer(tab.pick.number, ItemState::Owned, m_iFrame);
    } else {
        DrawPlayer(tab.selection.number, tab.selection.state, m_iFrame);
    }
    DrawButton();
    if (m_eTab == ShopTab::Heroes) DrawButtonHeroes();
}

void CXViewShopManager::DrawItems() const {
    DrawWidget(ShopMotion::GoldRow, 75, 78, 0, 0.6f);
    DrawSlotRow(ShopTab::Heroes, ShopMotion::HeroSlotRow, 113);
    DrawSlotRow(ShopTab::Units, ShopMotion::UnitSlotRow, 160);
    DrawSlotRow(ShopTab::Mechanics, ShopMotion::MechanicSlotRow, 207);
}

void CXViewShopManager::DrawButtonItems() const {
    for (Ware ware : {Gold, HeroSlot, UnitSlot, MechanicSlot}) {
        if (!IsSoldOut(ware)) DrawWidget(ShopMotion::Buy, 218, 82 + 48 * ware, m_wareButtons[ware].IsArmed());
    }
}

void CXViewShopManager::DrawButton() const {
    DrawWidget(ShopMotion::SlotFrame, 95, 267, c_tabLooks[static_cast<int>(m_eTab)].slotFrame);
    for (int place = CXRenderUIEquip::GetSlotCount(m_eTab); place < GetMaxSlots(m_eTab); ++place) {
        DrawWidget(ShopMotion::SlotFrame, 118 + 38 * place, 291, c_iLockedPlaceFrame);
    }
    if (CanSort()) DrawWidget(ShopMotion::Sort, 375, 274, m_sortButton.IsArmed());

    const float x = 18 + ShopLayout::DisplayShift(m_eTab);
    if (CanBuySelection()) DrawWidget(ShopMotion::Buy, x, 150, m_buyButton.IsArmed());
    if (CanEquipSelection()) DrawWidget(ShopMotion::Equip, x, 150, m_equipButton.IsArmed());
}

void CXViewShopManager::DrawButtonHeroes() const {
    DrawHeroWidget(HeroPageMotion::PreviousArrow, 18, 161, m_arrowButtons[Previous].IsArmed(), 1.25f);
    DrawHeroWidget(HeroPageMotion::NextArrow, 462, 161, m_arrowButtons[Next].IsArmed(), 1.25f);

    const int hero = GetSelectedNumber();
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    const int tiers = slot.GetOwned(hero);
    if (tiers == 1) DrawWidget(ShopMotion::Upgrade, 253, 183, m_upgradeButton.IsArmed());
    if (tiers == 2) DrawHeroWidget(HeroPageMotion::FinalUpgrade, 378, 183, m_upgradeButton.IsArmed());
    if (tiers < 2) return;

    DrawHeroWidget(HeroPageMotion::TierMark, 202 + 125 * (tiers - 2), 96);
    if (m_levelUpButton.IsArmed()) {
        DrawHeroWidget(HeroPageMotion::LevelUpPressed, 132, 105);
    } else if (CanLevelUp(hero)) {
        DrawHeroWidget(HeroPageMotion::LevelUp, 132, 105, m_iFrame / 3 % 4);
    }
    CDrawFont::String(std::to_string(slot.GetHeroLevel(hero) + 1), 58, 73, Align::Centre, 40);
}
