// The shop around the loadout panel: five tabs, the hero pages, extra slots, sorting, and the selected item's display.
#pragma once

#include <array>

#include "battle/ui/loadout/catalogue.h"
#include "frame/app/singleton.h"
#include "frame/input/button.h"

class CXViewShopManager : public CSingleton<CXViewShopManager> {
public:
    // The rows of the items tab.
    enum Ware { Gold, HeroSlot, UnitSlot, MechanicSlot, WareCount };
    enum Arrow { Previous, Next, ArrowCount };

    int OnLoading();
    void OnTranslate();
    void OnRender();

    // Slides the row of hero icons so that the page's hero stands under the panel's selection.
    void OnButtonHeroesPos() const;

    ShopTab m_eTab = ShopTab::Units;
    int m_iHeroPage = 0;

private:
    void Initialize();
    void TakeHandOver();
    void ShowHero(int number);

    void OnPopUp();
    void OnButton();
    void OnButtonTabs();
    void OnButtonSort();
    void OnButtonSelection();
    void OnButtonHeroes();
    void OnButtonSlots();
    void OnButtonItems();
    void OnButtonItems(Ware ware);

    static bool IsSoldOut(Ware ware);
    static bool CanUpgrade(int hero);
    static bool CanLevelUp(int hero);
    bool CanSort() const;
    bool CanBuySelection() const;
    bool CanEquipSelection() const;
    int GetSelectedNumber() const;

    void DrawBack() const;
    void DrawItems() const;
    void DrawButton() const;
    void DrawButtonHeroes() const;
    void DrawButtonItems() const;

    int m_iFrame = 0;
    std::array<bool, c_iShopTabCount> m_bAscending{};
    std::array<Button, c_iShopTabCount> m_tabButtons;
    std::array<Button, WareCount> m_wareButtons;
    std::array<Button, ArrowCount> m_arrowButtons;
    Button m_sortButton;
    Button m_buyButton;
    Button m_equipButton;
    Button m_upgradeButton;
    Button m_levelUpButton;
    Button m_slotStrip;
};
