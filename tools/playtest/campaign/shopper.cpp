#include "playtest/campaign/shopper.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/ui/loadout/loadout_layout.h"
#include "battle/ui/loadout/loadout_panel.h"
#include "battle/ui/loadout/prices.h"
#include "battle/ui/panels/map_frame_layout.h"
#include "frame/save/save_files.h"
#include "playtest/campaign/hand.h"
#include "screens/shop/shop_layout.h"
#include "screens/shop/shop_manager.h"

namespace {

// The cheapest thing that the shop may sell. Less gold than this is not worth the visit.
constexpr int c_iCheapestWare = 300;
// Owned tiers, counted from 1, from which a hero's level can be raised.
constexpr int c_iTiersForLevels = 2;
// The heroes carry the later battles. Gold is put by for a hero or a hero's next tier that costs no more than this,
// rather than spent on something cheaper meanwhile.
constexpr int c_iHeroSavingLimit = 12000;
// The first areas are won by the troops, and gold spent on them there pays sooner than gold put by.
constexpr int c_iFirstAreaOfHeroes = 2;

constexpr ShopTab c_fightingTabs[] = {ShopTab::Units, ShopTab::Mechanics, ShopTab::Heroes, ShopTab::Skills};

const TSaveStage& Slot() {
    return CXFileStageSystems::CurSlot();
}

bool IsLine(ShopTab tab) {
    return tab == ShopTab::Units || tab == ShopTab::Mechanics;
}

int FirstNumber(ShopTab tab) {
    return LoadoutLayout::Of(tab).firstNumber;
}

// The skills that strike, dearest last. The buffs are not bought: the player launches at the enemy.
constexpr int c_iStrikingSkills[] = {Catalogue::Fence, Catalogue::Helicopter, Catalogue::MineBomb, Catalogue::Nuclear};

int SkillRank(int number) {
    const auto found = std::ranges::find(c_iStrikingSkills, number);
    return found == std::end(c_iStrikingSkills) ? -1 : static_cast<int>(found - std::begin(c_iStrikingSkills));
}

// How much the player thinks of an owned item: what it cost, and for a skill its kind before its level.
int Worth(int number) {
    const int owned = Slot().GetOwned(number);
    if (Catalogue::IsSkill(number)) return SkillRank(number) * 10 + owned;
    if (Catalogue::IsUnit(number) || Catalogue::IsMechanic(number)) return GetItemPrice(number);
    return GetItemPrice(number, std::max(owned - 1, 0)) + 1;
}

// For each line the dearest tier owned, and of the heroes and skills the ones raised furthest, dearest first,
// as many as the loadout holds.
std::vector<int> ChooseLoadout(ShopTab tab) {
    std::vector<int> chosen;
    for (const auto& icon : CXRenderUIEquip::Get().GetOwned(tab)) {
        const int number = icon->m_iNumber;
        if (Catalogue::IsLabel(number) || Catalogue::TabOf(number) != tab || !Slot().IsOwned(number)) continue;
        if (IsLine(tab)) {
            const int next = number + 1;
            const bool sameLine = (next - FirstNumber(tab)) % Catalogue::Tiers != 0;
            if (sameLine && Slot().IsOwned(next)) continue;
        }
        chosen.push_back(number);
    }
    std::ranges::sort(chosen, [](int a, int b) { return Worth(a) > Worth(b); });
    chosen.resize(std::min<std::size_t>(chosen.size(), CXRenderUIEquip::GetSlotCount(tab)));
    return chosen;
}

int CountOwnedHeroes() {
    int owned = 0;
    for (int number = Catalogue::FirstHero; number <= Catalogue::LastHero; ++number) owned += Slot().IsOwned(number);
    return owned;
}

// What the player buys first, before the price decides.
enum Priority { HeroForAnEmptyPlace, HeroesNextTier, ByPrice };

bool IsEquipped(ShopTab tab, int number) {
    const auto& equipped = CXRenderUIEquip::Get().GetEquipped(tab);
    return std::ranges::any_of(equipped, [number](const auto& icon) { return icon->m_iNumber == number; });
}

}  // namespace

bool Shopper::WantsToShop() const {
    return Slot().gold >= c_iCheapestWare;
}

bool Shopper::Think(bool buyNothing) {
    if (!CXRenderUIEquip::Find() || CXRenderUIEquip::Get().GetOwned(ShopTab::Units).empty()) {
        m_hand.Wait(1);
        return false;
    }
    if (!buyNothing) {
        if (const auto wish = ChooseWish()) {
            Pursue(*wish);
            return false;
        }
    }
    if (FixLoadout()) return false;
    m_hand.Tap(FrameLayout::ShopBack.area.Centre());
    return true;
}

std::optional<Shopper::Wish> Shopper::ChooseWish() const {
    const TSaveStage& slot = Slot();
    const bool heroSlotFree = CountOwnedHeroes() < CXRenderUIEquip::GetSlotCount(ShopTab::Heroes);
    const bool heroesCarry = slot.highestArea >= c_iFirstAreaOfHeroes;
    const auto rank = [heroSlotFree](const Wish& wish) {
        if (wish.tab != ShopTab::Heroes || wish.deal == Deal::LevelUp) return ByPrice;
        // A further place for a hero comes with the next tier: either lets one more strong fighter into the battle.
        if (wish.deal != Deal::Buy) return HeroesNextTier;
        return heroSlotFree ? HeroForAnEmptyPlace : ByPrice;
    };
    const auto precedes = [&rank](const Wish& wish, const Wish& other) {
        return rank(wish) < rank(other) || (rank(wish) == rank(other) && wish.price < other.price);
    };
    std::optional<Wish> best;
    std::optional<Wish> saved;
    const auto consider = [&](Wish wish) {
        if (wish.price <= 0 && wish.deal == Deal::Slot) return;
        if (heroesCarry && rank(wish) != ByPrice && wish.price <= c_iHeroSavingLimit &&
            (!saved || precedes(wish, *saved)))
            saved = wish;
        if (wish.price > slot.gold) return;
        if (!best || precedes(wish, *best)) best = wish;
    };

    for (const ShopTab tab : c_fightingTabs) {
        for (const auto& icon : CXRenderUIEquip::Get().GetOwned(tab)) {
            const int number = icon->m_iNumber;
            if (icon->m_bLocked || Catalogue::IsLabel(number) || Catalogue::TabOf(number) != tab) continue;
            const int owned = slot.GetOwned(number);
            if (IsLine(tab)) {
                const bool firstTier = (number - FirstNumber(tab)) % Catalogue::Tiers == 0;
                if (owned == 0 && (firstTier || slot.IsOwned(number - 1)))
                    consider({tab, number, GetItemPrice(number), Deal::Buy});
            } else if (owned < Catalogue::Tiers && (tab != ShopTab::Skills || SkillRank(number) >= 0)) {
                consider({tab, number, GetItemPrice(number, owned), owned == 0 ? Deal::Buy : Deal::Upgrade});
            }
            // A hero raised twice may go up in level, which strengthens every later call of him.
            if (tab == ShopTab::Heroes && owned >= c_iTiersForLevels && slot.GetHeroLevel(number) < c_iMaxHeroLevel) {
                consider({tab, number, GetHeroLevelUpPrice(number, slot.GetHeroLevel(number)), Deal::LevelUp});
            }
        }
    }
    for (const ShopTab tab : {ShopTab::Units, ShopTab::Mechanics, ShopTab::Heroes}) {
        const int count = CXRenderUIEquip::GetSlotCount(tab);
        if (count < GetMaxSlots(tab)) consider({tab, 0, GetSlotPrice(tab, count), Deal::Slot});
    }
    // Nothing is bought this visit while gold is put by for a hero.
    if (saved && (!best || rank(*saved) < rank(*best))) return std::nullopt;
    return best;
}

void Shopper::Pursue(const Wish& wish) {
    if (wish.deal == Deal::Slot) {
        if (ShowTab(ShopTab::Items)) return;
        const auto ware = wish.tab == ShopTab::Heroes  ? CXViewShopManager::HeroSlot
                          : wish.tab == ShopTab::Units ? CXViewShopManager::UnitSlot
                                                       : CXViewShopManager::MechanicSlot;
        return m_hand.Tap(ShopLayout::Ware(ware).Centre());
    }
    if (ShowTab(wish.tab)) return;
    if (wish.tab == ShopTab::Heroes) {
        if (ShowHero(wish.number)) return;
        const int tiers = Slot().GetOwned(wish.number);
        if (wish.deal == Deal::LevelUp) return m_hand.Tap(ShopLayout::LevelUp.Centre());
        return m_hand.Tap((tiers == 0 ? ShopLayout::Buy(ShopTab::Heroes) : ShopLayout::Upgrade(tiers)).Centre());
    }
    TapItem(wish.tab, wish.number, wish.deal == Deal::Upgrade);
}

bool Shopper::FixLoadout() {
    CXRenderUIEquip& panel = CXRenderUIEquip::Get();
    for (const ShopTab tab : c_fightingTabs) {
        const std::vector<int> wanted = ChooseLoadout(tab);
        const auto& equipped = panel.GetEquipped(tab);
        for (int place = 0; place < std::ssize(equipped); ++place) {
            if (std::ranges::find(wanted, equipped[place]->m_iNumber) != wanted.end()) continue;
            // A first tap picks the place and a second one empties it.
            if (ShowTab(tab)) return true;
            m_hand.Tap(LoadoutLayout::Slot(place).Centre());
            return true;
        }
        for (const int number : wanted) {
            if (IsEquipped(tab, number)) continue;
            if (ShowTab(tab)) return true;
            if (tab == ShopTab::Heroes) {
                if (!ShowHero(number)) m_hand.Tap(ShopLayout::Equip(ShopTab::Heroes).Centre());
                return true;
            }
            TapItem(tab, number);
            return true;
        }
    }
    return false;
}

bool Shopper::ShowTab(ShopTab tab) {
    if (CXViewShopManager::Get().m_eTab == tab) return false;
    m_hand.Tap(ShopLayout::Tab(tab).Centre());
    return true;
}

bool Shopper::ShowHero(int number) {
    const auto page = std::ranges::find(ShopLayout::HeroPages, number) - ShopLayout::HeroPages.begin();
    if (CXViewShopManager::Get().m_iHeroPage == page) return false;
    const TouchArea& next = ShopLayout::Arrows[CXViewShopManager::Next];
    // The arrow reaches past the screen's edge; its part on the screen is tapped.
    m_hand.Tap({c_fScreenWidth - 20, next.Centre().y});
    return true;
}

void Shopper::TapItem(ShopTab tab, int number, bool onUpgrade) {
    const LoadoutLayout::Grid& grid = LoadoutLayout::Of(tab);
    const int index = number - grid.firstNumber;
    const int row = tab == ShopTab::Skills ? index : index / Catalogue::Tiers;
    const int column = tab == ShopTab::Skills ? 0 : index % Catalogue::Tiers;

    const int hidden = grid.HiddenRows();
    const int wantedScroll = std::clamp(row - (grid.visibleRows - 1), 0, hidden);
    const LoadoutTab& state = CXRenderUIEquip::Get().GetTab(tab);
    const int scrolled = static_cast<int>(std::lround(-state.scroll / grid.rowHeight));
    if (hidden > 0 && scrolled != wantedScroll) {
        const float segment = static_cast<float>(LoadoutLayout::TrackTravel / (hidden + 1) + 1);
        return m_hand.Tap({LoadoutLayout::KnobX, LoadoutLayout::TrackTop + segment * (wantedScroll + 0.5f)});
    }
    const int cell = LoadoutLayout::CellsPerRow * (row - scrolled) + column;
    if (tab == ShopTab::Skills) {
        const PVRTVec2 at = onUpgrade
                                ? LoadoutLayout::SkillUpgradeButton(cell).Centre()
                                : PVRTVec2{LoadoutLayout::CellIcon(tab, cell).x, LoadoutLayout::CellIcon(tab, cell).y};
        return m_hand.Tap(at);
    }
    m_hand.Tap(LoadoutLayout::Cell(tab, cell).Centre());
}
