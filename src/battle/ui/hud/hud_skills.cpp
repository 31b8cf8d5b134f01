// The skill bar: a tap arms a charged skill, and the launch button sets it off.
#include "battle/names/sprite_ids.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_icons.h"
#include "battle/ui/hud/hud_layout.h"
#include "battle/ui/hud/hud_sheet.h"
#include "battle/ui/hud/skills.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/app/render_engine.h"
#include "frame/audio/music.h"
#include "frame/render/render_2d.h"
#include "frame/text/draw_font.h"

namespace {

constexpr int c_iRangeFadeStep = 2;
constexpr int c_iRangeFadeEnd = 14;

void DrawNuclearWarning() {
    CXRender2D::Draw(Sprite::Notice, 240, 65, {.stretch = {1.219f, 0.446f}, .blend = Blend::Opacity(9)});
    CXRender2D::Draw(Sprite::SkillFaces, 203, 65,
                     {.motion = Catalogue::Nuclear - Catalogue::FirstSkill,
                      .blend = Blend::Tinted,
                      .alpha = 250,
                      .colour = {1, 1, 0}});
    CDrawFont::String("^1.01.00.0WARNING!|^1.01.01.0All damaged", 229, 48, Align::Left, 60);
}

}  // namespace

// A skill whose strike is still on the field shows its cooling face and skips CoolDown, so its
// charge stands still until the strike is gone.
void CXRenderUIinGame::MoveIconEquipSkillListCoolingTime() {
    for (const auto& icon : GetIcons(EquipList::Skills)) {
        if (!icon->IsUsable()) continue;
        if (IsSkillStillStriking(icon->m_iCreateID)) {
            icon->m_iColumn = FaceFrame::Cooling;
        } else {
            CoolDown(*icon);
        }
    }
}

void CXRenderUIinGame::OnButtonEquipSkillList() {
    if (!m_SkillBar.Update(HudLayout::SkillBar, HudLayout::SkillBar).fired) return;
    CXMusic::SetWave("cursor11");

    const PVRTVec2 release = CXSystemDevice::Get().FindTouch(Touch::Ended)->position;
    for (const auto& icon : GetIcons(EquipList::Skills)) {
        if (!icon->IsUsable() || !icon->IsCharged() || !IsIconAt(*icon, HudLayout::SkillIconSize, release)) continue;
        // Read before the cancel below, which zeroes m_iSkillArmed. A tap on the armed skill
        // therefore only disarms it, while a tap on another charged skill switches to that one.
        const bool wasArmed = m_iSkillArmed == icon->m_iCreateID;
        OnButtonLaunchSkillCancel();
        if (!wasArmed) OnCreateEquipSkills(*icon);
        return;
    }
}

void CXRenderUIinGame::OnCreateEquipSkills(const CXEquipIcon& icon) {
    // Runs after OnButtonLaunchSkillCancel, so the marks of an earlier skill are already being
    // removed when the new ones are made.
    OnCloseBlendBuildings();
    m_bShowRange = true;
    m_iSkillArmed = icon.m_iCreateID;
    CreateSkillMarkers(m_iSkillArmed);
}

void CXRenderUIinGame::OnButtonLaunchSkill() {
    if (m_iSkillRange == 0) return m_LaunchButton.Disarm();
    if (!m_LaunchButton.Update(HudLayout::LaunchButton).fired) return;
    CXMusic::SetWave("cursor11");
    // The button still answers while the backdrop fades out. By then the cancel has zeroed
    // m_iSkillArmed, so a late tap has nothing to launch.
    if (m_iSkillArmed == 0) return;

    // The launch and the emptied charge both need m_iSkillArmed, so they come before the cancel
    // that clears it.
    LaunchSkill(m_iSkillArmed);
    for (const auto& icon : GetIcons(EquipList::Skills)) {
        if (icon->m_iCreateID == m_iSkillArmed) icon->m_iCharge = 0;
    }
    OnButtonLaunchSkillCancel();
}

void CXRenderUIinGame::OnButtonLaunchSkillCancel() {
    // m_iSkillRange is left alone here; CheckProc lowers it step by step, which gives the
    // fade-out.
    m_bShowRange = false;
    m_iSkillArmed = 0;
    RemoveSkillMarkers();
}

void CXRenderUIinGame::CheckProc() {
    // Goes 0, 2, 4 up to 14 in seven calls while a skill is armed, and back down the same way
    // after it.
    m_iSkillRange =
        std::clamp(m_iSkillRange + (m_bShowRange ? c_iRangeFadeStep : -c_iRangeFadeStep), 0, c_iRangeFadeEnd);
}

void CXRenderUIinGame::DrawUISkillBKG() const {
    if (m_iSkillRange == 0) return;
    CXRender2D::Draw(Sprite::SkillShoot, c_fScreenCentreX, c_fScreenCentreY,
                     {.stretch = {1.2f, 1}, .blend = Blend::Opacity(m_iSkillRange)});
    // The frame changes every 8 ticks, so a full blink takes 16. During the fade-out it holds
    // frame 1.
    const int blink = m_bShowRange ? CXRenderEngine::GetView()->m_iTick / 8 % 2 : 1;
    CXRender2D::Draw(Sprite::GameUI, 240, 255, {.motion = HudMotion::LaunchButton, .frame = blink});
    if (IsNuclearSkill(m_iSkillArmed)) DrawNuclearWarning();
}

void CXRenderUIinGame::DrawButtonEquipSkillList() const {
    int slot = 0;
    for (const auto& icon : GetIcons(EquipList::Skills)) {
        DrawIconButton(*icon, HudLayout::SkillButtonCorner(slot++), 0.875f, icon->m_iCreateID == m_iSkillArmed);
    }
}

void CXRenderUIinGame::DrawIconEquipSkillList() {
    int slot = 0;
    for (const auto& icon : GetIcons(EquipList::Skills)) {
        // The slot advances for hidden icons too, which keeps each shade over the button that
        // DrawButtonEquipSkillList draws for the same icon.
        if (icon->IsShown()) icon->OnRender2D();
        DrawCoolingShade(*icon, HudLayout::SkillButtonCorner(slot++) + PVRTVec2{2, 1}, {29, 30}, Blend::Opacity(9));
    }
}
