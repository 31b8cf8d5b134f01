// What a shot hits, what a hit costs it, and what it leaves behind.
#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/effect/spawn_fx.h"
#include "battle/objects/scenery/polygon.h"
#include "battle/objects/shot/shot.h"
#include "battle/rules/object_manager.h"
#include "frame/audio/music.h"
#include "frame/geometry/collision.h"

namespace {

// A body's depth in the hit test comes from its radius: a radius of 20 gives a box 30 deep.
constexpr float c_fDepthPerRadius = 1.5f;

// Other shots pass through a model that is hurt, down, in the air or getting up.
bool HitsAnyMotion(int shotID) {
    return shotID == Shot::Boomerang || shotID == Shot::HeavyShell || shotID == Shot::MeteorBlast ||
           shotID == Shot::NuclearBlast || shotID == Shot::MechaKiller;
}

PVRTVec3 GetBoxSize(const BodySize& body) {
    return {body.width, body.height, body.radius * c_fDepthPerRadius};
}

// Puts a model on the field in place of the one carried, facing as its carrier did. The create ID
// has to be one that builds a model, since the result is used at once.
CXModel* ReleasePassenger(const CXShoot& carrier, int createID, PVRTVec3 position, int motion, float jumpArc) {
    CXModel* passenger = Spawn<CXModel>(createID, position);
    passenger->SetMirrored(carrier.IsMirrored());
    passenger->SetMotion(motion);
    passenger->m_fJumpArc = jumpArc;
    passenger->m_bSpawnBlink = false;
    CXBalanceData::SetData(passenger);
    return passenger;
}

// A helicopter's bullets cannot be seen, only where they strike.
void KickUpDust(const CXShoot& bullet) {
    CXFx& smoke = SpawnFx(Fx::Smoke, bullet, bullet.m_vPos);
    smoke.m_vRot = bullet.m_vRot;
    smoke.m_iLife = 30;

    CXFx& dust = *Spawn<CXFx>(Fx::Fog, bullet.GroundPoint() + PVRTVec3{0, 0, -0.1f});
    dust.m_vScale = FlatScale(0.25f);
    dust.SetMirrored(Random(2) != 0);
    dust.m_iLife = 40;
    // The dust holds its last frame, so it is the life of 40 that ends it.
    dust.m_bEndAtLastFrame = false;
}

void SetGroundAlight(const CXShoot& arrow) {
    CXShoot* fire = Spawn<CXShoot>(Shot::Fire, arrow.GroundPoint() + PVRTVec3{0, 0, 0.1f});
    fire->SetMirrored(arrow.IsMirrored());
    // The fire gets half of the arrow's attack power, and as many hit points.
    fire->SetPower(arrow.m_fAttackPower / 2);
}

}  // namespace

void CXShoot::OnAttackCollide() {
    // A shot that is landed or already fading hits nothing more. The tick equal to its life still
    // counts.
    if (!m_bCollidable || m_bLanded || (m_iLife != 0 && m_iTick > m_iLife)) return;

    if (m_iGroup == Group::PlayerShot || m_iGroup == Group::EnemyShot) {
        // The walk goes on after the shot is spent, so a blast reaches everyone it covers.
        for (CXModel* model : CXObjManager::Models(m_iGroup == Group::PlayerShot ? Group::Enemy : Group::Player)) {
            if (!IsCollide(model) || !CanHit(*model)) continue;
            // The model is told first, because the shot's own OnHit may halve its attack power
            // after a bounce.
            model->SendHit(this);
            SendHit(model);
        }
    }
    // Walls are tested for shots of any group, after the models.
    OnCollidePolygon();
}

bool CXShoot::CanHit(const CXModel& model) const {
    if (model.IsDeActive() || model.m_iUnitClass == UnitClass::Ghost) return false;
    // The final boss is a hidden body behind the pictures of its guns.
    if (model.m_iCreateID == Boss::Colossus ? IsColossusGun() : !model.m_bShown) return false;
    return HitsAnyMotion(m_iCreateID) || !(model.IsHitting() || model.IsJumping() || model.IsUp());
}

// Works out the near upper corner of the shot's box. With a width of 40 at x 100, a centred box
// spans 80 to 120, one that lies ahead spans 100 to 140, and mirrored it spans 60 to 100. As y
// grows downwards, the height is subtracted.
bool CXShoot::IsCollide(const CXObj* other) const {
    const float behind = m_bCentredX ? m_body.width / 2 : IsMirrored() ? m_body.width : 0;
    const float above = m_bCentredY ? m_body.height / 2 : m_body.height;
    return CXCollision::IsRect3D({m_vPos.x - behind, m_vPos.y - above, m_vPos.z}, GetBoxSize(m_body),
                                 other->GetTranslate(), GetBoxSize(other->m_body));
}

void CXShoot::OnCollidePolygon() {
    for (CXPolygon* panel : CXObjManager::Get().m_listObj[Group::Polygon].As<CXPolygon>()) {
        if (!panel->m_bWall || !CXCollision::IsObjCollide(this, panel, nullptr)) continue;
        // Looks ahead along the flight by the velocity times the radius plus 10, so that a fast
        // shot cannot skip a thin wall: a speed of 5 with a radius of 10 reaches 100 ahead. The
        // first wall crossed ends the search, so a shot takes at most one wall hit per call.
        if (panel->IsCrossedBy(m_vPos, m_vPos + m_vVel * (m_body.radius + 10))) return SendHit(panel);
    }
}

bool CXShoot::IsShield(const CXObj* other) {
    const CXModel* model = other ? other->AsModel() : nullptr;
    if (!model) return false;

    // A stage counts as broken once its timer runs. The Mk2 has one stage; the Mk3 is shielded
    // until both of its stages are broken.
    const auto isIntact = [model](int stage) { return !model->m_armourBreak[stage].IsRunning(); };
    if (model->m_iCreateID == Mech::RobotMk2) return isIntact(0);
    return model->m_iCreateID == Mech::RobotMk3 && (isIntact(0) || isIntact(1));
}

void CXShoot::OnSendMessage(Message message, CXObj* other) {
    // A deleted shot takes no more messages, so a hit that arrives late cannot run its death
    // again.
    if (IsDelete()) return;
    if (message == Message::Hit) OnHit(other);
    if (message == Message::Destroy) OnDeath(other);
}

void CXShoot::OnHit(CXObj* other) {
    // Taken before the bounce handling changes the attack power. A shot armed by SetPower(30) has
    // 30 hit points and loses 30, so its first hit spends it, unless it pierces or bounces.
    float wear = m_bPierce ? 0 : m_fAttackPower;
    if (CanBounce()) {
        Bounce();
        wear = 0;
    }
    // Half of the starting power, not of the present one, so further hits do not halve it again:
    // 40 becomes 20 and stays 20.
    if (m_iBounceCount != 0) m_fAttackPower = m_fStartAttackPower / 2;

    // A standing shield swallows the effects, including the blast and the explosion that would do
    // damage of their own.
    if (!IsShield(other)) OnFxes();
    m_hitFlash.Start();
    m_fHP -= wear;
    if (IsZeroHP()) OnDeath(other);
}

void CXShoot::OnDeath(CXObj* other) {
    if (!IsShield(other)) OnFxes();
    CXModel* passenger = EjectMecha();
    // Replaces the motion that EjectMecha gave, but only for the crawler; passengers of a hopper
    // keep falling.
    if (passenger && passenger->m_iCreateID == Zombie::Crawler) passenger->SetMotion(Motion::DownAlt);
    // A Destroy message can arrive while hit points are left, so they are cleared here.
    m_fHP = 0;
    DestructException();
    CXObj::OnSendMessage(Message::Destroy, other);
}

void CXShoot::OnFxes() {
    // Positive y is down, so this means at or below the ground line.
    const bool onGround = m_vPos.y >= c_fGroundY;
    if (!m_bPierce) SpawnFx(m_iGroup == Group::EnemyShot ? Fx::PlayerFlashSmall : Fx::EnemyFlashSmall, *this, m_vPos);
    if (m_iCreateID == Shot::HiddenBullet && onGround) KickUpDust(*this);
    // A lobbed note leaves its blast only on the ground, while other kinds do so in the air as
    // well.
    if (m_bDeathBlast && (onGround || m_iCreateID != Shot::LobbedNote)) LeaveBlast();
    if (m_bExplosion) LeaveExplosion();
    if (m_bPuff) SpawnFx(Fx::HitPuff, *this, m_vPos, FlatScale(0.8f)).m_vVel.y = -2;
}

void CXShoot::LeaveBlast() {
    PVRTVec3 centre = m_vPos;
    // On the ground the blast is raised by half the body, so that it does not sit half below the
    // line.
    if (centre.y >= c_fGroundY) centre.y -= m_body.height / 2;

    CXShoot* blast = SpawnInGroup<CXShoot>(Shot::DeathBlast, m_iGroup, centre + RandomBurstOffset(15));
    blast->m_vScale = FlatScale(2);
    // The blast is a shot in the same group and strikes the same side, with a fifth of the power:
    // 100 leaves 20.
    blast->SetPower(m_fAttackPower / 5);
    blast->SetMirrored(IsMirrored());

    SpawnFx(Fx::Puff, *this, centre + RandomBurstOffset(15), FlatScale(1.5f));
    for (int i = 0; i < 3; ++i) SpawnFx(Fx::Trail, *this, centre + RandomBurstOffset(10), m_vScale);
}

// The explosion plays out and goes. Held on its first frame it would stand on the ground for good, since it has no
// life, and keep hurting whoever walked into it.
void CXShoot::LeaveExplosion() {
    // Joins the shot's group and so hurts the same side. The shot's attack power is not handed on.
    CXObj* explosion = SpawnInGroup(Shot::Explosion, m_iGroup, GroundPoint());
    explosion->m_vScale = FlatScale(0.8f);
    explosion->m_desc.blendOverride = Blend::Additive;
    Spawn(Fx::BlastSmoke, GroundPoint())->m_vScale = FlatScale(0.6f);
}

// Returns null when nothing is released, so callers must check. A hopper is loaded only while its
// motion is below the empty one; a flung zombie has no such mark and gives a crawler on each call.
CXModel* CXShoot::EjectMecha() {
    if (m_iCreateID == Shot::FlungZombie)
        return ReleasePassenger(*this, Zombie::Crawler, GroundPoint(), Motion::Down, 0);

    const bool hopper = m_iCreateID == Shot::Hopper || m_iCreateID == Shot::BigHopper;
    if (!hopper || GetMotion() >= c_iEmptyHopperMotion) return nullptr;
    const int passengerID = m_iCreateID == Shot::Hopper ? Zombie::Chemist : Zombie::BigChemist;
    return ReleasePassenger(*this, passengerID, Ahead({0, 10, 0}), Motion::Fall, 1);
}

void CXShoot::DestructException() {
    // The remains and the sound belong to the first death only, however many messages follow.
    if (m_bDestructed) return;
    m_bDestructed = true;

    switch (m_iCreateID) {
    case Shot::ZeroMissile: Spawn(Shot::AcidPool, GroundPoint()); break;
    case Shot::ZeroBomb: Spawn(Shot::AcidSplash, GroundPoint()); break;
    // A lobbed arrow leaves fire and embers, a plain arrow only embers. Kinds without a case play
    // the boom instead.
    case Shot::LobbedArrow: SetGroundAlight(*this); [[fallthrough]];
    case Shot::Arrow: SpawnFx(Fx::ArrowEmbers, *this, m_vPos, m_vScale).m_vRot = m_vRot; break;
    default: CXMusic::SetWave("boom05", m_fSoundVolume); break;
    }

    // The effects tied to the shot need no message: each sees on its next tick that the shot has ended.
    m_pOwner = nullptr;
    m_pAttachOwner = nullptr;
    m_pLastAttacker = nullptr;
}
