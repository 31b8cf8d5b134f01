/*
 * Runs the frame shared by three screens in two passes, input and drawing. OnTranslate first moves
 * the message box and the options panel and takes the answers, then lets the buttons work if
 * neither panel nor a tutorial script is in the way. m_bGoldPacksOpen switches between the
 * ordinary buttons and the gold packs. A chosen pack goes to the store, and IsUsingStoreKitInApps
 * and DrawGameInApps then share m_bPurchaseWait to hold the waiting box up and take it down.
 */
#include "battle/ui/panels/map_frame.h"

#include "battle/ui/panels/leave_shop.h"
#include "battle/ui/panels/map_frame_layout.h"
#include "battle/ui/panels/option.h"
#include "battle/ui/panels/pop_up.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/purchases.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"
#include "frame/text/draw_font.h"
#include "online/store.h"

namespace {

// Caps the drawn number only: 12000000 in the save shows as 9999999 and stays 12000000.
constexpr int c_iMostGoldShown = 9999999;

// Indexed by pack number, in step with c_strGoldAmount.
constexpr std::array c_strPackSuffix = {
    " Gold. ",
    " Gold. ^1.01.00.0(+11%)",
    " Gold. ^1.01.00.0(+30%)",
    " Gold. ^1.01.00.0(+67%)",
    " Gold. ^1.01.00.0(+85%)",
    " Gold. ^1.01.00.0(+122%)",
};

const FrameLayout::Piece& GetBackButton() {
    // Touch and drawing both ask here, so the area and the picture change together with the view.
    if (CXRenderEngine::IsView(ViewID::MapMini)) return FrameLayout::MiniMapBack;
    return CXRenderEngine::IsView(ViewID::Shop) ? FrameLayout::ShopBack : FrameLayout::WorldMapBack;
}

// The frame's buttons click on any release, whether or not they fire.
bool IsFired(Button& button, const FrameLayout::Piece& piece, const char* click) {
    const ButtonEvent event = button.Update(piece.area);
    if (event.released) CXMusic::SetWave(click);
    return event.fired;
}

void DrawPiece(int sheet, const FrameLayout::Piece& piece, bool pressed = false) {
    // The bool serves as the frame number: false is 0, up, and true is 1, pressed.
    CXRender2D::Draw(sheet, piece.picture, {.motion = piece.motion, .frame = pressed});
}

}  // namespace

void CXRenderUIMapFrame::OnTranslate() {
    // Comes before the guard because the box and the options panel must go on moving while they
    // shut the buttons out. A box answered in one tick leaves m_iClose at 1, the next tick makes
    // it 2, and the one after returns it to 0 and lets the buttons work.
    OnPopUp();
    if (CXRenderUIScript::IsActive() || IsModalPanelShown()) return;
    OnButtons();
    OnButtonsPopUp();
}

void CXRenderUIMapFrame::OnPopUp() {
    CXRenderPopUp& box = CXRenderPopUp::Get();
    box.OnTranslate();
    CXRenderOption::Get().OnTranslate();
    // A poll with a different id leaves the answer in place, so the polls can follow one another;
    // the matching poll removes a No as well as a Yes.
    if (box.IsAnsweredYes(PopUpID::MainMenu)) CXRenderEngine::RequestView(ViewID::Title);
    if (box.IsAnsweredYes(PopUpID::WorldMap)) CXRenderEngine::RequestView(ViewID::Map);
    if (box.IsAnsweredYes(PopUpID::NotEnoughGold)) m_bGoldPacksOpen = true;
    box.IsGetID(PopUpID::FreeOffer);
}

void CXRenderUIMapFrame::OnButtons() {
    if (IsFired(m_GoldCounter, FrameLayout::GoldCounter, "cursor10")) m_bGoldPacksOpen = true;
    if (IsFired(m_BuyGoldButton, FrameLayout::BuyGold, "cursor10")) m_bGoldPacksOpen = true;
    if (m_bGoldPacksOpen) return;

    if (!CXRenderEngine::IsView(ViewID::Shop) && IsFired(m_ShopButton, FrameLayout::Shop, "cursor12")) {
        CXRenderEngine::RequestView(ViewID::Shop);
    }
    if (IsFired(m_OptionsButton, FrameLayout::Options, "cursor12")) CXRenderOption::Get().SetEnable(true);
    if (IsFired(m_BackButton, GetBackButton(), "cursor12")) OnButtonBack();
}

void CXRenderUIMapFrame::OnButtonBack() {
    if (CXRenderEngine::IsView(ViewID::Shop)) return TryToLeaveShop();
    if (CXRenderEngine::IsView(ViewID::Map)) return AskForMainMenu();
    CXRenderPopUp::Get().Open(PopUpID::WorldMap, PopUpStyle::YesNo, "World Map",
                              "Would you like to go to |the World Map? ");
}

void CXRenderUIMapFrame::OnButtonsPopUp() {
    if (!m_bGoldPacksOpen) return;
    // Must run before the close button's Update, because it asks whether that button was armed
    // before this tick's touch is applied to it.
    OnButtonsGetGold();
    if (!m_CloseButton.Update(FrameLayout::ClosePacks.area).fired) return;
    CXMusic::SetWave("cursor07");
    m_bGoldPacksOpen = false;
}

void CXRenderUIMapFrame::OnButtonsGetGold() {
    // A press on the line between two packs arms both, and only one may be bought.
    int chosen = -1;
    // There is no break, so each button gets its update. If packs 0 and 1 both fire at x = 175,
    // where their boxes meet, chosen ends as 1.
    for (int pack = 0; pack < std::ssize(m_PackButtons); ++pack) {
        if (m_PackButtons[pack].Update(FrameLayout::GoldPack(pack).area).fired) chosen = pack;
    }
    // The close button lies over the corner of a pack.
    if (chosen < 0 || m_CloseButton.IsArmed()) return;
    CXPurchases::Set(chosen);
    if (CXGameInApps::Get().IsCanUse()) CXGameInApps::Get().RequestProduct(chosen);
}

bool CXRenderUIMapFrame::IsUsingStoreKitInApps() {
    if (CXGameInApps::Get().IsUsingStoreKit()) {
        m_bPurchaseWait = true;
        return true;
    }
    CXRenderPopUp& box = CXRenderPopUp::Get();
    // The purchase has just ended. The type test spares a question that has replaced the notice,
    // and None leaves no answer for an owner to pick up.
    if (m_bPurchaseWait && box.m_iType == PopUpStyle::Wait) box.ResetEnable(PopUpAnswer::None);
    m_bPurchaseWait = false;
    return false;
}

void CXRenderUIMapFrame::DrawGameInApps() const {
    if (!m_bPurchaseWait) return;
    const int pack = CXGameInApps::Get().m_iProduct;
    // The check keeps a product that is no gold pack from indexing the two pack arrays.
    std::string message = IsGoldPack(pack) ? std::string(c_strGoldAmount[pack]) + c_strPackSuffix[pack] : "";
    message += "||^1.01.01.0Do not exit or turn off |your device while |^1.01.00.0purchasing";
    // One to three dots, changing every 5 frames: at frame 12, 12 / 5 is 2 and 2 % 3 is 2, so
    // three dots.
    message.append(1 + m_iFrame / 5 % 3, '.');

    CXRenderPopUp& box = CXRenderPopUp::Get();
    box.Open(PopUpID::PurchaseWait, PopUpStyle::Wait, "Please Waiting", message);
    // Has to follow Open, which clears both offsets.
    box.m_vTitleOffset = {15, 0};
}

void CXRenderUIMapFrame::OnRender() {
    DrawShopButtons();
    // Drawn here, the shade darkens the lower buttons but leaves the gold bar and the title
    // bright.
    if (m_bGoldPacksOpen) CXRender2D::FillScreen({}, Blend::Opacity(12));
    DrawGoldBars();
    DrawTitle();
    if (m_bGoldPacksOpen) DrawPopUpGold();
    CXRenderOption::Get().OnRender2D();
    CXRenderPopUp::Get().OnRender2D();
    ++m_iFrame;
}

void CXRenderUIMapFrame::DrawShopButtons() const {
    const int sheet = m_iRenderID[ButtonSheet];
    if (!CXRenderEngine::IsView(ViewID::Shop)) DrawPiece(sheet, FrameLayout::Shop, m_ShopButton.IsArmed());
    DrawPiece(sheet, FrameLayout::Options, m_OptionsButton.IsArmed());
    DrawPiece(sheet, GetBackButton(), m_BackButton.IsArmed());
}

void CXRenderUIMapFrame::DrawGoldBars() const {
    const int sheet = m_iRenderID[ButtonSheet];
    DrawPiece(sheet, FrameLayout::GoldCounter);
    DrawPiece(sheet, FrameLayout::BuyGold, m_GoldCounter.IsArmed() || m_BuyGoldButton.IsArmed());
    const int gold = std::min(CXFileStageSystems::CurSlot().gold, c_iMostGoldShown);
    CDrawFont::m_XFont_003.DrawString(std::to_string(gold), FrameLayout::GoldAmount.x, FrameLayout::GoldAmount.y,
                                      {.align = Align::Right, .tint = Blend::Tinted, .colour = {1, 1, 0}});
}

void CXRenderUIMapFrame::DrawTitle() const {
    const int sheet = m_iRenderID[ButtonSheet];
    if (CXRenderEngine::IsView(ViewID::MapMini)) {
        CXRender2D::Draw(sheet, 3, 9, {.motion = FrameMotion::AreaTitle, .frame = m_iArea});
    } else if (CXRenderEngine::IsView(ViewID::Shop)) {
        CXRender2D::Draw(sheet, 35, 1, {.motion = FrameMotion::ShopTitle, .scale = 0.8f});
    } else {
        CXRender2D::Draw(sheet, 3, 2, {.motion = FrameMotion::WorldMapTitle});
    }
}

void CXRenderUIMapFrame::DrawPopUpGold() const {
    const int sheet = m_iRenderID[GoldPackSheet];
    CXRender2D::Draw(sheet, c_fScreenCentreX, c_fScreenCentreY, {.motion = GoldPackMotion::Panel});
    for (int pack = 0; pack < std::ssize(m_PackButtons); ++pack) {
        DrawPiece(sheet, FrameLayout::GoldPack(pack), m_PackButtons[pack].IsArmed());
    }
    DrawPiece(sheet, FrameLayout::ClosePacks, m_CloseButton.IsArmed());
}
