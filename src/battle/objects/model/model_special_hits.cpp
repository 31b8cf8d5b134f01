// The hits that do more than hurt: burns, poison, frost, grabs, swallowing and infection.
#include "battle/data/balance_data.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"

namespace {

// Applies the lasting effects of a hit on infantry, chosen in AttackedSpecial by the attacker's
// kind. Burning and poison are tints; frost, leech and goo are shots stuck to the victim; the
// mammoth, the devourer and the clinger seize it. What sticks or seizes takes the victim's one
// m_pAttached slot, which the walk step reads, so a second such hit cannot attach. RemoveVictim
// tells the caller that Infect has put a puppet in the victim's place.
constexpr KindSet c_fireAttacks = {Unit::Fireman, Shot::LobbedArrow, Shot::Arrow, Shot::Fire};
constexpr KindSet c_frostProof = {Zombie::BigWalker, Zombie::HugeWalker, Zombie::BigPatient, Zombie::HugePatient,
                                  Through(Zombie::BigButcher, Zombie::HugeLumberjack)};

// The victim stops short as the mammoth draws breath, and is frozen solid once it blows.
void Freeze(CXModel& victim, const CXObj& mammoth) {
    // With 8 frames, frames 0 to 3 hold the victim still and frame 4 brings the ice. The ice then
    // fills m_pAttached, so AttackedSpecial does not come here again while it lasts.
    if (mammoth.GetFrame() < mammoth.m_iFrameCount / 2) return victim.SetMotion(Motion::Idle);

    CXObj* ice = Spawn(Fx::IceBlock, victim.m_vPos + PVRTVec3{0, 0, -0.1f});
    ice->m_vScale = victim.m_vScale * 0.9f;
    victim.m_pAttached = ice;
    victim.m_bShown = false;
}

void Swallow(CXModel& victim, CXObj& devourer) {
    devourer.SetMotion(Motion::Attack3);
    victim.m_pAttached = &devourer;
    victim.m_bShown = false;
}

void Grab(CXModel& victim, CXModel& clinger) {
    // The two models point at each other so that HoldVictim can free both; a clinger that already
    // holds something takes no second victim.
    if (clinger.m_pAttached) return;
    victim.m_pAttached = &clinger;
    clinger.m_pAttached = &victim;
    clinger.m_grabTimer.Start();
}

}  // namespace

SpecialHit CXModel::AttackedSpecial(CXObj* attacker) {
    if (m_iUnitClass != UnitClass::Infantry || IsHitting() || IsUp() || IsJumping() || IsDeActive()) {
        return SpecialHit::None;
    }
    // Stands before the return for defenders, so they catch fire as well. A running tint timer
    // blocks a second flame.
    if (c_fireAttacks.Has(attacker->m_iCreateID) && !m_damageTintTimer.IsRunning()) {
        StartStatusTint(TintColour::Red);
        Spawn(Fx::Ignite, {m_vPos.x, 210, m_vPos.z - 0.1f});
    }
    if (m_iAttackType == AttackType::Defender) return SpecialHit::None;

    const bool seizes = attacker->GetMotion() == Motion::Attack2 && !m_pAttached;
    switch (attacker->m_iCreateID) {
    case Zombie::Belcher: StartStatusTint(TintColour::Green); break;
    case Shot::LobbedSnowball:
    case Shot::Snowball:
        if (c_frostProof.Has(m_iCreateID)) break;
        StickStatusShot(Shot::Frost, 0.2f, 0);
        StartStatusTint(TintColour::Blue);
        break;
    // The power comes from the victim, not from the leech: a model with attack power 50 carries a
    // status shot of 5.
    case Shot::Leech: StickStatusShot(Shot::StuckLeech, 0.2f, m_fAttackPower * 0.1f); break;
    case Shot::Goo:
        if (m_iCreateID != Unit::CyborgNinja) StickStatusShot(Shot::StuckGoo, -0.1f, m_fAttackPower * 0.1f);
        break;
    case Unit::Mammoth:
        if (seizes) Freeze(*this, *attacker);
        break;
    case Zombie::Devourer:
        if (seizes) Swallow(*this, *attacker);
        break;
    case Zombie::Clinger:
        if (seizes) Grab(*this, *attacker->AsModel());
        break;
    case Zombie::Nurse:
        if (attacker->GetMotion() != Motion::Attack3 || attacker->AsModel()->m_bFirstEntryBlock) break;
        Infect(*attacker->AsModel());
        return SpecialHit::RemoveVictim;
    }
    return SpecialHit::None;
}

void CXModel::StickStatusShot(int createID, float depth, float power) {
    if (m_pAttached) return;

    CXShoot* status = Spawn<CXShoot>(createID, m_vPos);
    status->m_pAttachOwner = this;
    status->m_vAttachOffset = {0, 0, depth};
    status->m_bPierce = true;
    status->m_fAttackPower = power;
    m_pAttached = status;
}

void CXModel::Infect(CXModel& attacker) {
    // AttackedSpecial skips a nurse whose flag is set, so she infects nobody else while it stands.
    attacker.m_bFirstEntryBlock = true;

    CXObj* puppet = SpawnInGroup(m_iCreateID, attacker.m_iGroup, m_vPos);
    puppet->m_desc.blendOverride = Blend::Tinted;
    puppet->m_desc.colour = {1, 0, 1};
    // The flag says that its statistics are in the other side's table.
    puppet->m_bConverted = true;
    CXBalanceData::SetData(puppet);
    SpawnFollowing(Fx::Marionette, puppet, {5, -m_body.height / 2 - 10, -0.1f});
    // The victim itself dies here; the puppet of the same kind takes its place in the attacker's
    // group.
    m_fHP = 0;
}
