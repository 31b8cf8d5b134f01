/*
 * Compares the slot's progress with a fixed table when the mini map loads and raises the matching
 * offer in the shared popup. Its Ok asks for the shop and records the answer of an offer that has
 * an id. The raised row and its tab are remembered for the moment the screen leaves, when
 * SetShopCursor turns them into the shop's tab, scroll and cell. m_pRaised points into the
 * constant table, so nothing has to be freed.
 */
#include "screens/mini_map/new_item_offer.h"

#include "battle/names/create_ids.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/render_engine.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"
#include "screens/mini_map/mini_map_layout.h"
#include "screens/shop/shop_hand_over.h"

// Stands outside the unnamed namespace because the header declares it there: moved inside, it
// would become a different type and m_pRaised could not point to it.
struct OfferRow {
    int area, stage;
    ShopTab tab;
    int cell = 0;  // In the tab's whole grid: column + 3 x row.
    int icons = 1;
    int id = 0;  // Its word in the offer file. An offer without one is raised until its tutorial is done.
    Tutorial tutorial{};
    const char* title;
    const char* message;
};

namespace {

constexpr int c_iFreeHeroOffer = 11;
constexpr int c_iColumns = Catalogue::Tiers;

// clang-format off
constexpr OfferRow c_offers[] = {
    {.area = 0, .stage = 1, .tab = ShopTab::Units, .cell = 3, .tutorial = Tutorial::VisitUnitShop,
     .title = "New Unit", .message = "Buy a new unit?"},
    {.area = 0, .stage = 2, .tab = ShopTab::Units, .cell = 6, .id = 1,
     .title = "New Unit", .message = "Buy a new unit?"},
    {.area = 0, .stage = 3, .tab = ShopTab::Units, .cell = 9, .id = 2,
     .title = "New Unit", .message = "Buy a new unit?"},
    {.area = 0, .stage = 4, .tab = ShopTab::Units, .cell = 2, .icons = 4, .id = 10,
     .title = "Unlock Units", .message = "Buy ^1.01.00.0all units."},
    {.area = 1, .stage = 0, .tab = ShopTab::Mechanics, .icons = 4, .tutorial = Tutorial::VisitMechanicShop,
     .title = "Unlock Mechanics", .message = "Buy ^1.01.00.0all mechanics."},
    {.area = 1, .stage = 2, .tab = ShopTab::Heroes, .cell = 6, .id = c_iFreeHeroOffer,
     .title = "New Hero", .message = "Buy a new Hero?"},
    {.area = 1, .stage = 3, .tab = ShopTab::Heroes, .icons = 4, .id = 12,
     .title = "Unlock Heroes", .message = "Buy ^1.01.00.0all heroes."},
};
// clang-format on

// In the order of the shop's tabs.
constexpr std::array c_iIconSheets = {MiniMapSprite::HeroIcons, MiniMapSprite::UnitIcons, MiniMapSprite::MechanicIcons,
                                      MiniMapSprite::SkillIcons};

bool IsSettled(const OfferRow& offer) {
    return offer.id != 0 ? CXFileTutPopUpSystems::CurSlot().answered[offer.id]
                         : CXFileTutorialSystems::CurSlot().done[static_cast<int>(offer.tutorial)];
}

void GiveFirstHero() {
    TSaveStage& slot = CXFileStageSystems::CurSlot();
    slot.SetOwned(Catalogue::SwordHero, 1);
    slot.equippedHeroes[0] = Hero::Sword;
    CXFileStageSystems::Write();
}

}  // namespace

void NewItemOffer::SetPopUpNewUnit() {
    const TSaveStage& slot = CXFileStageSystems::CurSlot();
    for (const OfferRow& offer : c_offers) {
        if (offer.area != slot.highestArea || offer.stage != slot.highestStage[offer.area]) continue;
        // Set even when the offer turns out to be settled, so the shop still opens on the hero or
        // mechanic tab that suits this stage.
        m_eTab = offer.tab;
        if (IsSettled(offer)) return;
        m_pRaised = &offer;
        CXRenderPopUp::Get().Open(PopUpID::NewItemOffer, PopUpStyle::Ok, offer.title, offer.message);
    }
}

void NewItemOffer::OnPopUp() const {
    if (!m_pRaised || CXRenderPopUp::Get().IsGetID(PopUpID::NewItemOffer) != PopUpAnswer::Ok) return;
    CXRenderEngine::RequestView(ViewID::Shop);
    if (m_pRaised->id == c_iFreeHeroOffer) GiveFirstHero();
    // An offer without an id leaves no mark here; its tutorial flag is what later settles it.
    if (m_pRaised->id != 0) {
        CXFileTutPopUpSystems::CurSlot().answered[m_pRaised->id] = 1;
        CXFileTutPopUpSystems::Write();
    }
}

void NewItemOffer::SetShopCursor() const {
    if (m_eTab != ShopTab::Units) {
        CSViewShopManager::SetTab(m_eTab);
    } else if (m_pRaised) {
        // Cell 9 gives row 3, scroll 0 and place (3, 0); a cell 15 would give row 5, scroll 3 and
        // place (2, 0).
        const int row = m_pRaised->cell / c_iColumns;
        const int scroll = row > 3 ? 3 : 0;  // Four of the grid's seven rows are in sight at a time.
        CSViewShopManager::SetTab(m_eTab);
        CSViewShopManager::SetScroll(scroll);
        CSViewShopManager::SetPos({static_cast<float>(row - scroll), static_cast<float>(m_pRaised->cell % c_iColumns)});
    }
}

void NewItemOffer::DrawPopUpNewUnit() const {
    const CXRenderPopUp& box = CXRenderPopUp::Get();
    // The popup box serves other questions too, so its id is checked before the icons are drawn.
    if (!m_pRaised || !box.IsShown() || box.m_iID != PopUpID::NewItemOffer) return;
    constexpr float spacing = 50, backing = 40;
    for (int i = 0; i < m_pRaised->icons; ++i) {
        // Centres the row of icons: a single one sits at offset 0, four at -75, -25, 25 and 75.
        const PVRTVec2 at{c_fScreenCentreX + spacing * (i - (m_pRaised->icons - 1) / 2.0f), c_fScreenCentreY};
        CXRender2D::DrawRect(at.x - backing / 2, at.y - backing / 2, backing, backing, {255, 255, 255}, Fill::Add);
        // A sheet's motion is the grid row and its frame the column, so cell 2 with four icons
        // shows the third tier of rows 0 to 3.
        CXRender2D::Draw(c_iIconSheets[static_cast<int>(m_eTab)], at,
                         {.motion = m_pRaised->cell / c_iColumns + i, .frame = m_pRaised->cell % c_iColumns});
    }
}
