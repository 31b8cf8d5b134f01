/*
 * Runs the options panel over whichever screen opened it. SetEnable reads the file into the shared
 * options record, the switches change that record, and OnButton writes it back once after a choice
 * acts. Leaving goes through Close, so the panel stays drawn while MoveClose counts down.
 */
#include "battle/ui/panels/option.h"

#include "battle/ui/panels/panel_layout.h"
#include "battle/ui/panels/pop_up.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/save/save_files.h"

namespace {

bool OffersMainMenu() {
    return !CXRenderEngine::IsView(ViewID::Title);
}

void Toggle(std::int32_t& option) {
    // Turns 0 into 1 and any other value into 0.
    option = !option;
    CXFileOptionSystems::SetDatas();
}

}  // namespace

void CXRenderOption::SetEnable(bool open) {
    m_bEnable = open;
    CXFileOptionSystems::Read();
}

void CXRenderOption::OnTranslate() {
    if (!m_bEnable) return MoveClose();
    // The main menu question opens above this panel, which stays visible but must not react to the
    // same touches.
    if (!CXRenderPopUp::Get().IsShown() && !CXRenderEngine::IsLeaving()) OnButton();
}

void CXRenderOption::OnButton() {
    CXFileOption& options = CXFileOptionSystems::Record();
    // Every choice that acts stores the switches, the empty place included.
    bool acted = false;
    if (IsChoiceFired(Music)) {
        Toggle(options.music);
        CXMusic::SetWave("cursor05");
        acted = true;
    }
    if (IsChoiceFired(Effects)) {
        Toggle(options.effects);
        // Tested after the toggle, so the click sounds when effects come on and not when they go
        // off.
        if (options.effects) CXMusic::SetWave("cursor05");
        acted = true;
    }
    if (IsChoiceFired(Vacant)) acted = true;
    if (OffersMainMenu() && IsChoiceFired(MainMenu)) {
        AskForMainMenu();
        CXMusic::SetWave("cursor05");
        acted = true;
    }
    if (acted) CXFileOptionSystems::Write();
    if (IsExitFired()) {
        Close();
        CXMusic::SetWave("cursor02");
    }
}

void CXRenderOption::OnRender2D() const {
    if (!IsShown()) return;
    const CXFileOption& options = CXFileOptionSystems::Record();
    CXRender2D::FillScreen({}, Fill::Dimmer);
    DrawWindow(OptionsWindow);
    // Frame 0 shows on and frame 1 off, hence the negation.
    DrawChoice(Music, PanelMotion::MusicSwitch, !options.music);
    DrawChoice(Effects, PanelMotion::EffectsSwitch, !options.effects);
    if (OffersMainMenu()) DrawChoice(MainMenu, PanelMotion::MainMenu, m_ChoiceButtons[MainMenu].IsArmed());
    DrawExits();
}
