/*
 * Drives a screen through its life, one step a frame. OnLoading repeats until the loader reports
 * that it has finished; OnRunning then draws the scene, handles fades and touches, and advances
 * the tick. Both fades are worked out from that tick. A request in m_eNextView starts the
 * fade-out, whose end leads to ViewChange, and that only marks the change for the main scene to
 * carry out.
 */
#include "frame/app/view_entry.h"

#include "frame/app/random.h"
#include "frame/app/view_factory.h"
#include "frame/audio/music.h"
#include "frame/input/system_device.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"
#include "frame/sprite/sprite_store.h"
#include "frame/text/draw_font.h"
#include "host/host.h"

namespace {

constexpr int c_iDarkestVeil = Blend::Opacity(14);

// A speed of 0.5 turns 3 ticks into 6 levels of veil; a speed of zero or less counts as 1.
float FadeProgress(int ticks, float speed) {
    return static_cast<float>(ticks) / (speed > 0 ? speed : 1);
}

}  // namespace

void CXViewEntry::Initialize() {
    CDrawFont::ResetLoading();
    SeedRandom(host::CalendarTime());
    CVxSprite::Create();
    CreateSharedPanels();
    CXMusic::Create();
}

void CXViewEntry::Release() {
    CVxSprite::Destroy();
    DestroySharedPanels();
    CXMusic::Destroy();
}

void CXViewEntry::OnLoading() {
    if (m_eViewID == ViewID::Battle || m_eViewID == ViewID::Shop) CDrawFont::Loading();

    if (m_iTick == 0) {
        if (CXFileOptionSystems::Find()) CXFileOptionSystems::Read();
        IncCurTick();
    } else if (!m_bLoaded) {
        const int answer = OnLoadTexture();
        m_bLoaded = answer == c_iLoadFinished;
        // c_iLoadNextStep keeps the tick, so the loader is called again on the next frame with the
        // same one.
        if (answer != c_iLoadNextStep) IncCurTick();
    } else {
        m_eState = ViewState::Running;
        // The fade-in counts from tick 0, so the ticks spent on loading must not carry over.
        m_iTick = 0;
        m_iFadeOutStart = 0;
        // A screen requested during loading is dropped here.
        m_eNextView = ViewID::None;
    }
}

void CXViewEntry::OnRunning() {
    OnTranslate();
    BeginScene2D();
    OnRender2D();
    EndScene2D();
    IncCurTick();
    if (CXSystemDevice* device = CXSystemDevice::Find()) device->CheckUIRotationLandsacpe();
}

void CXViewEntry::OnRenderStates() {
    OnStates();
    CXSystemDevice::Get().OnTouch();
}

void CXViewEntry::OnFades(float speed, bool mayLeave) {
    if (IsLeaving() && mayLeave && FadeOut(speed)) ViewChange(m_eNextView);
    if (FadeIn(speed)) m_bFadedIn = true;
}

void CXViewEntry::ViewChange(ViewID target) {
    // Must come before the id is overwritten, or the target would be remembered as the screen just
    // left.
    RememberLeftView(m_eViewID);
    m_eViewID = target;
    // The screen is still running its own code here, so it is replaced at the start of a later
    // draw.
    m_bChange = true;
}

bool CXViewEntry::FadeIn(float speed) {
    const int level = static_cast<int>(c_iDarkestVeil - FadeProgress(m_iTick, speed));
    if (level < Blend::Clear) return true;

    CXRender2D::FillScreen({}, level);
    return false;
}

bool CXViewEntry::FadeOut(float speed) {
    // 0 stands for not started, so a request on tick 0 counts from tick 1.
    if (m_iFadeOutStart == 0) m_iFadeOutStart = m_iTick;

    const int level = static_cast<int>(FadeProgress(m_iTick - m_iFadeOutStart, speed) + Blend::Clear);
    CXRender2D::FillScreen({}, std::min(level, c_iDarkestVeil));
    if (level >= c_iDarkestVeil) return true;

    // The sound does not fade with the picture: it holds the player's settings until the screen goes.
    CXFileOptionSystems::SetDatas();
    return false;
}
