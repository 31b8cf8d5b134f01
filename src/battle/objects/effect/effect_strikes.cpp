// The skills that come from the air: the nuclear strike, the bomber and the helicopters.
#include "battle/names/create_ids.h"
#include "battle/names/groups.h"
#include "battle/objects/effect/effect_steps.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/game_manager.h"
#include "frame/audio/music.h"

namespace {

struct Warhead {
    float power;
    float extraDamagePercent;
};

// Indexed by create ID minus Nuclear1, so the rows must keep the order of the three skills and
// their IDs must be consecutive: Nuclear2 gives a power of 10 and 40 percent.
constexpr Warhead c_Warheads[] = {{5, 25}, {10, 40}, {20, 60}};

constexpr int c_iFlyingMotion = 0;
constexpr int c_iHoveringMotion = 1;

// A negative fall speed makes the missile climb.
CXFx& LaunchMissile(PVRTVec3 position, float fallSpeed) {
    CXFx& missile = *Spawn<CXFx>(Fx::Missile, position);
    missile.m_vVel = {0, fallSpeed, 0};
    return missile;
}

void SpawnNuclearBlast(const CXFx& missile, int group, float depthOffset) {
    auto* blast = SpawnInGroup<CXShoot>(Shot::NuclearBlast, group, missile.GroundPoint() + PVRTVec3{0, 0, depthOffset});
    // The missile only carries these values; the blast is what deals them.
    blast->SetPower(missile.m_fAttackPower);
    blast->m_fExtraDamagePercent = missile.m_fExtraDamagePercent;
}

void Detonate(CXFx& missile) {
    missile.SendDestroy();
    CXMusic::SetWave("boom03");
    // The missile goes off in the air, but the cloud and the blasts belong on the ground below it.
    Spawn(Fx::NuclearCloud, missile.GroundPoint())->m_vScale = FlatScale(1);
    // One blast for each side: the bomb spares nobody.
    SpawnNuclearBlast(missile, Group::PlayerShot, -2);
    SpawnNuclearBlast(missile, Group::EnemyShot, 2);
}

void Strafe(const CXFx& helicopter) {
    const PVRTVec3 muzzle = helicopter.Ahead({30 * helicopter.m_vScale.x, 0, -0.1f});
    // Two bullets leave the same muzzle and part in depth: at a sweep of 40 their z speeds are 30
    // and 50.
    for (const float spread : {-10.0f, 10.0f}) {
        CXShoot* bullet = Spawn<CXShoot>(Shot::HiddenBullet, muzzle);
        bullet->m_vVel = {helicopter.m_vSweep.x, 30, helicopter.m_vSweep.z + spread};
        bullet->m_fAttackPower = helicopter.m_iCreateID == Fx::Gunship ? 3 : 1.5f;
        bullet->m_fHP = bullet->m_fMaxHP = 1;
    }
}

void FireMissile(const CXFx& gunship) {
    const float x = RandomAround(10);
    const float y = static_cast<float>(Random(20));
    const float z = RandomAround(static_cast<int>(gunship.m_body.radius));
    CXShoot* missile = Spawn<CXShoot>(Shot::SwirlMissile, gunship.Ahead({10, 0, 0}) + PVRTVec3{x, y, z});
    // The facing sign goes into both the speed and the steering, so a mirrored gunship fires a
    // mirrored path.
    missile->m_vVel = {15 * gunship.FacingSign(), 2, RandomAround(10)};
    missile->m_vScale = {1, 0.8f, 1};
    missile->m_fSteeringSign = gunship.FacingSign();
    missile->m_vSteeringAngles.x = 270;
    missile->m_fAttackPower = 3;
    missile->m_fHP = missile->m_fMaxHP = 1;
}

// The gun sweeps back and forth in depth, and aims further ahead with every turn.
void Hover(CXFx& helicopter) {
    PVRTVec3& aim = helicopter.m_vSweep;
    float& direction = helicopter.m_fKeptValue;
    // A zero aim means that hovering hasn't begun. Its x starts at 30 and only grows, so this runs
    // once.
    if (aim == PVRTVec3{}) {
        aim = {30, 0, 50};
        helicopter.m_iPhase = helicopter.m_iTick;
    }
    helicopter.m_vVel.y = 0;
    helicopter.SetMotion(c_iHoveringMotion);

    // From 50 the aim steps by 10 in each tick to -60, where the direction flips and x grows by
    // 20, and then back up to 60.
    aim.z -= 10 * direction;
    if (std::abs(aim.z) > 50) {
        direction = -direction;
        aim.x += 20;
    }
    // Holds at 40, 0 and -40, so the helicopter fires three times in each sweep.
    if (static_cast<int>(aim.z) % 40 == 0) Strafe(helicopter);
    if (helicopter.m_iCreateID == Fx::Gunship && helicopter.m_iTick < 50 && IsTickOf(helicopter, 2)) {
        FireMissile(helicopter);
    }
}

void FlyOff(CXFx& helicopter) {
    // Called from tick 100 on, where the angle is 180 and the flight is level at 15. It turns
    // upwards until tick 127, when the cap of 260 leaves about 2.6 forwards and 14.8 up.
    const auto angle = static_cast<float>(std::min(3 * helicopter.m_iTick - 120, 260));
    helicopter.m_vVel.x = -15 * CosDegrees(angle);
    helicopter.m_vVel.y = 15 * SinDegrees(angle);
    helicopter.SetMotion(c_iFlyingMotion);
    if (helicopter.m_vPos.y < -100) helicopter.SendDestroy();
}

}  // namespace

// The target blinks while one missile leaves the base and another falls from the sky.
void StepNuclearStrike(CXFx& target) {
    target.m_desc.blendOverride = IsTickOf(target, 2) ? 14 : Blend::Normal;

    if (target.m_iTick == 10) {
        if (const CXObj* base = CXGameManager::Get().GetBase(Side::Player)) {
            // This missile is only for show: it is given no power, and StepMissile removes it
            // above the screen before it could go off. Without a player base it is left out and
            // the strike goes on.
            LaunchMissile(base->m_vPos + PVRTVec3{-15, -100, 0.5f}, -5);
        }
    } else if (target.m_iTick == 100) {
        target.SendDestroy();
        const Warhead& warhead = c_Warheads[target.m_iCreateID - Skill::Nuclear1];
        // Falls from -20 at 5 a tick, so it needs about 40 ticks to reach the height at which
        // StepMissile sets it off.
        CXFx& missile = LaunchMissile({target.m_vPos.x, -20, target.m_vPos.z}, 5);
        missile.m_fAttackPower = warhead.power;
        missile.m_fExtraDamagePercent = warhead.extraDamagePercent;
    }
}

void StepMissile(CXFx& missile) {
    CastShadow(missile, Fx::Shadow);
    PointAlongFlight(missile);
    if (IsTickOf(missile, 2)) {
        // The trail lies against the flight: 15 above a missile that falls at 5, 15 below one that
        // climbs at 5.
        const PVRTVec3 exhaust = {RandomAround(5), -3 * missile.m_vVel.y, -0.1f};
        Spawn(Fx::Puff, missile.m_vPos + exhaust)->m_vScale = FlatScale(0.6f);
    }
    // Climbing missiles end here without a blast; falling ones go off below 180.
    if (missile.m_vPos.y < -200) missile.SendDestroy();
    if (missile.m_vPos.y > 180) Detonate(missile);
}

void StepBomber(CXFx& bomber) {
    bomber.m_vVel.x = 15;
    // Three salvos of three bombs. They are ordinary missiles, so StepMissile steps them and each
    // blast hits both sides.
    if (bomber.m_iTick == 15 || bomber.m_iTick == 30 || bomber.m_iTick == 45) {
        for (int i = 0; i < 3; ++i) {
            const float x = RandomAround(80);
            const float y = 10 + RandomAround(15);
            LaunchMissile(bomber.m_vPos + PVRTVec3{x, y, RandomAround(80)}, 7).m_fAttackPower = 6;
        }
    }
    const CXObj* enemyBase = CXGameManager::Get().GetBase(Side::Enemy);
    // Leaves once it is 128 past the enemy base; without a base a far limit stands in, so that it
    // still ends.
    if (bomber.m_vPos.x > (enemyBase ? enemyBase->m_vPos.x + 128 : 10000)) bomber.SendDestroy();
}

void StepHelicopter(CXFx& helicopter) {
    // Tested first, so the helicopter leaves at tick 100 whether or not it has come down to its
    // hovering height.
    if (helicopter.m_iTick >= 100) {
        FlyOff(helicopter);
    } else if (helicopter.m_vPos.y < 120) {
        helicopter.m_vVel.y = 5;
    } else {
        Hover(helicopter);
    }
}
