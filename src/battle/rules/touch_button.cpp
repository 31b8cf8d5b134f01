/*
 * Runs one round on-screen button: Move reads the touch and passes it on to the unit, and Draw
 * shows the state that Move left behind. Action keys copy their touch straight into the unit. The
 * other kinds start a countdown when pressed and take no new press while it runs; for Leave and
 * Eject its end brings the camera's return or the unit's destruction.
 */
#include "battle/rules/touch_button.h"

#include "battle/names/sprite_ids.h"
#include "battle/objects/model/model.h"
#include "battle/rules/controller.h"
#include "frame/render/render_2d.h"

namespace {

constexpr float c_fRadius = 40;
constexpr int c_iToggleRest = 10;
constexpr float c_fSpinStep = 40;
constexpr int c_iSpinFrames = 10;

}  // namespace

void CXTouchButton::Move(CXModel& unit) {
    // Read before the press is handled, so a toggle made in this call shows on the button only
    // after the next one.
    m_bToggled = unit.m_bModeToggle;
    m_bHidden = m_eKind == Eject && unit.m_iUnitClass != UnitClass::Heavy;
    m_spin.Advance(c_iSpinFrames);
    MoveCountdown(unit);

    m_bPressed = IsTouched();
    if (IsKey()) {
        // Key1 to Key4 are 0 to 3 and serve as the index. The write happens on every call, so an
        // untouched key goes back to false.
        unit.m_bActionKeys[m_eKind] = m_bPressed;
    } else if (m_bPressed && !m_bHidden && !m_countdown.IsRunning()) {
        OnPress(unit);
    }
}

// The two buttons that give up the unit act on release, so that a slip of the thumb can be taken back.
bool CXTouchButton::IsTouched() {
    if (m_eKind == Leave || m_eKind == Eject) return m_button.Update(TouchArea::Circle(m_vPos, c_fRadius / 2)).fired;
    return TouchArea::Circle(m_vPos, c_fRadius).IsHit(Touch::Began);
}

void CXTouchButton::MoveCountdown(CXModel& unit) {
    if (!m_countdown.Advance(m_eKind == Toggle ? c_iToggleRest : 1)) return;
    if (m_eKind == Leave) CXController::Get().StartCameraReturn();
    if (m_eKind == Eject) unit.SendDestroy();
}

void CXTouchButton::OnPress(CXModel& unit) {
    m_countdown.Start();
    if (m_eKind == Leave) CXController::Get().Reset();
    if (m_eKind == Toggle) {
        m_spin.Start();
        unit.m_bModeToggle = !unit.m_bModeToggle;
    }
}

int CXTouchButton::GetMotion() const {
    switch (m_eKind) {
    case Key1:
    case Key2: return 1;
    case Key4: return m_bToggled ? 9 : 8;
    case Toggle: return m_bToggled ? 10 : 11;
    default: return 2;
    }
}

void CXTouchButton::Draw() const {
    if (m_bHidden) return;
    // The spin's count of 1 gives no turn and a count of 10 gives 9 * 40 = 360, back at the start;
    // the max keeps an idle count of 0 from turning the picture backwards.
    CXRender2D::Draw(Sprite::SpareHeroPanel, m_vPos,
                     {.motion = GetMotion(),
                      .frame = m_bPressed ? 1 : 0,
                      .scale = IsKey() ? 1 : 0.7f,
                      .angles = {0, 0, c_fSpinStep * std::max(0, m_spin.Count() - 1)},
                      .blend = c_iControlBlend});
}
