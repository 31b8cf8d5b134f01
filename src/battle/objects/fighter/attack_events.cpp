/*
 * Turns rows of data into the sounds and shots of a fighter's attack. RunAttackEvents looks up the
 * row for the fighter's create ID, plays its cues, arms the slots whose moment has come, advances
 * the running slots and last calls the row's own hook. A slot fires its shots through Fire, which
 * the rows' actions call as well. Progress between ticks is kept in the fighter's m_iAttackSlots,
 * one counter for each slot event, so a row must not have more slot events than that array has
 * places.
 */
#include "battle/objects/fighter/attack_events.h"

#include <algorithm>
#include <array>

#include "battle/factory/create_obj.h"
#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "battle/objects/shot/shot.h"
#include "frame/app/random.h"

namespace {

constexpr int c_iBurstInterval = 4;
constexpr int c_iSweepSlot = 1;

using EventIndex = std::array<const AttackEvents*, Zombie::Last - Unit::First + 1>;

// A kind named in two rows gets the later one, and the enemy table comes after the player table.
// Kinds must lie from Unit::First to Zombie::Last, since the subscript is not checked.
EventIndex IndexEvents() {
    EventIndex index{};
    for (const auto table : {PlayerAttackEvents(), EnemyAttackEvents()})
        for (const AttackEvents& events : table)
            for (const int id : events.kinds) index[id - Unit::First] = &events;
    return index;
}

bool IsEnemyKind(const CXModel& fighter) {
    return fighter.m_iCreateID >= Zombie::First;
}

int ShotGroupOf(const CXModel& fighter) {
    if (fighter.m_iGroup == Group::Player) return Group::PlayerShot;
    return fighter.m_iGroup == Group::Enemy ? Group::EnemyShot : fighter.m_iGroup;
}

// A whole number below the range. No range uses up no draw.
float Draw(float range) {
    return range > 0 ? static_cast<float>(Random(static_cast<int>(range))) : 0;
}

PVRTVec3 Draw(PVRTVec3 ranges) {
    return {Draw(ranges.x), Draw(ranges.y), Draw(ranges.z)};
}

PVRTVec3 MuzzleOf(const CXModel& fighter, const Launch& launch) {
    PVRTVec3 offset = launch.at;
    if (launch.flags & Launch::Scaled) {
        offset.x *= fighter.m_vScale.x;
        offset.y *= fighter.m_vScale.y;
    }
    // The lift to the waist comes after the scaling, so only the row's own offset is multiplied. A
    // jitter width of 40 then shifts the muzzle by -20 to 19.
    if (launch.flags & Launch::FromWaist) offset.y -= fighter.m_body.height / 2;
    return fighter.Ahead(offset) + (Draw(launch.jitter) - launch.jitter / 2);
}

bool IsAt(const CXModel& fighter, Moment moment) {
    return fighter.GetMotion() == moment.motion && fighter.GetFrame() == moment.frame;
}

void PlayCue(const CXModel& fighter, const SoundCue& cue) {
    if (fighter.m_iSubTick != 0 || !IsAt(fighter, {cue.motion, cue.frame})) return;
    fighter.PlaySound(cue.sound ? cue.sound : cue.oneOf[Random(static_cast<int>(cue.oneOf.size()))]);
}

bool IsDue(const CXModel& fighter, const SlotEvent& event) {
    return std::ranges::any_of(event.armedAt, [&](Moment moment) { return IsAt(fighter, moment); }) &&
           (!event.allowed || event.allowed());
}

bool IsSlotDone(const CXModel& fighter, const SlotEvent& event, int slot) {
    switch (event.rule) {
    case SlotEvent::Rule::Burst: return fighter.GetFrame() >= fighter.m_iFrameCount - 1;
    case SlotEvent::Rule::FourTicks: return slot > 4;
    case SlotEvent::Rule::OneFrame: break;
    }
    // With 4 ticks a frame the counter fires at 1 and is cleared on reaching 5. A frame that armed
    // it on its first tick is over by then, so it does not arm it twice.
    return slot > fighter.m_iTicksPerFrame;
}

// A slot is 0 at rest and counts the ticks since it was armed.
void RunSlot(CXModel& fighter, const SlotEvent& event, int& slot) {
    if (slot == 0) return;
    if (event.rule == SlotEvent::Rule::Burst ? slot % c_iBurstInterval == 0 : slot == 1) {
        if (event.sound) fighter.PlaySound(event.sound);
        for (const Launch& launch : event.shots) Fire(fighter, launch);
        if (event.action) event.action(fighter);
    }
    // The counter moves on after the firing, so SweepInDepth still reads the value that fired. A
    // burst fires at 4, 8, 12 and so on, not on the tick that arms it.
    if (IsSlotDone(fighter, event, ++slot)) slot = 0;
}

void RunEvents(CXModel& fighter, const AttackEvents& events) {
    for (const SoundCue& cue : events.cues) PlayCue(fighter, cue);

    const std::span<const SlotEvent> slots = events.slots;
    // All slots are armed before any runs, so an action that changes the motion cannot hide a
    // moment from a later slot.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (fighter.m_iAttackSlots[i] == 0 && IsDue(fighter, slots[i])) fighter.m_iAttackSlots[i] = 1;
    for (std::size_t i = 0; i < slots.size(); ++i) RunSlot(fighter, slots[i], fighter.m_iAttackSlots[i]);

    if (events.everyTick) events.everyTick(fighter);
}

}  // namespace

const AttackEvents* FindAttackEvents(int createID) {
    static const EventIndex index = IndexEvents();
    return createID >= Unit::First && createID <= Zombie::Last ? index[createID - Unit::First] : nullptr;
}

void RunAttackEvents(CXModel& fighter) {
    if (const AttackEvents* events = FindAttackEvents(fighter.m_iCreateID)) RunEvents(fighter, *events);
    fighter.m_iSpecialAmmo = std::max(fighter.m_iSpecialAmmo, 0);
}

CXShoot& Fire(CXModel& fighter, const Launch& launch) {
    const int id = launch.variants > 1 ? launch.id + Random(launch.variants) : launch.id;
    // An infected copy fights for the zombies: a player's shot kept in its catalogue group would turn on the copy
    // that fired it and on its new comrades, so the copy's shots join its side's.
    const bool bySide = IsEnemyKind(fighter) ? launch.flags & Launch::BySide
                                             : !(launch.flags & Launch::ByCatalogue) || fighter.m_bConverted;
    CXShoot& shot =
        *(bySide ? CXCreateObj::SetGroup<CXShoot>(id, ShotGroupOf(fighter)) : CXCreateObj::Set<CXShoot>(id));

    shot.m_vVel = launch.velocity + Draw(launch.spread);
    // Aiming splits the x speed, spread included, into x and z. The angle already holds the side,
    // so only unaimed shots take the facing sign.
    if (launch.flags & Launch::Aimed)
        Aim(shot, shot.m_vVel.x, AimAngle(fighter));
    else
        shot.m_vVel.x *= fighter.FacingSign();
    shot.m_vPos = MuzzleOf(fighter, launch);
    shot.m_lobArc = {.angle = launch.lob.angle, .step = launch.lob.step};
    shot.SetPower(fighter.m_fAttackPower);
    if (!(launch.flags & Launch::Ownerless)) shot.m_pOwner = &fighter;
    if (launch.flags & Launch::Faced) shot.SetMirrored(fighter.IsMirrored());
    // Runs last, so it can overrule anything set above.
    if (launch.finish) launch.finish(shot, fighter);
    return shot;
}

float AimAngle(const CXModel& fighter, float turn) {
    // With nobody to aim at, each throws the way its side attacks; the turned basketballer keeps his old habit.
    if (!fighter.m_pTarget) return IsEnemyKind(fighter) && fighter.m_iCreateID != Zombie::TurnedBasketballer ? 180 : 0;

    const PVRTVec3 way = fighter.m_pTarget->m_vPos - fighter.m_vPos;
    const float angle = ToDegrees(std::atan2(way.z, way.x)) + turn;
    // For a fighter facing right, a target straight behind is at 180 degrees, which becomes 90:
    // the shot goes off in depth.
    return fighter.IsMirrored() ? angle : std::clamp(angle, -90.0f, 90.0f);
}

void Aim(CXShoot& shot, float speed, float degrees) {
    shot.m_vVel.x = speed * std::cos(ToRadians(degrees));
    shot.m_vVel.z = speed * std::sin(ToRadians(degrees));
}

void StartSwirl(CXShoot& shot, const CXModel& fighter) {
    shot.m_vScale = {1, 0.8f, 1};
    shot.m_vSteeringAngles.x = 30;
    shot.m_fSteeringSign = fighter.FacingSign();
}

void SweepInDepth(CXShoot& shot, const CXModel& fighter) {
    // The event must stand second in its row. Its counter is 4 at a burst's first shot and 8 at
    // the next, which gives shifts of 40 and 80.
    shot.m_vPos.z -= 10.0f * static_cast<float>(fighter.m_iAttackSlots[c_iSweepSlot]);
}
