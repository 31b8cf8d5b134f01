// The model's tick: the order of its steps, its first-tick set-up and its timers.
#include "battle/objects/model/model.h"

#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/scenery/camera.h"
#include "frame/audio/music.h"
#include "frame/render/render_mode.h"
#include "frame/save/save_files.h"

namespace {

constexpr int c_iSpawnBlinkTicks = 5;
// A dead model whose death motion never ends starts to fade after this long.
constexpr int c_iLingerTicks = 200;

constexpr KindSet c_defenceUnits = {Through(Unit::Police, Unit::Defender), Through(Zombie::Doorman, Zombie::Juggernaut),
                                    Zombie::TurnedPolice, Zombie::BigJuggernaut, Zombie::Bulwark};
constexpr KindSet c_largeShadows = {Mech::MonsterTruck,
                                    Mech::HeavyTank,
                                    Hero::MartialMecha,
                                    Hero::SwordMecha,
                                    Hero::GunnerMecha,
                                    Hero::LaserMecha,
                                    Hero::GiantMecha,
                                    Zombie::Catapult,
                                    Zombie::Carrier,
                                    Zombie::Dozer,
                                    Zombie::Devourer,
                                    Through(Zombie::Strider, Zombie::SiegeWalker),
                                    Through(Zombie::Laserbot, Zombie::WarWalker)};
// These get both run flags in OnFirstTick whatever their group, and even while their motion is
// locked.
constexpr KindSet c_heavyRunners = c_heroMechas | KindSet{Hero::Cannon, Hero::Giant, Boss::ZeroTank};

struct StartHeight {
    KindSet kinds;
    float y;
};

// Smaller values are higher up, as y grows towards the ground.
constexpr StartHeight c_startHeights[] = {
    {{Mech::SkyCube, Mech::AngelCube, Zombie::TurnedCube}, 150},
    {{Mech::MotorCube}, 180},
    {{Hero::LaserMecha}, 190},
    {{Zombie::HugeSeeker, Zombie::Seeker}, 205},
    {{Zombie::Drone, Boss::ZeroTank}, 210},
    {{Hero::CannonMecha}, 215},
};

}  // namespace

// Loudness falls with the horizontal distance from the camera: 250 away gives 1, 500 gives 0.5,
// and from 1250 on it stays at 0.2, so distant sounds remain audible.
float SoundVolumeAt(float x) {
    if (!CXFileOptionSystems::Record().effects) return 0;
    const CXCamera* camera = CXRenderMode::Get().m_pCamera;
    if (!camera) return 1;
    // Right under the camera the volume would be infinite; closer than one unit it stays at its loudest.
    return std::max(250 / std::max(std::abs(camera->m_vPos.x - x), 1.0f), 0.2f);
}

// Runs one tick in a fixed order. Links to lost objects go first, before a later step can follow
// them, and the timers come last, after movement and attacks have used their values.
void CXModel::OnTransform() {
    OnSpawnBlink();
    DropLostLinks();
    if (IsDeActive()) {
        m_deactivationTimer.StartOrAdvance();
        if (m_deactivationTimer.Count() > c_iLingerTicks) StartFade();
    }
    Initialize();
    // The velocity does not carry over, so each tick's movement steps must set it again. The
    // previous position is stored after Initialize, so the start height set on the first tick does
    // not count as movement.
    m_vVel = {};
    m_vPrevPos = m_vPos;
    // A scene script skips everything below, including the timers, which stand still until it
    // ends.
    if (IsSceneScript()) return;

    MoveSkills();
    SetAttackTarget();
    AttackMove();
    OnInterfaceController();
    OnAttackCollide();
    OnAttack();
    CheckProc();
    OnReleaseTick();
    OnCheckTickProc();
}

void CXModel::OnSpawnBlink() {
    // Tick 5 itself must pass this test: ticks 0 to 4 draw additively and tick 5 restores the
    // normal blend. Tinted models keep their blend throughout.
    if (!m_bSpawnBlink || m_iTick > c_iSpawnBlinkTicks || m_desc.blendOverride == Blend::Tinted) return;
    m_desc.blendOverride = m_iTick < c_iSpawnBlinkTicks ? Blend::Additive : Blend::Normal;
}

void CXModel::DropLostLinks() {
    if (IsLost(m_pLeader)) m_pLeader = nullptr;
    // Goes through DropAttached because clearing the pointer alone would leave the grab timer
    // running and the model hidden.
    if (IsLost(m_pAttached)) DropAttached();
}

void CXModel::DropAttached() {
    m_pAttached = nullptr;
    m_grabTimer.Stop();
    // A model that outlives what swallowed it would otherwise stay hidden for good.
    m_bShown = true;
}

void CXModel::Initialize() {
    m_fSoundVolume = SoundVolumeAt(m_vPos.x);
    if (m_iTick == 0) OnFirstTick();
}

// Order matters here: the start height decides the movement layer, and a model that is airborne
// gets no home position.
void CXModel::OnFirstTick() {
    m_fBaseSpeed = m_fSpeed;
    m_savedBody = m_body;
    if (!m_bMotionLock && IsSideGroup(m_iGroup)) {
        CreateShadow();
        if (m_iGroup == Group::Player) m_bCanRun = true;
    }
    if (c_heavyRunners.Has(m_iCreateID)) m_bCanRun = m_bHeavyRun = true;

    for (const StartHeight& row : c_startHeights) {
        if (row.kinds.Has(m_iCreateID)) m_vPos.y = row.y;
    }
    // Comes after the table of heights, so the models raised there are marked as flying.
    if (m_vPos.y < c_fGroundY) m_eMovementLayer = MovementLayer::Flying;

    // A home that is already set is kept; the zero vector counts as not set.
    if (!IsAirborne() && m_vHome == PVRTVec3{}) {
        m_vHome = m_vPos;
        if (c_sleepers.Has(m_iCreateID)) {
            SetMotion(Motion::DownAlt);
        } else if (GetMotion() == Motion::Idle) {
            SetMotion(Motion::Idle);  // loads the frame count
        }
    }
    CreateLeaderFollower();
    CreateUpgradeAura();
}

void CXModel::CreateShadow() {
    const int enemyShadow = c_largeShadows.Has(m_iCreateID) ? Fx::LargeShadow : Fx::EnemyShadow;
    CXFx* shadow = Spawn<CXFx>(m_iGroup == Group::Player ? Fx::Shadow : enemyShadow, GroundPoint());
    shadow->Follow(this, m_vShadowOffset);
    // Pins the shadow to the ground, so it does not rise with a flying model.
    shadow->m_vFixedPosition.y = c_fGroundY;
    shadow->m_vScale = m_vShadowScale * m_vScale.x;
}

void CXModel::OnCheckTickProc() {
    m_hitTimer.Advance(20);
    m_downWaitTimer.Advance(40);
    m_shortTimer.Advance(5);
    m_aggroTimer.Advance(40);
    m_oneHitLatch.Advance(30);
    m_arcHoldTimer.Advance(50);
    for (CountUpTimer& timer : m_airAttackTimers) {
        // Advance reports the moment when the timer runs out, and that frees the latch for the
        // next air attack.
        if (timer.Advance(50)) m_bAirAttackLatch = false;
    }
    if (m_iCreateID == Hero::MartialMecha) OnTransformMecha();
    OnCheckTickAttack();
}

void CXModel::OnCheckTickAttack() {
    if (!IsHitting()) ++m_iAttackCounter;
}

// The effect plays the change in the mecha's place, and hands it back when it ends.
void CXModel::OnTransformMecha() {
    // The change happens once, on the ground, and strictly below 80 percent: with a maximum of
    // 1000 hit points, 800 is not enough and 799 is.
    if (m_bTransformed || IsAirborne() || IsZeroHP() || m_fHP >= m_fMaxHP * 0.8f) return;

    m_bTransformed = true;
    m_bShown = false;
    m_bMotionLock = true;
    // From the walking speed: a mecha that changes while it runs or is hasted would keep that boost for good, and
    // the run would then multiply it again.
    m_fSpeed = m_fBaseSpeed = m_fBaseSpeed * 1.5f;

    CXFx* change = Spawn<CXFx>(Fx::Transformation, GroundPoint());
    change->SetMirrored(IsMirrored());
    change->m_vScale = m_vScale;
    change->m_pLifeLink = this;
}

void CXModel::PlaySound(const char* name) const {
    CXMusic::SetWave(name, m_fSoundVolume);
}

bool CXModel::IsDefenseUnit() const {
    return c_defenceUnits.Has(m_iCreateID);
}

// Position within a group of three, from 0 to 2, counted from the first id of the model's own
// side. The fifth id of a side has offset 4 and so tier 1. Models outside the side groups get 0.
int CXModel::GetTier() const {
    if (!IsSideGroup(m_iGroup)) return 0;
    return (m_iCreateID - (m_iCreateID >= Zombie::First ? Zombie::First : Unit::First)) % 3;
}

bool CXModel::IsCameraFocus() const {
    return CXRenderMode::Get().m_pFocus == this;
}
