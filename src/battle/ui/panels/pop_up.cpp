/*
 * Holds one question at a time and its answer. Open stores the id, style and texts, OnTranslate
 * turns a fired button into an answer and starts the close-down, and the owner then collects that
 * answer through IsGetID. The answer outlives the box until it is taken or the next Open wipes it.
 * A Wait box has no buttons, so code must close it with ResetEnable or replace it.
 */
#include "battle/ui/panels/pop_up.h"

#include <utility>

#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/render_engine.h"
#include "frame/render/render_2d.h"
#include "frame/text/draw_font.h"

namespace {

// The touch area and the picture are placed separately: the Yes area is centred at 138 + 45, 218 +
// 19, so at y 237, while its picture is centred at y 235.
struct ButtonLayout {
    TouchArea area;
    PVRTVec2 picture;
    int motion;
};

constexpr ButtonLayout c_YesButton = {
    TouchArea::Rect(138, 218, 90, 38), {c_fScreenCentreX - 58, 235}, PanelMotion::Yes};
constexpr ButtonLayout c_NoButton = {TouchArea::Rect(254, 218, 90, 38), {c_fScreenCentreX + 58, 235}, PanelMotion::No};
constexpr ButtonLayout c_OkButton = {TouchArea::Rect(195, 218, 90, 38), {c_fScreenCentreX, 235}, PanelMotion::Ok};

constexpr PVRTVec2 c_vTitle = {c_fScreenCentreX, 73};
constexpr PVRTVec2 c_vMessage = {123, 107};

const ButtonLayout& GetRightButton(PopUpStyle style) {
    return style == PopUpStyle::YesNo ? c_NoButton : c_OkButton;
}

// The tutorials of the mini map and the shop answer the box themselves.
bool IsAnsweredByTutorial() {
    if (!CXRenderUIScript::IsActive()) return false;
    const Tutorial tutorial = CXRenderUIScript::Get().m_iTutorial;
    // Both ends are excluded: during FirstBattle and BaseUpgrade the player's own touch answers.
    return tutorial > Tutorial::FirstBattle && tutorial < Tutorial::BaseUpgrade;
}

void DrawButton(int sheet, const ButtonLayout& layout, const Button& button) {
    CXRender2D::Draw(sheet, layout.picture, {.motion = layout.motion, .frame = button.IsArmed()});
}

void DrawCaption(const std::string& text, PVRTVec2 at, Align align, float size) {
    // Cuts off fractions, so an x of 123.7 is drawn at 123.
    CDrawFont::String(text, std::trunc(at.x), std::trunc(at.y), align, size);
}

}  // namespace

void CXRenderPopUp::Open(PopUpID id, PopUpStyle style, std::string title, std::string message) {
    m_iID = id;
    m_iType = style;
    m_bEnable = true;
    // An answer that nobody took must not pass for the answer to this question.
    m_iResult = PopUpAnswer::None;
    SetMsg(std::move(title), std::move(message));
}

void CXRenderPopUp::SetMsg(std::string title, std::string message) {
    m_strTitle = std::move(title);
    m_strMessage = std::move(message);
    // A shift made for the last message must not carry over, so callers set offsets after the
    // text.
    m_vTitleOffset = m_vMessageOffset = {};
}

PopUpAnswer CXRenderPopUp::IsGetID(PopUpID id) {
    // The exchange empties the answer as it is read, so a second poll gets None. A poll with
    // another id changes nothing.
    return id == m_iID ? std::exchange(m_iResult, PopUpAnswer::None) : PopUpAnswer::None;
}

void CXRenderPopUp::ResetEnable(PopUpAnswer answer) {
    Close();
    m_iResult = answer;
}

void CXRenderPopUp::OnTranslate() {
    if (!m_bEnable) return MoveClose();
    if (m_iType == PopUpStyle::Wait || CXRenderEngine::IsLeaving() || IsAnsweredByTutorial()) return;

    if (m_iType == PopUpStyle::YesNo && m_LeftButton.Update(c_YesButton.area).fired) ResetEnable(PopUpAnswer::Yes);
    // No and Ok are both 101, so an Ok box needs no case of its own.
    if (m_RightButton.Update(GetRightButton(m_iType).area).fired) ResetEnable(PopUpAnswer::No);
}

void CXRenderPopUp::OnRender2D() const {
    if (!IsShown()) return;
    CXRender2D::FillScreen({}, Fill::Dimmer);
    CXRender2D::Draw(m_iRenderID, c_fScreenCentreX, c_fScreenCentreY,
                     {.motion = PanelMotion::MessageWindow, .scale = 1.2f, .blend = MenuLayout::WindowBlend});
    if (m_iType == PopUpStyle::YesNo) DrawButton(m_iRenderID, c_YesButton, m_LeftButton);
    if (m_iType != PopUpStyle::Wait) DrawButton(m_iRenderID, GetRightButton(m_iType), m_RightButton);
    DrawCaption(m_strTitle, c_vTitle + m_vTitleOffset, Align::Centre, 80);
    DrawCaption(m_strMessage, c_vMessage + m_vMessageOffset, Align::Left, 60);
}

PVRTVec2 CXRenderPopUp::GetButtonCentre(PopUpAnswer answer) const {
    // Any answer but Yes leads to the right button, which is the Ok button unless the style is
    // YesNo.
    return (answer == PopUpAnswer::Yes ? c_YesButton : GetRightButton(m_iType)).area.Centre();
}
