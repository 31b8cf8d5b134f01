// The frame around the world map, the mini map and the shop: gold counter, title, bottom buttons and the gold packs.
// It also runs the message box and the options panel of those screens.
#pragma once

#include <array>

#include "battle/ui/loadout/prices.h"
#include "frame/app/singleton.h"
#include "frame/input/button.h"

class CXRenderUIMapFrame : public CSingleton<CXRenderUIMapFrame> {
public:
    enum Sheet { ButtonSheet, GoldPackSheet, SheetCount };  // "shop_button", "shop_popup"

    void SetRenderID(Sheet sheet, int spriteID) { m_iRenderID[sheet] = spriteID; }
    void OnTranslate();
    void OnRender();
    // True while a store purchase is pending; the screens take no input of their own meanwhile.
    bool IsUsingStoreKitInApps();
    // Keeps the purchase-wait notice up.
    void DrawGameInApps() const;

    bool m_bGoldPacksOpen = false;  // the pop-up state
    int m_iArea = 0;                // the area shown, named in the mini map's title

private:
    void OnPopUp();
    void OnButtons();
    static void OnButtonBack();
    void OnButtonsPopUp();
    void OnButtonsGetGold();

    void DrawShopButtons() const;
    void DrawGoldBars() const;
    void DrawTitle() const;
    void DrawPopUpGold() const;

    int m_iFrame = 0;
    bool m_bPurchaseWait = false;
    Button m_ShopButton;
    Button m_OptionsButton;
    Button m_BackButton;
    Button m_GoldCounter;
    Button m_BuyGoldButton;
    Button m_CloseButton;
    std::array<Button, c_strGoldAmount.size()> m_PackButtons;
    std::array<int, SheetCount> m_iRenderID{};
};
