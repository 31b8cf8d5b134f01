// The motion state machine: which way a model faces, and which motion follows the one that has just ended.
#include "battle/objects/model/model_support.h"
#include "battle/objects/scenery/camera.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"

namespace {

constexpr float c_fLeastStep = 0.25f;  // a smaller move counts as standing still
constexpr int c_iTicksBeforeRun = 40;
constexpr int c_iBloaterFuse = 125;

constexpr KindSet c_comboBosses = {Through(Boss::Brawler, Boss::DrZero), Boss::BrawlerVeteran};
constexpr KindSet c_firstComboHeroes = c_heroes | KindSet{Hero::SwordMecha, Hero::GunnerMecha};
constexpr KindSet c_secondComboHeroes = c_firstComboHeroes | KindSet{Hero::CannonMecha, Hero::LaserMecha};
constexpr KindSet c_thirdComboHeroes = c_heroes | KindSet{Hero::CannonMecha};
// Hero::Cannon is missing because OnComboMotion takes it from Combo3A to Combo3C itself. It
// rejoins the table at Combo3C.
constexpr KindSet c_lateThirdCombo =
    c_comboBosses | KindSet{Hero::Martial, Hero::CannonMecha, Hero::Sword, Hero::Gunner, Hero::Laser, Hero::Giant};

// Kinds that a row does not name return to idle.
struct ComboStep {
    int motion;
    int next;
    // These kinds go on without a roll. A kind in the other set gets an even chance, and when that
    // fails the search continues with later rows for the same motion.
    KindSet always;
    KindSet halfTheTime;
};

// clang-format off
constexpr ComboStep c_comboSteps[] = {
    {.motion = Motion::Attack1, .next = Motion::Combo1A, .halfTheTime = c_firstComboHeroes | c_comboBosses},
    {.motion = Motion::Combo1A, .next = Motion::Combo1B, .always = c_firstComboHeroes | c_comboBosses,
     .halfTheTime = {Hero::MartialMecha}},
    {.motion = Motion::Combo1B, .next = Motion::Combo1C, .always = c_firstComboHeroes | c_comboBosses},
    {.motion = Motion::Combo1C, .next = Motion::Finisher1, .always = c_comboBosses, .halfTheTime = c_firstComboHeroes},

    {.motion = Motion::Attack2, .next = Motion::Combo2A, .halfTheTime = c_secondComboHeroes | c_comboBosses},
    {.motion = Motion::Combo2A, .next = Motion::Combo2B, .always = c_secondComboHeroes | c_comboBosses},
    {.motion = Motion::Combo2B, .next = Motion::Combo2C, .always = c_secondComboHeroes | c_comboBosses},
    {.motion = Motion::Combo2C, .next = Motion::Finisher2, .always = c_comboBosses, .halfTheTime = c_secondComboHeroes},

    {.motion = Motion::Attack3, .next = Motion::Combo3A,
     .halfTheTime = c_thirdComboHeroes | KindSet{Through(Boss::Brawler, Boss::Crusher), Boss::ZeroTank, Boss::BrawlerVeteran}},
    {.motion = Motion::Combo3A, .next = Motion::Combo3B, .always = c_lateThirdCombo},
    {.motion = Motion::Combo3B, .next = Motion::Combo3C, .always = c_lateThirdCombo},
    {.motion = Motion::Combo3C, .next = Motion::Finisher3,
     .always = c_comboBosses | KindSet{Hero::Cannon, Hero::CannonMecha, Hero::Gunner},
     .halfTheTime = {Hero::Martial, Hero::Sword, Hero::Laser, Hero::Giant}},

    {.motion = Motion::Super1, .next = Motion::Super2, .always = c_superUsers},
    {.motion = Motion::Super2, .next = Motion::Super3, .always = c_superUsers},
    {.motion = Motion::Super3, .next = Motion::Super4, .always = c_superUsers},

    {.motion = Motion::Attack2, .next = Motion::Run, .always = c_flyingMechanics},
};
// clang-format on

// A blow that sweeps the whole depth of the field does so through a larger body radius.
struct BodySwell {
    int createID;
    int motion;
    float radius;
    // Frames count from 0, so -1 matches none and the row never shakes the camera.
    int shakeFrame = -1;
};

constexpr BodySwell c_bodySwells[] = {
    {Hero::Martial, Motion::Finisher3, 100}, {Hero::Cannon, Motion::Finisher3, 200},
    {Hero::Cannon, Motion::Super3, 200},     {Hero::Laser, Motion::Super4, 150},
    {Hero::Giant, Motion::Super4, 200, 0},   {Boss::DrZero, Motion::Super4, 200, 2},
};

constexpr KindSet c_heavyFallers =
    c_heroes | c_heroMechas | KindSet{Unit::CyborgNinja,       Unit::Poseidon,
                                      Zombie::Bloater,         Through(Boss::Brawler, Boss::DrZero),
                                      Boss::GunslingerVeteran, Boss::BrawlerVeteran};

// Rows may share a motion: Attack2 leads into the second combo for some kinds and back to Run for
// flying mechanics. Boss::DrZero leaving Attack1 has an even chance of Combo1A. Once there, its
// rows always continue, up to Finisher1.
int NextComboMotion(int createID, int motion) {
    for (const ComboStep& step : c_comboSteps) {
        if (step.motion != motion) continue;
        if (step.always.Has(createID) || (step.halfTheTime.Has(createID) && Chance(50))) return step.next;
    }
    return Motion::Idle;
}

// Buildings are left standing: their sheets have no fall, an obstacle would lie in it unseen for good, and the
// others would start their own motion over each time.
void KnockDownAllEnemies() {
    for (CXModel* enemy : CXObjManager::Models(Group::Enemy)) {
        if (!enemy->IsUnit() || enemy->IsZeroHP() || enemy->GetMotion() == Motion::Down) continue;
        enemy->SetMotion(Motion::Down);
    }
}

bool FollowsPatrol(const CXModel& model) {
    return model.m_actionScript && model.m_actionScript->HasScript();
}

// Hounds run along their patrol and drop to a walk once engaged. Without a script they walk.
int HoundGait(const CXModel& hound) {
    return FollowsPatrol(hound) && hound.m_actionScript->action != ScriptAction::Engaged ? Motion::Run : Motion::Walk;
}

// A model that its script is moving looks where it goes, not at its target.
bool IsSteeredByScript(const CXModel& model) {
    if (!model.m_actionScript) return false;
    const ScriptAction action = model.m_actionScript->action;
    return action == ScriptAction::WalkToPoint || action == ScriptAction::Move || action == ScriptAction::MoveUntil;
}

}  // namespace

// The facing is settled first, then running, then the one handler that fits the current motion. A
// handler may change the motion, so the ranges are an else-if chain and only one acts per tick.
void CXModel::OnAnimation() {
    CXObj::OnAnimation();
    if (!m_bAnimated) return;

    OnFacing();
    // The distance actually covered is used, not the speed, so a blocked model counts as standing
    // still. Outside the basic motions it is taken as zero.
    const float moved = IsBasic() ? (m_vPrevPos - m_vPos).Length() : 0;
    if (m_bCanRun) OnRunning(moved);

    if (GetMotion() == Motion::Idle) {
        OnIdleMotion(moved);
    } else if (IsMoving()) {
        OnMovingMotion(moved);
    } else if (IsMotionIn(Motion::Attack1, Motion::Super6)) {
        OnComboMotion();
    } else if (IsMotionIn(Motion::AirAttack1, Motion::AirAttack6)) {
        OnJumpMotion();
    } else if (IsMotionIn(Motion::Hurt, Motion::HurtHeavy)) {
        OnHurtMotion();
    } else if (IsDown()) {
        OnDownMotion();
    } else if (HoldIfEnded() && !IsAirborne()) {
        SetMotion(Motion::Idle);
    }
    // Motions that HoldIfEnded has parked on their last frame are not affected. The others start
    // over here, which is what makes them loop.
    if (m_desc.frame >= m_iFrameCount) m_desc.frame = 0;
}

// With 8 frames, frame 8 becomes 7 and the result is true. The lower bound keeps an empty sheet at
// frame 0.
bool CXModel::HoldIfEnded() {
    if (m_desc.frame < m_iFrameCount) return false;
    m_desc.frame = std::max(m_iFrameCount - 1, 0);
    return true;
}

// The pull is positive when the goal lies ahead. A target 40 behind gives -40 and turns the model,
// while one within 0.3 does not, so a model standing on its target does not flip to and fro. The
// camera's focus is left out because OnMovingMotion turns it by its velocity.
void CXModel::OnFacing() {
    const bool free = IsBasic() || (IsAttackBasic() && GetFrame() == 0);
    if (free && !m_turnCooldown.IsRunning() && !IsCameraFocus()) {
        const bool watchesTarget = m_pTarget && !IsSteeredByScript(*this);
        const float pull = watchesTarget ? m_pTarget->m_vPos.x - m_vPos.x : m_vVel.x;
        if (pull * FacingSign() < (watchesTarget ? -0.3f : 0.0f)) {
            SetMirrored(!IsMirrored());
            m_turnCooldown.Start();
        }
    }
    // The cooldown advances even on ticks when turning is not allowed, so it cannot get stuck.
    m_turnCooldown.Advance(5);
}

void CXModel::OnRunning(float moved) {
    // A flying mechanic's run is its stance on the ground, where it cannot move: taken in flight it would stall.
    const bool mayRun = GetMotion() == Motion::Walk && !c_flyingMechanics.Has(m_iCreateID);
    if (!mayRun) m_iMovingTicks = 0;

    if (m_hasteTimer.IsRunning()) {
        if (mayRun) SetMotion(Motion::Run);
        // Returning here leaves the speed untouched for as long as the haste lasts, where the
        // lines below would reset it from the base speed.
        return;
    }
    // A base speed of 2 gives 3.6, or 5 for a heavy runner. On the tick that starts a run this
    // line has already been passed, so the faster speed is set on the next call.
    if (GetMotion() == Motion::Run) m_fSpeed = m_fBaseSpeed * (m_bHeavyRun ? 2.5f : 1.8f);
    if (GetMotion() == Motion::Walk) m_fSpeed = m_fBaseSpeed;

    // The count goes up only on ticks with real movement, and the run starts on the 41st. A short
    // stop while still walking does not clear it.
    if (mayRun && moved > c_fLeastStep && ++m_iMovingTicks > c_iTicksBeforeRun) {
        m_iMovingTicks = 0;
        SetMotion(Motion::Run);
        Spawn(Fx::RunDust, GroundPoint() + PVRTVec3{0, 0, -0.1f})->SetMirrored(IsMirrored());
        PlaySound(m_bHeavyRun ? "boom05" : "punch01");
    }
}

void CXModel::OnIdleMotion(float moved) {
    // A swelling blow that was interrupted never reaches the restore in OnComboMotion, so idle
    // puts the body right.
    if (GetFrame() == 0) RestoreBody();
    if (moved < c_fLeastStep) return;

    if (c_hounds.Has(m_iCreateID)) {
        // Hounds choose their gait at once, while other kinds wait until idle has left its first
        // frame.
        SetMotion(HoundGait(*this));
    } else if (GetFrame() > 0) {
        SetMotion(Motion::Walk);
    }
}

void CXModel::OnMovingMotion(float moved) {
    if (moved < c_fLeastStep) {
        // Waiting for the second half of the sheet keeps a brief halt from breaking the stride:
        // with 8 frames, idle comes from frame 5 on. A flying mechanic stands still in its run on
        // purpose.
        if (GetFrame() > m_iFrameCount / 2 && !c_flyingMechanics.Has(m_iCreateID)) SetMotion(Motion::Idle);
    } else if (c_hounds.Has(m_iCreateID) && FollowsPatrol(*this)) {
        SetMotion(HoundGait(*this));
    }
    if (GetFrame() == 0 && std::abs(m_vVel.x) >= c_fLeastStep && IsCameraFocus()) SetMirrored(m_vVel.x < 0);
}

// The body is swollen before anything else because the steps below may replace the motion it
// depends on.
void CXModel::OnComboMotion() {
    SwellBody();

    // The cannon hero's third combo is one great leap, whose stages change in mid-air.
    if (m_iCreateID == Hero::Cannon && GetMotion() == Motion::Combo3A && m_vVel.y > 0)
        return SetMotion(Motion::Combo3B);
    // Combo3B lasts only until the next call here. In the Ferrondo scene that moment also takes
    // the hero off the field and stops the scene waiting for a tap.
    if (m_iCreateID == Hero::Cannon && GetMotion() == Motion::Combo3B) {
        if (CXRenderUIScript::IsPlaying(Tutorial::SceneFerrondo)) {
            SendDestroy();
            CXRenderUIScript::Get().m_bWaitTap = false;
        }
        return SetMotion(Motion::Combo3C);
    }
    if (m_iCreateID == Hero::Martial && GetMotion() == Motion::Super1 &&
        CXRenderUIScript::IsPlaying(Tutorial::SceneKorvath)) {
        CXRenderUIScript::Get().m_vFocus.y = 140;
    }

    // Nothing follows until the sheet has run out and the model is on the ground, so a blow ending
    // in the air holds its last frame.
    if (!HoldIfEnded() || IsAirborne()) return;
    // The clinger stays on this last frame for as long as it has something attached.
    if (m_iCreateID == Zombie::Clinger && GetMotion() == Motion::Attack2 && m_pAttached) return;

    // The motion is kept because SetMotion replaces it, and OnSceneBlow needs the one that ended.
    const int ended = GetMotion();
    RestoreBody();
    SetMotion(NextComboMotion(m_iCreateID, ended));
    if (CXRenderUIScript::IsActive()) OnSceneBlow(ended);
}

// In the scripted scenes a hero's last blow fells the horde and moves the story on.
void CXModel::OnSceneBlow(int endedMotion) {
    // This runs after the follow-up motion has been set, so a motion chosen here wins. The cannon
    // hero's Super4 leads into the leap of Combo3A that way.
    CXRenderUIScript& scene = CXRenderUIScript::Get();
    const auto ended = [&](int createID, int motion) { return m_iCreateID == createID && endedMotion == motion; };

    if (ended(Hero::Martial, Motion::Super4)) scene.m_bWaitTap = false;

    if (scene.m_iTutorial == Tutorial::SceneKorvath) {
        if (ended(Hero::Sword, Motion::Finisher3) || ended(Hero::Martial, Motion::Super4)) KnockDownAllEnemies();
        if (ended(Hero::Martial, Motion::Super4)) scene.m_vFocus.y = c_fGroundY;
    } else if (scene.m_iTutorial == Tutorial::SceneFerrondo) {
        if (ended(Hero::Cannon, Motion::Super3)) KnockDownAllEnemies();
        if (ended(Hero::Cannon, Motion::Super4)) {
            SetMotion(Motion::Combo3A);
            scene.m_vFocus.x = 0;
            scene.m_vFocus.y = 30;
        }
    }
}

void CXModel::SwellBody() {
    for (const BodySwell& swell : c_bodySwells) {
        if (swell.createID != m_iCreateID || swell.motion != GetMotion()) continue;
        m_body.radius = swell.radius;
        // False means that a restore is owed. Only the radius changes, and the normal body comes
        // back from m_savedBody.
        m_bBodyRestore = false;
        // The shake is asked for on each tick that shows this frame, not just the first.
        if (GetFrame() == swell.shakeFrame) CXRenderMode::Get().m_pCamera->SetCrash();
    }
}

void CXModel::RestoreBody() {
    if (m_bBodyRestore) return;
    m_body = m_savedBody;
    m_bBodyRestore = true;
}

void CXModel::OnJumpMotion() {
    HoldIfEnded();
    // A flying mechanic's jump is its climb back up, and OnFlyerCycle ends it at the home height.
    // The landing test below would cut it short.
    if (IsJumping() && c_flyingMechanics.Has(m_iCreateID)) return;

    if (!IsAirborne()) {
        // A jump lands in the rising motion, an air attack goes straight to idle.
        SetMotion(IsJumping() ? Motion::Rise : Motion::Idle);
    } else if (GetMotion() == Motion::Jump && m_vVel.y > 0) {
        SetMotion(Motion::Fall);
    }
}

void CXModel::OnHurtMotion() {
    // Death is checked before the end of the sheet, so a dead model starts to fall without
    // finishing its flinch.
    if (IsZeroHP()) {
        SetMotion(GetDeathMotion());
        if (m_iCreateID == Zombie::Bloater && m_iBombCountdown == 0) {
            // The fuse starts with the fall, and the test for zero keeps it from being lit again.
            // The body takes no damage while it burns.
            m_iBombCountdown = c_iBloaterFuse;
            m_bNoDamage = true;
        }
        return;
    }
    if (m_iCreateID == Hero::Laser && GetMotion() == Motion::Hurt && m_iHurtMotion == Motion::Hurt && !IsAirborne() &&
        Chance(50)) {
        // Storing the alternative makes the condition above fail from now on, so one flinch
        // changes over at most once.
        m_iHurtMotion = Motion::HurtAlt;
        SetMotion(m_iHurtMotion);
    }
    if (!HoldIfEnded() || IsAirborne() || m_vVel != PVRTVec3{}) return;
    // A flying mechanic below its home height goes back to Run, its stance on the ground. Idle
    // would belong to the air.
    SetMotion(c_flyingMechanics.Has(m_iCreateID) && m_vPos.y > m_vHome.y ? Motion::Run : Motion::Idle);
}

// HurtAlt shows that FlinchMotion found the flyer on the ground, so it gets the matching fall. The
// heavy fallers are tested first and win.
int CXModel::GetDeathMotion() const {
    if (c_heavyFallers.Has(m_iCreateID)) return Motion::DownHeavy;
    return c_flyingMechanics.Has(m_iCreateID) && GetMotion() == Motion::HurtAlt ? Motion::DownAlt : Motion::Down;
}

void CXModel::OnDownMotion() {
    // A sheet with a single frame has nothing to wait for and goes on at once.
    if (!HoldIfEnded() && m_iFrameCount != 1) return;
    if (EjectMecha()) return SendDestroy();

    // At rest means landed, with the wait over and no speed left. A living model gets up only
    // then.
    const bool atRest = !IsAirborne() && !m_downWaitTimer.IsRunning() && m_vVel == PVRTVec3{};
    if (IsDeActive()) {
        // A lit fuse keeps the body on the field, or it would fade before it could go off.
        if ((IsAirborne() || atRest) && m_iBombCountdown == 0) StartFade();
    } else if (atRest) {
        // A sleeper in DownAlt was only lying down, so it skips the rising motion.
        SetMotion(c_sleepers.Has(m_iCreateID) && GetMotion() == Motion::DownAlt ? Motion::Idle : Motion::Rise);
    }
}

// Being on the ground is read from the motion, not from the height, so a new ground motion for
// flyers must be added here.
bool CXModel::IsGroundedFlyer() const {
    const int motion = GetMotion();
    return c_flyingMechanics.Has(m_iCreateID) && (motion == Motion::Run || motion == Motion::Attack2 ||
                                                  motion == Motion::HurtAlt || motion == Motion::DownAlt);
}

// The usual motion is ignored for flying mechanics. Their flinch records whether they were on the
// ground, and GetDeathMotion reads that later.
int CXModel::FlinchMotion(int usual) const {
    if (!c_flyingMechanics.Has(m_iCreateID)) return usual;
    return IsGroundedFlyer() ? Motion::HurtAlt : Motion::Hurt;
}
