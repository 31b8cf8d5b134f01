// The game's one message box. Its owner opens it under a pop-up id and later polls for the answer with that id.
#pragma once

#include <string>

#include "battle/ui/panels/modal_panel.h"
#include "frame/app/singleton.h"
#include "frame/geometry/vectors.h"
#include "frame/input/button.h"

// Questions that never meet on one screen share a number.
enum class PopUpID {
    PurchaseWait = 0,
    MainMenu = 100,
    NewGame = 100,
    Restart = 101,
    WorldMap = 101,
    GiveUp = 102,
    StartStage = 102,
    LoadoutWarning = 102,
    SortNotice = 102,
    Buy = 103,  // also the upgrade of a skill or a hero
    NewItemOffer = 103,
    NotOnline = 103,
    NotEnoughGold = 104,
    UnitSlot = 106,
    MechanicSlot = 107,
    HeroSlot = 108,
    UpdateNotice = 108,
    FreeOffer = 109,
    LoadoutNotice = 110,
    Review = 111,
    LevelUp = 111,
};

enum class PopUpStyle { YesNo, Ok, Wait };

enum class PopUpAnswer {
    None = 0,
    Yes = 100,  // the left button
    No = 101,   // the right button
    Ok = 101,   // the only button
};

class CXRenderPopUp : public CSingleton<CXRenderPopUp>, public ModalPanel {
public:
    void Open(PopUpID id, PopUpStyle style, std::string title, std::string message);
    // Stores both texts and clears both offsets.
    void SetMsg(std::string title, std::string message);
    // Hands the pending answer to its owner, once.
    PopUpAnswer IsGetID(PopUpID id);
    bool IsAnsweredYes(PopUpID id) { return IsGetID(id) == PopUpAnswer::Yes; }
    // Closes the box with this answer.
    void ResetEnable(PopUpAnswer answer);

    void OnTranslate();
    void OnRender2D() const;

    // Where to touch to give this answer to the box as it stands.
    PVRTVec2 GetButtonCentre(PopUpAnswer answer) const;

    int m_iRenderID = 0;  // sprite id of the window sheet, set by each screen's loader
    PopUpAnswer m_iResult = PopUpAnswer::None;
    PopUpStyle m_iType = PopUpStyle::YesNo;
    PopUpID m_iID = PopUpID::PurchaseWait;
    PVRTVec2 m_vTitleOffset;
    PVRTVec2 m_vMessageOffset;
    std::string m_strTitle;
    std::string m_strMessage;

private:
    Button m_LeftButton;
    Button m_RightButton;  // also the only button
};
