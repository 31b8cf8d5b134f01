/*
 * Compares what the player owns with what is equipped, tab by tab, and either warns and stays or
 * requests the view behind the shop and has the panel settle its loadout.
 */
#include "battle/ui/panels/leave_shop.h"

#include <algorithm>

#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/render_engine.h"
#include "screens/shop/shop_manager.h"

namespace {

struct LoadoutWarning {
    ShopTab tab;
    const char* message;
};

// The order decides which warning comes first: with both Units and Heroes lacking, the Units
// message opens and the check ends there.
constexpr LoadoutWarning c_LoadoutWarnings[] = {
    {ShopTab::Units, "You must choose |at least 1 Unit."},
    {ShopTab::Mechanics, "You must choose |at least 1 Mechanic."},
    {ShopTab::Heroes, "You must choose |at least 1 Hero."},
    {ShopTab::Skills, "You must choose |at least 1 Skill."},
};

bool OwnsAny(const EquipIcons& icons) {
    // Labels sit in the same list as the items and must not count as something owned.
    return std::ranges::any_of(
        icons, [](const auto& icon) { return icon->m_bEnable && !Catalogue::IsLabel(icon->m_iNumber); });
}

ViewID GetViewBehindShop() {
    switch (CSRenderUIMapFrame::m_iViewOld) {
    case ViewID::None: return ViewID::Title;
    case ViewID::Battle: return ViewID::MapMini;
    default: return CSRenderUIMapFrame::m_iViewOld;
    }
}

}  // namespace

void TryToLeaveShop() {
    CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    for (const auto& [tab, message] : c_LoadoutWarnings) {
        if (!OwnsAny(panel.GetOwned(tab)) || !panel.GetEquipped(tab).empty()) continue;
        CXRenderPopUp::Get().Open(PopUpID::LoadoutWarning, PopUpStyle::Ok, "Warning.", message);
        // Turns the shop to the tab that needs a choice.
        CXViewShopManager::Get().m_eTab = tab;
        return;
    }
    CXRenderEngine::RequestView(GetViewBehindShop());
    panel.Settings(true);
}
