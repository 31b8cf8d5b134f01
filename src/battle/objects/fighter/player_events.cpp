// The attack events of the units, mechanics and heroes.
#include "battle/names/create_ids.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/fighter/attack_events.h"
#include "battle/objects/model/model.h"
#include "battle/objects/shot/shot.h"
#include "battle/objects/spawn.h"
#include "frame/app/random.h"

namespace {

using namespace Motion;
using enum Launch::Flag;
using Rule = SlotEvent::Rule;

// Ticks between two sounds of a barrage. ThrowBoomerangs and LooseMissileSwarm fire on each call
// while their motion lasts, so a sound per call would pile up. They test the model's own tick
// count, not the motion's: a motion that begins at tick 11 is first heard at tick 15.
constexpr int c_iBarrageSoundInterval = 5;

// Angle of the velocity in degrees, from -90 to 90, positive when the object moves down, since y
// grows towards the ground. It depends on the velocity alone, so that must be set first.
float SlopeOf(const CXObj& object) {
    // The absolute value makes both facings give the same angle: a velocity of 50 or -50 across
    // and 20 down gives about 21.8 degrees either way. Without it the leftward case would come out
    // near 158.
    return ToDegrees(std::atan2(object.m_vVel.y, std::abs(object.m_vVel.x)));
}

// Serves as a finish step in the event table, which is why it takes the shooter although it has no
// use for it.
void Lengthen(CXShoot& shot, const CXModel&) {
    // Replaces the whole scale instead of multiplying it, so a scale that the shot had before this
    // step is lost.
    shot.m_vScale = {2, 1, 1};
}

// Another finish step. It derives the hit points from the shot's attack power, so the power must
// hold its final value by the time this runs.
void SurviveFirstHit(CXShoot& shot, const CXModel&) {
    // The extra point decides the outcome: a shot with power 40 gets 41, and losing 40 leaves it
    // with 1 instead of 0. The maximum is raised along with the current value, so the shot starts
    // at full hit points.
    shot.m_fHP = shot.m_fMaxHP = shot.m_fAttackPower + 1;
}

// Finish step for shots that are fired at a slant towards the ground, as in the motor cube's first
// attack, whose launch velocity has 10 down for 15 across.
void Strafe(CXShoot& shot, const CXModel&) {
    // Turns the picture into the line of flight. The angle is taken once here, so it does not
    // follow later changes of the velocity.
    shot.m_vRot.z = SlopeOf(shot);
    // The slanted path leads into the ground, so the shot needs a rule for what happens there.
    shot.m_eGroundMode = GroundMode::Die;
}

// Moves the ninja back by 100 during the second attack: frame 0 stores the position and frame 9
// places the model relative to it. The row's laser slot is armed at frames 10 and 12, so those
// shots start from the new place. The two frames tested here are also the ones in the row's
// watches list.
void HopBack(CXModel& ninja) {
    if (ninja.GetMotion() != Attack2) return;
    // The position is stored again on each call while frame 0 lasts, so the last one counts.
    if (ninja.GetFrame() == 0) ninja.m_vSavedPoint = ninja.m_vPos;
    // Measured from the stored point and not from the current position, so repeated calls during
    // frame 9 give the same place instead of adding up. With a stored x of 500 the ninja goes to
    // 400 if its facing sign is 1, and to 600 if it is -1. Height and depth also return to their
    // stored values.
    if (ninja.GetFrame() == 9) ninja.m_vPos = ninja.m_vSavedPoint + PVRTVec3{-100 * ninja.FacingSign(), 0, 0};
}

// Spawns an effect that faces the same way as the wizard, and returns it by reference so that the
// caller can attach it, move it or link it in the same statement.
CXFx& Conjure(const CXModel& wizard, int createID, PVRTVec3 position) {
    CXFx& effect = *Spawn<CXFx>(createID, position);
    // The facing is read once, at the spawn; a wizard that turns afterwards does not turn the
    // effect through this call.
    effect.SetMirrored(wizard.IsMirrored());
    return effect;
}

// First of the three steps of the wizard's second attack. The slots arm this one at frame 2,
// DropMeteor at frame 7 and LandMeteor at frame 8.
void CallMeteor(CXModel& wizard) {
    // Negative y is up, so the effect hangs 75 above the wizard and keeps that offset while it
    // follows.
    Conjure(wizard, Fx::MeteorCall, wizard.m_vPos).Follow(&wizard, {0, -75, 0});
}

// Sends a meteor effect down from above and ahead of the wizard. It is only the picture of the
// fall: the shot itself comes from LandMeteor.
void DropMeteor(CXModel& wizard) {
    // The start is 40 ahead and 140 up.
    CXFx& meteor = Conjure(wizard, Fx::Meteor, wizard.Ahead({40, -140, 0}));
    // Six steps of this velocity cover 300 across and 120 down. From 40 ahead that leads to 340,
    // the distance at which LandMeteor places the blast, so change these numbers together.
    meteor.m_vVel = {50 * wizard.FacingSign(), 20, 0};
    // Must come after the velocity, which SlopeOf reads; before it the angle would not match the
    // fall. Here it is about 21.8 degrees for both facings.
    meteor.m_vRot.z = SlopeOf(meteor);
    meteor.m_pLifeLink = &wizard;
}

// Places the blast on the ground 340 ahead, in the depth lane of the target if there is one. The
// distance ahead stays fixed, however near or far the target is.
void LandMeteor(CXModel& wizard) {
    CXShoot& blast = Fire(wizard, {.id = Shot::MeteorBlast, .at = {340, 0, 0}, .flags = Faced});
    // Fire derives the start from the wizard, so the height is overwritten afterwards to put the
    // blast on the ground.
    blast.m_vPos.y = c_fGroundY;
    // Without a target the blast keeps the depth that it was launched with.
    if (wizard.m_pTarget) blast.m_vPos.z = wizard.m_pTarget->m_vPos.z;
    // The smoke is spawned last because it copies the position of the blast, which is final only
    // after the height and depth corrections above.
    Conjure(wizard, Fx::BlastSmoke, blast.m_vPos).m_pLifeLink = &wizard;
}

// The hero's simpler counterpart of LandMeteor: the blast lies 100 ahead instead of 340 and takes
// no depth from a target.
void BlastGroundAhead(CXModel& hero) {
    CXShoot& blast = Fire(hero, {.id = Shot::MeteorBlast, .at = {100, 0, 0}});
    // Has to precede the smoke, which is spawned at the corrected position.
    blast.m_vPos.y = c_fGroundY;
    // Spawned directly and not through Conjure, so the smoke is neither mirrored to the hero's
    // facing nor linked to the hero's life.
    Spawn(Fx::BlastSmoke, blast.m_vPos);
}

// A boomerang hunts the object that it holds as its last attacker.
void MarkPrey(CXShoot& boomerang, const CXModel& hero) {
    // A reference to the hero's own list, which ThrowBoomerangs refreshes before its loop and
    // clears after it.
    const auto& opponents = hero.m_listOpponentsInRange;
    // With nobody in range the boomerang keeps the last attacker that it already has, and no mark
    // appears. The check also keeps the random index below from being drawn out of zero entries.
    if (opponents.empty()) return;
    // Each boomerang draws for itself, so two or all three of one throw may get the same prey.
    // With four opponents the index runs from 0 to 3.
    CXModel* prey = opponents[Random(static_cast<int>(opponents.size()))];
    boomerang.m_pLastAttacker = prey;
    // Half the body height upwards from the prey's position: a body 80 high puts the mark at -40.
    // The mark follows the prey, so it stays with it as it moves.
    Spawn<CXFx>(Fx::TargetMark, prey->m_vPos)->Follow(prey, {0, -prey->m_body.height / 2, -1});
}

// Throws three boomerangs on each call for as long as the third super motion lasts, since no frame
// is tested. The target search comes first because MarkPrey draws from the list of opponents in
// range, and the list is emptied last.
void ThrowBoomerangs(CXModel& hero) {
    if (hero.GetMotion() != Super3) return;
    // Heard at ticks 0, 5, 10 and so on, while the boomerangs leave on the ticks between as well.
    if (hero.m_iTick % c_iBarrageSoundInterval == 0) hero.PlaySound("punch04");
    // Set anew on each call and before the search below, so that the search runs with collecting
    // switched on.
    hero.m_bCollectOpponents = true;
    hero.SetCurTargetObj();
    // The first and third boomerang steer to one side and the second to the other.
    for (const float turn : {90.0f, -90.0f, 90.0f}) {
        CXShoot& shot = Fire(hero, {.id = Shot::Boomerang,
                                    .at = {5, 0, 0},
                                    .velocity = {12, -2, 0},
                                    .spread = {0, 4, 0},
                                    .flags = FromWaist | ByCatalogue});
        // The shot is already launched here; scale, life and steering are then replaced for this
        // throw.
        shot.m_vScale = {0.6f, 0.6f, 1};
        shot.m_iLife = 200;
        shot.m_fSteeringSign = hero.FacingSign();
        // The facing sign mirrors the steering: the turns 90, -90, 90 become -90, 90, -90 for a
        // hero whose sign is -1, so the pattern looks the same from both sides.
        shot.m_vSteeringAngles = PVRTVec3{turn, turn, turn} * hero.FacingSign();
        MarkPrey(shot, hero);
    }
    // Only after the loop, because all three boomerangs choose from the same list. Emptying it
    // leaves no pointers behind to models that may be gone by a later call.
    hero.m_listOpponentsInRange.clear();
}

// Launches one missile per call through the whole second finisher, with size, start, turn and
// steering varied so that the stream spreads into a swarm.
void LooseMissileSwarm(CXModel& hero) {
    if (hero.GetMotion() != Finisher2) return;
    // The same sound rhythm as for the boomerangs, one call in five.
    if (hero.m_iTick % c_iBarrageSoundInterval == 0) hero.PlaySound("gun01");
    // Random(100) yields 0 to 99, so the 80 values from 0 to 79 choose the small missile and the
    // other 20 the big one. The depth jitter grows with the hero's body: a radius of 20 gives 40.
    CXShoot& shot = Fire(hero, {.id = Random(100) < 80 ? Shot::SwarmMissile : Shot::BigSwarmMissile,
                                .at = {-30, -20, 0},
                                .jitter = {20, 0, 2 * hero.m_body.radius},
                                .velocity = {20, 0, 0},
                                .flags = FromWaist | ByCatalogue | Ownerless});
    shot.m_vScale = {1, 0.8f, 1};
    // Much shorter than the 200 of a boomerang. As one missile is added per call, the life also
    // limits how many are in flight at once.
    shot.m_iLife = 30;
    shot.m_fSteeringSign = hero.FacingSign();
    // Random(3) yields 0, 1 or 2, so the turn is -1, 0 or 1: one way, none, or the other way,
    // equally likely.
    shot.m_fSteeringTurn = static_cast<float>(Random(3) - 1);
    // Gives whole degrees from 90 to 269. Only the x angle is set here; the other two keep the
    // values that they had after the launch.
    shot.m_vSteeringAngles.x = static_cast<float>(90 + Random(180));
}

// Draws the current target's aggression during the second super and the first five frames of the
// third, then lets it go for the rest of the third and at the start of the fourth. Other motions
// leave the aggression alone.
void TauntAndRelease(CXModel& hero) {
    const int motion = hero.GetMotion();
    // Frames 0 to 4 of the third super take this branch; at frame 5 the condition fails and the
    // release below takes over.
    if (motion == Super2 || (motion == Super3 && hero.GetFrame() < 5))
        hero.OnAggroCurTarget();
    else if (motion == Super3 || (motion == Super4 && hero.GetFrame() == 0))
        hero.ResetAggroCurTarget();
}

// The trumpeter's slot lists this launch three times, so one blow sends out three notes. They
// share every number here, and only the jitter of the start and the spread of the velocity set
// them apart.
constexpr Launch c_lobbedNote = {.id = Shot::LobbedNote,
                                 .at = {40, -20, 0.1f},
                                 .jitter = {20, 20, 20},
                                 .velocity = {9, -8, 0},
                                 .spread = {6, 0, 0},
                                 .lob = {45},
                                 .flags = FromWaist | Aimed};

// clang-format off
const AttackEvents c_events[] = {
    {.kinds = {Unit::Fighter}, .cues = {{Attack1, 2, "punch02"}, {Attack2, 2, "punch04"}}},
    {.kinds = {Unit::Gangster}, .cues = {{Attack1, 2, "sword05"}, {Attack2, 2, "sword04"}}},
    {.kinds = {Unit::Cyborg}, .cues = {{Attack1, 1, "punch02"}, {Attack1, 3, "punch03"}, {Attack2, 2, "punch04"}}},
    {.kinds = {Unit::Gunman},
     .slots = {
        {.armedAt = {{Attack1, 2}, {Attack1, 4}}, .sound = "gun07", .shots = {
            {.id = Shot::Bullet, .at = {38, -31, -0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Attack2, 3}}, .sound = "gun07", .shots = {
            {.id = Shot::Bullet, .at = {36, -26, -0.1f}, .velocity = {12, 0, 0}}}}}},
    {.kinds = {Unit::Soldier},
     .slots = {
        {.armedAt = {{Attack1, 2}, {Attack1, 4}}, .sound = "gun07", .shots = {
            {.id = Shot::Bullet, .at = {56, -34, -1}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Attack2, 4}}, .sound = "gun07", .shots = {
            {.id = Shot::Bullet, .at = {78, -6, 0.1f}, .velocity = {12, 0, 0}}}}}},
    {.kinds = {Unit::Marine},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, -15, 0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Attack2, 0}}, .sound = "gun04", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, -27, 50}, .velocity = {12, 0, 0}, .finish = SweepInDepth}}, .rule = Rule::Burst}}},
    {.kinds = {Unit::Police}, .cues = {{Attack1, 2, "sword03"}}},
    {.kinds = {Unit::Gladiator}, .cues = {{Attack1, 2, "sword04"}}},
    {.kinds = {Unit::Defender}, .cues = {{Attack1, 2, "punch03"}}},
    {.kinds = {Unit::Pierrot}, .cues = {{Attack1, 1, "punch11"}, {Attack2, 2, "punch09"}}},
    {.kinds = {Unit::Batter}, .cues = {{Attack1, 3, "punch09"}, {Attack2, 2, "punch07"}}},
    {.kinds = {Unit::Footballer}, .cues = {{Attack1, 3, "punch02"}, {Attack2, 2, "punch03"}}},
    {.kinds = {Unit::Basketballer},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "punch08", .shots = {
            {.id = Shot::LobbedBall, .at = {20, -20, -0.1f}, .velocity = {10, -10, 0}, .lob = {45}, .flags = FromWaist | Aimed}}},
        {.armedAt = {{Attack2, 2}}, .sound = "punch07", .shots = {
            {.id = Shot::ThrownBall, .at = {9, 0, -0.1f}, .velocity = {12, 1, 0}, .flags = FromWaist}}}}},
    {.kinds = {Unit::Trumpeter},
     .slots = {
        {.armedAt = {{Attack1, 4}}, .sound = "gun03", .shots = {
            c_lobbedNote,
            c_lobbedNote,
            c_lobbedNote}},
        {.armedAt = {{Attack2, 3}}, .sound = "gun03", .shots = {
            {.id = Shot::Note, .at = {54, 3, 0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Unit::CyborgNinja},
     .cues = {{Attack1, 2, "laser01"}, {Attack1, 6, "laser07"}, {Attack2, 4, "sword05"}},
     .slots = {
        {.armedAt = {{Attack2, 10}, {Attack2, 12}}, .sound = "laser09", .shots = {
            {.id = Shot::NinjaLaser, .at = {50, -19, 0.1f}, .velocity = {18, 0, 0}}}}},
     .everyTick = HopBack, .watches = {{Attack2, 0}, {Attack2, 9}}},
    {.kinds = {Unit::Archer},
     .slots = {
        {.armedAt = {{Attack1, 4}}, .sound = "punch09", .shots = {
            {.id = Shot::LobbedArrow, .at = {10, -20, -0.1f}, .velocity = {10, -10, 0}, .lob = {45}, .flags = Aimed}}},
        {.armedAt = {{Attack2, 5}}, .sound = "punch09", .shots = {
            {.id = Shot::Arrow, .at = {10, -20, -0.1f}, .velocity = {12, 1, 0}}}}}},
    {.kinds = {Unit::Fireman}, .cues = {{Attack1, 2, "fire01"}, {Attack2, 2, "fire01"}}},
    {.kinds = {Unit::Wizard},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "laser01", .shots = {
            {.id = Shot::FireBolt, .at = {50, -15, 25}, .velocity = {12, 0, 0}, .finish = SweepInDepth}}, .rule = Rule::FourTicks},
        {.armedAt = {{Attack2, 2}}, .sound = "boom01", .action = CallMeteor},
        {.armedAt = {{Attack2, 7}}, .action = DropMeteor},
        {.armedAt = {{Attack2, 8}}, .sound = "laser04", .action = LandMeteor}}},
    {.kinds = {Unit::Snowman},
     .slots = {
        {.armedAt = {{Attack1, 2}, {Attack1, 4}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedSnowball, .at = {20, -10, 0.1f}, .jitter = {20, 20, 20}, .velocity = {8, -8, 0}, .spread = {4, 0, 0}, .lob = {45}, .flags = FromWaist | Aimed}}},
        {.armedAt = {{Attack2, 2}}, .sound = "gun07", .shots = {
            {.id = Shot::Snowball, .at = {40, 10, 0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Unit::Mammoth}, .cues = {{Attack1, 2, "punch03"}, {Attack2, 2, "fire01"}}},
    {.kinds = {Unit::Poseidon},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "laser01", .shots = {
            {.id = Shot::WaterBolt, .at = {50, -15, 25}, .velocity = {12, 0, 0}, .finish = SweepInDepth}}, .rule = Rule::FourTicks},
        {.armedAt = {{Attack2, 9}}, .sound = "laser04", .shots = {
            {.id = Shot::Tsunami, .at = {50, 0, -0.1f}, .velocity = {10, 0, 0}}}}}},
    {.kinds = {Mech::Cowboy}, .cues = {{Attack1, 3, "punch03"}, {Attack2, 3, "punch02"}}},
    {.kinds = {Mech::PizzaMan},
     .cues = {{Attack2, 4, "sword04"}},
     .slots = {
        {.armedAt = {{Attack1, 6}}, .sound = "punch09", .shots = {
            {.id = Shot::Pizza, .at = {15, -10, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Mech::ArmoredBike},
     .cues = {{Attack2, 3, "sword04"}},
     .slots = {
        {.armedAt = {{Attack1, 5}, {Attack1, 8}}, .sound = "laser09", .shots = {
            {.id = Shot::BikeLaser, .at = {40, -2, -0.1f}, .velocity = {20, 0, 0}, .finish = Lengthen}}}}},
    {.kinds = {Mech::Tank},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "boom05", .shots = {
            {.id = Shot::TankShell, .at = {50, -30, -0.1f}, .velocity = {20, 2, 0}, .lob = {45, 20}, .flags = Scaled}}}}},
    {.kinds = {Mech::MonsterTruck},
     .cues = {{Attack2, 4, "boom04"}},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "boom04", .shots = {
            {.id = Shot::TruckShell, .at = {15, -77, -0.1f}, .velocity = {12, 5, 0}, .lob = {45, 25}, .flags = Scaled}}}}},
    {.kinds = {Mech::HeavyTank},
     .slots = {
        {.armedAt = {{Attack1, 1}}, .sound = "boom02", .shots = {
            {.id = Shot::HeavyShell, .at = {90, -37, -0.1f}, .velocity = {25, 0, 0}, .flags = Scaled, .finish = SurviveFirstHit}}},
        {.armedAt = {{Attack2, 1}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {30, -60, -0.1f}, .velocity = {25, 30, 0}, .flags = Scaled}}},
        {.armedAt = {{Attack2, 3}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {30, -60, -0.1f}, .velocity = {25, 20, 0}, .flags = Scaled}}},
        {.armedAt = {{Attack2, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {30, -60, -0.1f}, .velocity = {25, 10, 0}, .flags = Scaled}}}}},
    {.kinds = {Mech::RobotMk1}, .cues = {{Attack1, 3, "sword03"}, {Attack2, 4, "boom02"}}},
    {.kinds = {Mech::RobotMk2}, .cues = {{Attack1, 1, "sword03"}, {Attack2, 2, "boom02"}}},
    {.kinds = {Mech::RobotMk3}, .cues = {{Attack1, 2, "sword03"}, {Attack2, 2, "boom02"}}},
    {.kinds = {Mech::MotorCube},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun07", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, 18, -0.1f}, .velocity = {15, 10, 0}, .flags = Faced, .finish = Strafe}}},
        {.armedAt = {{Attack2, 1}, {Attack2, 2}}, .sound = "gun07", .shots = {
            {.id = Shot::Bullet, .at = {10, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Mech::SkyCube},
     .cues = {{Attack1, 1, "laser02"}},
     .slots = {
        {.armedAt = {{Attack2, 1}, {Attack2, 3}}, .sound = "gun01", .shots = {
            {.id = Shot::SwirlMissile, .at = {10, -10, -30}, .velocity = {12, 0, 0}, .flags = FromWaist | ByCatalogue | Ownerless, .finish = StartSwirl},
            {.id = Shot::SwirlMissile, .at = {10, -10, 30}, .velocity = {12, 0, 0}, .flags = FromWaist | ByCatalogue | Ownerless, .finish = StartSwirl}}}}},
    {.kinds = {Mech::AngelCube}, .cues = {{Attack1, 1, "laser02"}, {Attack2, 2, "laser07"}}},
    {.kinds = {Hero::Martial},
     .cues = {{Attack1, 2, "punch10"}, {Attack3, 1, "punch03"}, {Combo1A, 3, "boom04"}, {Combo1C, 1, "punch04"},
              {Combo2A, 2, "sword02"}, {Combo2C, 1, "punch04"}, {Combo3A, 0, "punch09"}, {Combo3A, 3, "punch09"},
              {Finisher1, 1, "punch05"}, {Finisher2, 1, "punch03"}, {Finisher3, 0, "punch09"}, {Super3, 0, "laser09"}},
     .everyTick = ThrowBoomerangs, .watches = {{Super3, 0}}},
    {.kinds = {Hero::MartialMecha},
     .cues = {{Attack1, 3, "boom04"}, {Combo1B, 2, "laser04"}},
     .slots = {
        {.armedAt = {{Attack2, 1}, {Attack2, 3}, {Attack2, 5}}, .sound = "gun03", .shots = {
            {.id = Shot::HiddenBullet, .at = {72, -34, -0.1f}, .velocity = {15, 0, 0}},
            {.id = Shot::HiddenBullet, .at = {114, -52, 0.1f}, .velocity = {15, 0, 0}}}},
        {.armedAt = {{Attack3, 1}, {Attack3, 3}, {Attack3, 5}}, .sound = "gun07", .shots = {
            {.id = Shot::HeavyBullet, .at = {41, -4, -0.1f}, .velocity = {15, 0, 0}},
            {.id = Shot::HeavyBullet, .at = {67, -18, 0.1f}, .velocity = {15, 0, 0}}}},
        {.armedAt = {{Combo1A, 2}}, .sound = "gun06", .shots = {
            {.id = Shot::MechaRocket, .at = {67, -38, 0.1f}, .velocity = {18, 0, 0}}}}}},
    {.kinds = {Hero::Cannon},
     .cues = {{Attack1, 2, "punch04"}, {Attack2, 2, "laser06"}, {Attack3, 3, "boom04"}, {Combo1A, 0, "punch02"},
              {Combo1C, 0, "punch03"}, {Combo2A, 3, "laser09"}, {Combo2C, 0, "laser09"}, {Combo3A, 0, "boom02"},
              {Combo3C, 0, "fire01"}, {Finisher1, 4, "laser04"}, {Finisher3, 0, "boom03"}, {Super2, 0, "laser05"}},
     .everyTick = LooseMissileSwarm, .watches = {{Finisher2, 0}}},
    {.kinds = {Hero::CannonMecha},
     .cues = {{Attack2, 2, "hit02"}, {Combo2A, 2, "punch03"}, {Combo2B, 2, "punch05"}, {Combo2C, 2, "punch03"},
              {Finisher2, 3, "hit02"}, {Finisher3, 6, "laser08"}},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "boom05", .shots = {
            {.id = Shot::BoosterShell, .at = {60, -55, -0.1f}, .velocity = {20, 2, 0}, .lob = {45, 20}}}},
        {.armedAt = {{Attack1, 3}}, .sound = "boom05", .shots = {
            {.id = Shot::BoosterShell, .at = {15, -44, -0.2f}, .velocity = {20, 2, 0}, .lob = {45, 20}}}},
        {.armedAt = {{Attack3, 1}, {Attack3, 3}, {Attack3, 5}, {Combo3A, 1}, {Combo3A, 3}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {20, -20, 0.1f}, .velocity = {15, 0, 0}}}}}},
    {.kinds = {Hero::Sword},
     .cues = {{Attack1, 1, "sword05"}, {Attack2, 2, "sword04"}, {Attack3, 2, "sword03"}, {Combo1B, 0, "sword04"},
              {Combo2B, 0, "punch03"}, {Finisher1, 1, "sword04"}, {Finisher2, 2, "sword01"}, {Finisher3, 0, "laser06"}}},
    {.kinds = {Hero::SwordMecha},
     .cues = {{Attack1, 1, "sword01"}, {Attack2, 2, "sword03"}, {Attack3, 3, "laser04"}, {Combo1A, 2, "sword02"},
              {Combo2B, 1, "sword04"}, {Finisher1, 3, "hit02"}, {Finisher2, 0, "sword01"}, {Finisher2, 4, "laser07"}}},
    {.kinds = {Hero::Gunner},
     .cues = {{Attack2, 1, "punch02"}, {Attack3, 4, "boom05"}, {Combo2A, 1, "punch03"}, {Combo2B, 1, "punch02"}},
     .slots = {
        {.armedAt = {{Finisher3, 2}}, .sound = "gun12", .action = BlastGroundAhead},
        {.armedAt = {{Attack1, 2}, {Combo1A, 3}, {Combo1B, 1}, {Combo1C, 1}}, .sound = "gun12", .shots = {
            {.id = Shot::Slugger, .at = {50, -15, 0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Finisher2, 2}, {Finisher2, 4}, {Finisher2, 6}}, .sound = "gun12", .shots = {
            {.id = Shot::Slugger, .at = {40, 0, 0.1f}, .velocity = {12, 12, 0}}}},
        {.armedAt = {{Finisher1, 4}, {Finisher1, 6}, {Finisher1, 8}, {Finisher1, 10}}, .sound = "gun12", .shots = {
            {.id = Shot::HiddenBullet, .at = {50, -18, 0.1f}, .velocity = {15, 0, 0}}}}}},
    {.kinds = {Hero::GunnerMecha},
     .cues = {{Attack2, 7, "boom05"}, {Attack3, 6, "boom03"}, {Combo2A, 2, "boom05"}},
     .slots = {
        {.armedAt = {{Attack1, 3}, {Finisher2, 6}}, .sound = "gun07", .shots = {
            {.id = Shot::Slugger, .at = {60, -55, 0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Combo1A, 1}, {Combo1B, 1}, {Finisher2, 2}, {Finisher2, 4}}, .sound = "gun07", .shots = {
            {.id = Shot::Slugger, .at = {60, -40, 0.1f}, .velocity = {12, 2.5f, 0}}}},
        {.armedAt = {{Finisher1, 4}}, .sound = "boom01", .shots = {
            {.id = Shot::HeroRocket, .at = {90, -25, 0.1f}, .velocity = {12, 0, 0}}}}}},
    {.kinds = {Hero::Laser},
     .cues = {{Attack1, 1, "sword02"}, {Attack2, 1, "laser06"}, {Attack3, 1, "punch03"}, {Combo1A, 3, "sword02"},
              {Combo2A, 2, "sword01"}, {Combo2C, 1, "laser09"}, {Combo3A, 2, "laser09"}, {Combo3C, 2, "laser01"},
              {Finisher1, 0, "laser07"}, {Finisher2, 3, "boom04"}, {Finisher3, 0, "laser02"}, {Super2, 0, "gun06"},
              {Super3, 1, "gun06"}, {Super4, 0, "boom03"}},
     .everyTick = TauntAndRelease, .watches = {{Super2, 0}, {Super3, 5}, {Super4, 0}}},
    {.kinds = {Hero::LaserMecha},
     .cues = {{Attack3, 5, "laser09"}},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun01", .shots = {
            {.id = Shot::HiddenBullet, .at = {10, 40, 0.1f}, .velocity = {15, 0, 0}}}},
        {.armedAt = {{Attack2, 5}}, .sound = "punch07", .shots = {
            {.id = Shot::BoardBomb, .at = {83, -20, -0.1f}, .velocity = {12, 6, 0}, .flags = ByCatalogue | Faced}}},
        {.armedAt = {{Combo2A, 5}}, .sound = "punch07", .shots = {
            {.id = Shot::BoardBomb, .at = {83, -70, -0.1f}, .velocity = {12, 5, 0}, .lob = {30, 20}, .flags = ByCatalogue | Faced}}},
        {.armedAt = {{Finisher2, 5}}, .sound = "hit02", .shots = {
            {.id = Shot::BoardMissile, .at = {103, -25, -0.1f}, .velocity = {10, 5, 0}, .lob = {110, 15}, .flags = ByCatalogue | Faced}}}}},
    {.kinds = {Hero::Giant},
     .cues = {{Attack1, 2, "punch04"}, {Attack2, 1, "punch05"}, {Attack3, 2, "punch10"}, {Combo1A, 2, "boom04"},
              {Combo1C, 1, "punch03"}, {Combo2A, 1, "punch04"}, {Combo3A, 1, "punch05"}, {Finisher1, 2, "sword02"},
              {Finisher2, 1, "laser09"}, {Finisher3, 4, "boom02"}, {Super3, 0, "sword02"}, {Super4, 0, "boom03"}}},
    {.kinds = {Hero::GiantMecha},
     .cues = {{Attack2, 1, "punch09"}, {Attack2, 4, "punch09"}, {Attack2, 9, "hit02"}, {Attack3, 7, "boom01"}},
     .slots = {
        {.armedAt = {{Attack1, 7}, {Attack1, 9}, {Attack1, 11}}, .sound = "gun01", .shots = {
            {.id = Shot::HeavyBullet, .at = {14, -26, -0.1f}, .velocity = {15, 0, 0}}}}}},
};
// clang-format on

}  // namespace

// Hands out the table above, with one row for each kind of fighter. Cues pair a motion and a frame
// with a sound; slots arm a group of shots, or an action function, at one or more such frames. The
// gunman's first slot, armed at frames 2 and 4 of the first attack, thus describes the same bullet
// twice. Behaviour that does not fit a frame list goes into the row's everyTick function.
std::span<const AttackEvents> PlayerAttackEvents() {
    // The span refers to the array without copying it. The array has static storage, so the span
    // stays valid for the rest of the run, and its length follows the number of rows.
    return c_events;
}
