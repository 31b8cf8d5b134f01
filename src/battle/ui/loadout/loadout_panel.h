// The shop's grid of items and its bar of equipped ones: buying, upgrading and choosing the loadout. In battle the
// panel only holds the HUD's icon lists.
#pragma once

#include <array>
#include <vector>

#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/loadout/equip_icon.h"
#include "frame/app/singleton.h"

enum class ItemState { Locked = -1, NotOwned = 0, Owned = 1 };

// The grid selection: a place in the visible grid, and the item that was last seen there.
struct GridSelection {
    int cell = 0;  // column + 3 x row
    int number = 0;
    ItemState state = ItemState::NotOwned;
};

// The pick on the equipped bar. While there is one, it stands in place of the grid selection.
struct EquippedPick {
    int slot = -1;
    int number = 0;

    bool IsSet() const { return slot >= 0; }
};

struct LoadoutTab {
    GridSelection selection;
    EquippedPick pick;
    float scroll = 0;  // 0 or less, in pixels
    float knobY = 104;
    bool draggingGrid = false;
    bool draggingBar = false;
};

class CXRenderUIEquip : public CSingleton<CXRenderUIEquip> {
public:
    // "icon_face_heroes", "icon_face_units", "icon_face_mechas", "icon_face_skills", "shop_ui", "shop_scrollbar"
    enum Sheet { HeroSheet, UnitSheet, MechanicSheet, SkillSheet, PanelSheet, KnobSheet, SheetCount };

    void SetRenderID(Sheet sheet, int spriteID) { m_iRenderID[sheet] = spriteID; }
    int GetRenderID(Sheet sheet) const { return m_iRenderID[sheet]; }

    EquipIcons& GetList(EquipList list) { return m_Lists[static_cast<int>(list)]; }
    const EquipIcons& GetList(EquipList list) const { return m_Lists[static_cast<int>(list)]; }
    // Both are empty for the items tab.
    EquipIcons& GetOwned(ShopTab tab);
    EquipIcons& GetEquipped(ShopTab tab);
    LoadoutTab& GetTab(ShopTab tab) { return m_Tabs[static_cast<int>(tab)]; }
    LoadoutTab& GetCurTab() { return GetTab(m_iCurTab); }

    void OnTranslate();
    void OnRender2D();

    // Stores the equipped lists in the save slot.
    void Settings(bool writeFile);
    // Finds the item under the grid selection.
    void CheckSelectRect();
    // Brings the scroll offset and the knob of the current tab in line.
    void CheckScrollBar();
    // Asks whether to buy the selected item.
    void OnPopUpBuy();
    // Makes the selected item, or its next tier, the player's. Takes no gold.
    void PurchasesEquips();
    // Equips the selected item.
    void InsertEquipsList(bool writeFile);

    // These ask about the current tab.
    bool IsEquipped(int number);
    bool HasFreeSlot();
    // The slots that the player has on a tab.
    static int GetSlotCount(ShopTab tab);

    // Blinks the slots-full sign, unless a blink is running.
    void StartFullBlink() { StartBlink(0); }
    void StopBlink() { m_iBlink = 0; }

    ShopTab m_iCurTab = ShopTab::Items;

private:
    void Initialize();
    static void InitEquip();
    static void InitEquipList();

    void OnPopUp();
    void OnBuy();
    void OnLevelUp();
    void MoveSelectRect();
    void OnTapSelectedCell();
    bool IsTakingTaps();
    void StartBlink(int item);
    void MoveSelectRectEquipList();
    void CheckSelectRectEquipList();
    void DeleteEquipsList();
    void MoveScroll();
    void MoveScrollWnd();

    void DrawHighlights();
    void DrawOwnedGrid();
    void DrawScrollKnob();
    void DrawEquippedBar();
    void DrawFullSign() const;
    void MoveBlink();

    std::array<EquipIcons, static_cast<int>(EquipList::None) + 1> m_Lists;
    std::array<LoadoutTab, c_iShopTabCount> m_Tabs;
    std::array<int, SheetCount> m_iRenderID{};
    bool m_bInitialized = false;
    int m_iBlink = 0;
    int m_iBlinkItem = 0;  // the equipped item that was chosen again; 0 when the slots are full
};
