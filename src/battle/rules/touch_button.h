// One of the round buttons of a unit under the player's direct control.
#pragma once

#include "battle/objects/count_up_timer.h"
#include "frame/input/button.h"
#include "frame/render/render_desc.h"

class CXModel;

// The controls let a little of the field show through.
constexpr int c_iControlBlend = Blend::Opacity(13);

class CXTouchButton {
public:
    // The four action keys, the unit's mode toggle, the way back to the free camera, and a mecha's ejector seat.
    enum Kind { Key1, Key2, Key3, Key4, Toggle, Leave, Eject };

    CXTouchButton(Kind kind, PVRTVec2 position) : m_eKind(kind), m_vPos(position) {}

    void Move(CXModel& unit);
    void Draw() const;

private:
    bool IsKey() const { return m_eKind <= Key4; }
    bool IsTouched();
    void MoveCountdown(CXModel& unit);
    void OnPress(CXModel& unit);
    int GetMotion() const;

    Kind m_eKind;
    PVRTVec2 m_vPos;
    Button m_button;
    CountUpTimer m_countdown;  // From a press to its effect, or for the toggle to its next use.
    CountUpTimer m_spin;
    bool m_bPressed = false;
    bool m_bToggled = false;  // The unit's mode as last read.
    bool m_bHidden = false;
};
