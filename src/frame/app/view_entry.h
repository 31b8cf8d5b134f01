// Base of every screen: it loads in steps, fades in, runs, and fades out once another screen has been requested.
#pragma once

#include "frame/app/view_id.h"

// The answers of a screen's loader. Any other answer lets the tick advance and asks again.
constexpr int c_iLoadFinished = 1;
constexpr int c_iLoadNextStep = 2;

enum class ViewState { Loading, Running };

class CXViewEntry {
public:
    virtual ~CXViewEntry() = default;

    virtual void OnLoading();
    virtual void OnRunning();
    virtual void Initialize();
    virtual void Release();
    virtual void BeginScene2D() {}
    virtual void EndScene2D() { OnRenderStates(); }
    virtual void OnTranslate() {}
    virtual void OnRender2D() {}
    virtual void OnRenderStates();
    virtual int OnLoadTexture() { return c_iLoadFinished; }
    virtual void OnStates() { OnFades(1); }

    void ViewChange(ViewID target);
    // Both draw their black veil and answer true once the fade has ended. A speed of 0.5 takes half the frames.
    bool FadeIn(float speed);
    bool FadeOut(float speed);
    void IncCurTick() { ++m_iTick; }

    bool IsLeaving() const { return m_eNextView != ViewID::None; }

    int m_iTick = 0;
    ViewID m_eViewID = ViewID::None;  // Reads as the target once ViewChange has run.
    bool m_bChange = false;
    ViewState m_eState = ViewState::Loading;
    int m_iFadeOutStart = 0;
    ViewID m_eNextView = ViewID::None;
    bool m_bFadedIn = false;

protected:
    // Fades out towards the requested screen, if there is one and the screen may go yet, then fades in.
    void OnFades(float speed, bool mayLeave = true);

private:
    bool m_bLoaded = false;
};
