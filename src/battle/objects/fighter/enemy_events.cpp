// The attack events of the zombies and bosses.
#include "battle/data/balance_data.h"
#include "battle/names/create_ids.h"
#include "battle/objects/fighter/attack_events.h"
#include "battle/objects/model/model.h"
#include "battle/objects/shot/shot.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "frame/app/random.h"

namespace {

using namespace Motion;
using enum Launch::Flag;
using Rule = SlotEvent::Rule;

// The count at which a summons is still allowed: with 14 enemies HasRoomForSummons says yes, with
// 15 no. It limits the start of a wave and not its size, because RaiseSleepers adds its ten
// zombies without asking again.
constexpr std::size_t c_iMostEnemiesToSummon = 14;

// The order matters, since Groan drops the first three by position: a name put in at the front
// would push one of the big voices into the common pool. The cues hold spans into this array and
// not copies, so it has to stay at namespace scope, where it lives as long as the table.
constexpr const char* c_strVoices[] = {"zom01", "zom02", "zom03", "zom04", "zom05", "zom06",
                                       "zom07", "zom08", "zom09", "zom10", "zom11", "zom12"};

// The first three voices are kept for the big zombies.
constexpr SoundCue Groan(int motion, int frame) {
    // The subspan leaves nine names, zom04 to zom12. The sound stays null, and that is what sends
    // PlayCue to the list: a cue with both would play the fixed sound and never draw.
    return {.motion = motion, .frame = frame, .oneOf = std::span(c_strVoices).subspan(3)};
}

// Draws from all twelve names, so a roar can also come out as one of the voices that Groan uses.
// Only the reverse is ruled out.
constexpr SoundCue Roar(int motion, int frame) {
    return {.motion = motion, .frame = frame, .oneOf = c_strVoices};
}

// A finish for Fire, so it runs once the shot is placed and moving. It multiplies the scale that
// the shot was created with, and a shot made at 1 ends at 1.5. The muzzle and the speed were
// worked out before and do not grow with it. The fighter is not needed, but the parameter must
// stay to match the finish pointer in Launch.
void Enlarge(CXShoot& shot, const CXModel&) {
    shot.m_vScale *= 1.5f;
}

// Unlike Enlarge, this replaces the shot's own scale with the fighter's, so whatever scale the
// shot was created with is lost. It changes the size only: the sawblade's row has no Scaled flag,
// so its muzzle stays 52 ahead and 7 up however large the thrower is.
void MatchScale(CXShoot& shot, const CXModel& fighter) {
    shot.m_vScale = fighter.m_vScale;
}

// Throws a fan to one side of the target, at 0, -15 and -30 degrees from it. The turn goes through
// AimAngle, so it is added before the limit for a pitcher facing right: a target at -80 degrees
// gives -80, then -90 for both others. Without a target AimAngle leaves the turn out, and the
// three balls fly the same way, parted only by their jitter.
void PitchThree(CXModel& pitcher) {
    // There is no Aimed flag, because Fire would then aim every ball straight at the target. The x
    // velocity serves as the ground speed for the loop below, and the y velocity of -10 is kept as
    // it is. The jitter of 40 moves each ball by -20 to 19 in depth, drawn anew for each.
    constexpr Launch ball = {.id = Shot::LobbedBaseball,
                             .at = {60, 15, -0.1f},
                             .jitter = {0, 0, 40},
                             .velocity = {10, -10, 0},
                             .lob = {45},
                             .flags = FromWaist};
    // Fire sets a straight velocity first, and Aim then overwrites its x and z. With the target
    // straight ahead on the right, the turn of -30 makes the speed of 10 into about 8.7 in x and
    // -5 in z.
    for (const float turn : {0.0f, -15.0f, -30.0f}) Aim(Fire(pitcher, ball), ball.velocity.x, AimAngle(pitcher, turn));
}

// Lobs an even fan around the target, with the middle flask aimed straight at it. Here the turn is
// added to the result of AimAngle and not passed in, so it also holds when there is no target, and
// it may go past the limit of 90 degrees. A chemist facing right with the target at 90 throws at
// 60, 90 and 120.
void LobThreeFlasks(CXModel& chemist) {
    // Enlarge runs inside Fire, before the aiming below. The two do not disturb each other, since
    // one changes only the scale and the other only the x and z velocity. Aimed is left out for
    // the same reason as in PitchThree: the angle differs from flask to flask.
    constexpr Launch flask = {.id = Shot::LobbedFlask,
                              .at = {20, -10, -0.1f},
                              .velocity = {8, -12, 0},
                              .lob = {45},
                              .flags = FromWaist | Faced,
                              .finish = Enlarge};
    // With no target the chemist's angle is 180, so the flasks go at 150, 180 and 210 degrees. At
    // a speed of 8 that is about -6.9, -8 and -6.9 in x, and 4, 0 and -4 in z.
    for (const float turn : {-30.0f, 0.0f, 30.0f})
        Aim(Fire(chemist, flask), flask.velocity.x, AimAngle(chemist) + turn);
}

// Throws three traps, one straight ahead and one along each diagonal in depth. They follow the
// trapper's facing and pay no heed to the target. As they are ownerless, they hold no pointer to
// the trapper and can stay after it is gone.
void ScatterTraps(CXModel& trapper) {
    // The variant is drawn for each trap, so the same one may come up twice. The draw counts on
    // from Trap1, which means that the three create IDs must stay next to each other. The spread
    // adds 0 to 4 to the x velocity of 8, so the traps leave at 8 to 12.
    constexpr Launch trap = {.id = Shot::Trap1,
                             .variants = 3,
                             .at = {8, 0, -0.1f},
                             .velocity = {8, 3, 0},
                             .spread = {5, 0, 0},
                             .flags = FromWaist | Faced | Ownerless};
    for (const float side : {1.0f, 0.0f, -1.0f}) {
        // The speed is drawn inside Fire, so each trap has its own and they do not land in an even
        // line.
        CXShoot& shot = Fire(trapper, trap);
        // The depth speed is taken from the x speed that was drawn, which keeps the outer traps on
        // a true diagonal at any speed. Fire has already given x the facing sign, and the absolute
        // value takes it off again, so that side 1 means greater depth whichever way the trapper
        // faces. With x at -10, the three get 10, 0 and -10.
        shot.m_vVel.z = side * std::abs(shot.m_vVel.x);
    }
}

// The steps that each summoned zombie goes through, shared by UnloadCrawler and RaiseSleepers. The
// position is in the world, so callers put their offsets through Ahead first. The create ID must
// be that of a model, since the result is used as one. Callers make their own changes on the
// returned zombie, after everything here has been set, so theirs are the values that stand.
CXModel& Summon(const CXModel& summoner, int createID, PVRTVec3 position) {
    CXModel& zombie = *Spawn<CXModel>(createID, position);
    zombie.SetMirrored(summoner.IsMirrored());
    CXBalanceData::SetData(&zombie);
    zombie.SetRateTargetType();
    return zombie;
}

// An empty carrier throws dynamite instead.
void UnloadCrawler(CXModel& carrier) {
    // The special ammo is the number of crawlers still aboard. With none left, two sticks fly
    // straight ahead, 20 to either side in depth. Fire copies what it needs from the launch, so
    // one built on the spot will do. The row has no FromWaist flag, so the height of 10 counts
    // from the carrier's feet.
    if (carrier.m_iSpecialAmmo <= 0) {
        for (const float z : {-20.0f, 20.0f})
            Fire(carrier, {.id = Shot::Dynamite, .at = {60, -10, z}, .velocity = {10, 0, 0}, .flags = Faced});
        return;
    }
    // One crawler is taken off for each opening. A carrier with 2 aboard lets out two, and its
    // third opening throws dynamite. Since this is reached only with a count above 0, it cannot
    // take the count below 0.
    --carrier.m_iSpecialAmmo;
    CXModel& crawler = Summon(carrier, Zombie::Crawler, carrier.Ahead({70, 0, -0.1f}));
    // Ahead works from the carrier's own position, so the height is set outright to put the
    // crawler on the ground wherever the carrier is.
    crawler.m_vPos.y = c_fGroundY;
    crawler.m_bSpawnBlink = false;
    // It comes out already walking and not in the motion it was created with. This has to follow
    // Summon, like the two lines above, as there is no crawler to change before that.
    crawler.SetMotion(Walk);
}

// The row's everyTick hook. It is called on every tick of the devourer's events and in every
// motion, so it has to look for its moment itself. The row repeats this motion and frame under
// watches, and the two must be changed together. Nothing here tests the sub-tick, so it sprays on
// each tick of the frame: with 4 ticks to the frame, that makes eight effects, while the cue on
// the same frame sounds once.
void Chew(CXModel& devourer) {
    if (devourer.GetMotion() != Attack3 || devourer.GetFrame() != 6) return;
    // Both effects start at the same point, 82 ahead and half way up the body. The body height is
    // read on each call, but the 82 does not grow with the devourer's scale. Only the size of the
    // effect does: a devourer at 1.5 gives effects at 1.8.
    const auto spray = [&devourer](int createID, bool mirrored) {
        CXObj& effect = *Spawn(createID, devourer.Ahead({82, -devourer.m_body.height / 2, -0.1f}));
        effect.SetMirrored(mirrored);
        effect.m_vScale = devourer.m_vScale * 1.2f;
    };
    // The flash is turned against the devourer's facing and the spark goes with it, so the two
    // open to opposite sides of the mouth point.
    spray(Fx::PlayerFlash, !devourer.IsMirrored());
    // Picks Spark2 or the create ID after it, so those two must stay next to each other.
    spray(Fx::Spark2 + Random(2), devourer.IsMirrored());
}

// The condition on both of the boss's summoning events. IsDue asks it only when the moment has
// come and the slot is at rest, and an armed slot is not asked again. A refusal also drops the
// warning sound, since RunSlot plays that. The question is put again on each tick of the frame, so
// a wave refused on the first tick can still start on a later one if enemies have died in between.
bool HasRoomForSummons() {
    // Counts the whole enemy group and not just those that were summoned. The two events are five
    // frames into Attack3 and seven, so zombies from the first that have joined the group by then
    // count against the second.
    return CXObjManager::Models(Group::Enemy).size() <= c_iMostEnemiesToSummon;
}

void RaiseSleepers(CXModel& boss) {
    for (int k = 0; k < 10; ++k) {
        // Drawn for each zombie on its own, so a wave is a mixture and the share of each kind
        // varies. A draw of 1 gives a lurker and 0 a sleeper.
        const int createID = Random(2) ? Zombie::Lurker : Zombie::Sleeper;
        // The height offset is 0, and unlike the crawler these are not put on the ground
        // afterwards: they keep the height that Ahead gives. They also face the way the boss does.
        Summon(boss, createID, boss.Ahead({150, 0, 150.0f * static_cast<float>(k - 1)}));
    }
}

// They come down on both sides of the boss and hop toward him. Each carrier takes statistics as the zombies called
// with it do; the base-rush roll that follows for them is left out here, since a shot has no class, attack type or
// rush of a unit's to read or set.
void CallHoppers(CXModel& boss) {
    // Five rounds with one hopper on each side make ten, always split evenly between left and
    // right.
    for (int pair = 0; pair < 5; ++pair) {
        for (const float side : {-1.0f, 1.0f}) {
            // Each side has its own band of depth, 150 off the boss, with a shift of -200 to 199.
            // The left one runs from 350 below his depth to 49 above it, the right one from 50
            // below to 349 above. The bands overlap around him, so the hoppers do not come in two
            // clean rows.
            const float depth = boss.m_vPos.z + 150 * side + static_cast<float>(Random(400) - 200);
            // The place is worked out from the boss's position without Ahead, because both sides
            // are wanted whichever way he faces. The height of -50 is a fixed one in the world and
            // does not follow his. Being spawned and not fired, a hopper gets neither the boss as
            // owner nor his attack power.
            CXObj& hopper = *Spawn(Shot::Hopper, {boss.m_vPos.x + 400 * side, -50, depth});
            // Mirrored on the right side only, so that each hopper faces inward to the boss.
            hopper.SetMirrored(side > 0);
            CXBalanceData::SetData(&hopper);
        }
    }
}

// clang-format off
const AttackEvents c_events[] = {
    {.kinds = {Zombie::Walker, Zombie::Builder, Zombie::Crawler, Zombie::Sleeper, Zombie::Drifter,
              Zombie::BigWalker, Zombie::HugeWalker, Zombie::Patient, Zombie::BigPatient, Zombie::HugePatient,
              Zombie::Camper, Zombie::Convict, Zombie::BigConvict, Zombie::Recruit, Zombie::BigRecruit,
              Zombie::Mutant, Zombie::Mauler, Zombie::Lurker},
     .cues = {Groan(Attack1, 2), Groan(Attack2, 2)}},
    {.kinds = {Zombie::Clerk, Zombie::Waiter, Zombie::Stalker, Zombie::Reaper},
     .cues = {Groan(Attack1, 3), Groan(Attack2, 3)}},
    {.kinds = {Zombie::Butcher, Zombie::BigButcher, Zombie::HugeButcher, Zombie::Wrestler, Zombie::BigWrestler},
     .cues = {Roar(Attack1, 2), Roar(Attack2, 2)}},
    {.kinds = {Zombie::Cop, Zombie::Warden},
     .cues = {{Attack2, 3, "punch09"}},
     .slots = {
        {.armedAt = {{Attack1, 3}, {Attack1, 5}}, .sound = "gun12", .shots = {
            {.id = Shot::EnemyBullet, .at = {8, 5, -2}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Postman},
     .cues = {{Attack2, 2, "punch07"}},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch09", .shots = {
            {.id = Shot::Parcel, .at = {8, 1, -2}, .velocity = {12, 0, 0}, .flags = FromWaist}}},
        {.armedAt = {{Attack1, 4}}, .sound = "punch09", .shots = {
            {.id = Shot::Parcel, .at = {9, 2, 2}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Trooper},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun12", .shots = {
            {.id = Shot::Spike, .at = {25, 18, -1}, .velocity = {12, 0, 0}, .flags = FromWaist}}},
        {.armedAt = {{Attack2, 6}}, .sound = "gun12", .shots = {
            {.id = Shot::Spike, .at = {25, 10, -1}, .velocity = {10, -3, 0}, .flags = FromWaist},
            {.id = Shot::Spike, .at = {25, 10, -1}, .velocity = {10, -1, 0}, .flags = FromWaist},
            {.id = Shot::Spike, .at = {25, 10, -1}, .velocity = {10, 1, 0}, .flags = FromWaist},
            {.id = Shot::Spike, .at = {25, 10, -1}, .velocity = {10, 3, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Doorman, Zombie::Bulwark}, .cues = {Groan(Attack1, 2)}},
    {.kinds = {Zombie::Linebacker}, .cues = {Groan(Attack1, 2), Groan(Attack2, 3)}},
    {.kinds = {Zombie::Juggernaut}, .cues = {Roar(Attack1, 2)}},
    {.kinds = {Zombie::Lumberjack}, .cues = {Groan(Attack1, 3), Groan(Attack2, 4)}},
    {.kinds = {Zombie::Miner}, .cues = {Roar(Attack1, 3), Roar(Attack2, 1)}},
    {.kinds = {Zombie::Chemist, Zombie::Surgeon},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedFlask, .at = {20, -10, -0.1f}, .velocity = {8, -12, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}},
        {.armedAt = {{Attack2, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Flask, .at = {9, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Bomber},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedDynamite, .at = {20, -20, -0.1f}, .velocity = {10, -10, 0}, .lob = {45}, .flags = FromWaist | Aimed}}},
        {.armedAt = {{Attack2, 2}}, .sound = "punch07", .shots = {
            {.id = Shot::Dynamite, .at = {9, 30, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Pitcher},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "punch07", .action = PitchThree},
        {.armedAt = {{Attack2, 3}, {Attack2, 5}}, .sound = "punch07", .shots = {
            {.id = Shot::Baseball, .at = {60, 15, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Arsonist},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedBottle, .at = {20, -10, -0.1f}, .velocity = {8, -8, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}},
        {.armedAt = {{Attack2, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::Bottle, .at = {9, 0, -0.1f}, .velocity = {12, 3, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Belcher}, .cues = {{Attack1, 2, "fire01"}, {Attack2, 2, "fire01"}}},
    {.kinds = {Zombie::Bloater},
     .cues = {{Attack1, 2, "punch09"}},
     .slots = {
        {.armedAt = {{Attack2, 4}}, .sound = "punch07", .shots = {
            {.id = Shot::Bile, .at = {20, -10, -0.1f}, .velocity = {8, -12, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}}}},
    {.kinds = {Zombie::Clinger},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::Leech, .at = {15, -2, -0.1f}, .velocity = {8, -5, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}}}},
    {.kinds = {Zombie::Trapper},
     .cues = {{Attack1, 2, "punch09"}},
     .slots = {
        {.armedAt = {{Attack2, 2}}, .sound = "punch07", .action = ScatterTraps}}},
    {.kinds = {Zombie::Nurse},
     .cues = {{Attack3, 7, "laser01"}},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "sword03", .shots = {
            {.id = Shot::Scalpel1, .variants = 2, .at = {12, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist | Faced}}},
        {.armedAt = {{Attack2, 2}}, .sound = "sword03", .shots = {
            {.id = Shot::Syringe1, .variants = 2, .at = {12, 0, -0.1f}, .velocity = {12, 1, 4}, .flags = FromWaist | Faced},
            {.id = Shot::Syringe1, .variants = 2, .at = {12, 0, -0.1f}, .velocity = {12, 1, 0}, .flags = FromWaist | Faced}}}}},
    {.kinds = {Zombie::Hound, Zombie::Mastiff, Zombie::BigMastiff, Zombie::BombHound},
     .cues = {{Attack1, 3, "zom02"}, {Attack2, 3, "zom02"}}},
    {.kinds = {Zombie::Scooter},
     .cues = {{Attack3, 2, "sword03"}},
     .slots = {
        {.armedAt = {{Attack1, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Wrench, .at = {12, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist | Faced}}},
        {.armedAt = {{Attack2, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Tyre, .at = {12, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist | Faced}}}}},
    {.kinds = {Zombie::Biker, Zombie::Raider},
     .cues = {{Attack2, 5, "sword04"}},
     .slots = {
        {.armedAt = {{Attack1, 4}}, .sound = "gun03", .shots = {
            {.id = Shot::Rocket, .at = {12, 2, -0.1f}, .velocity = {20, 0, 0}, .flags = FromWaist | Faced}}}}},
    {.kinds = {Zombie::Mortar},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "boom05", .shots = {
            {.id = Shot::MortarShell, .at = {20, -40, -0.1f}, .velocity = {20, 4, 0}, .lob = {45, 20}, .flags = Faced}}}}},
    {.kinds = {Zombie::Catapult},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "boom05", .shots = {
            {.id = Shot::Boulder, .at = {-35, -50, -0.1f}, .velocity = {15, 10, 0}, .lob = {45, 15}, .flags = Faced}}},
        {.armedAt = {{Attack2, 2}, {Attack2, 4}}, .sound = "punch09", .shots = {
            {.id = Shot::Scrap1, .variants = 4, .at = {65, -15, -15}, .velocity = {12, 0, 0}, .flags = Faced},
            {.id = Shot::Scrap1, .variants = 4, .at = {65, -15, 15}, .velocity = {12, 0, 0}, .flags = Faced}}}}},
    {.kinds = {Zombie::Carrier},
     .slots = {
        {.armedAt = {{Attack1, 6}}, .sound = "punch09", .shots = {
            {.id = Shot::FlungZombie, .at = {70, -110, -0.1f}, .velocity = {15, 8, 0}, .spread = {8, 5, 0}, .lob = {45, 15}, .flags = Faced}}},
        {.armedAt = {{Attack2, 5}}, .sound = "boom05", .shots = {
            {.id = Shot::LobbedDynamite, .at = {70, -110, -0.1f}, .velocity = {20, 8, 0}, .lob = {45, 20}, .flags = Faced}}},
        {.armedAt = {{Attack3, 5}}, .sound = "boom05", .action = UnloadCrawler}}},
    {.kinds = {Zombie::Drone},
     .slots = {
        {.armedAt = {{Attack1, 1}}, .sound = "gun07", .shots = {
            {.id = Shot::EnemyBullet, .at = {8, 5, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Dozer},
     .cues = {{Attack2, 3, "punch07"}},
     .slots = {
        {.armedAt = {{Attack1, 6}}, .sound = "gun12", .shots = {
            {.id = Shot::Harpoon, .at = {53, -28, -0.1f}, .velocity = {20, 0, 0}, .flags = Faced}}}}},
    {.kinds = {Zombie::Devourer},
     .cues = {{Attack2, 3, "punch07"}, {Attack3, 6, "gun12"}},
     .slots = {
        {.armedAt = {{Attack1, 5}, {Attack1, 7}}, .sound = "gun12", .shots = {
            {.id = Shot::Goo, .at = {53, -28, -0.1f}, .velocity = {10, 0, 0}, .flags = Faced}}}},
     .everyTick = Chew, .watches = {{Attack3, 6}}},
    {.kinds = {Boss::Brawler, Boss::BrawlerVeteran},
     .cues = {{Attack1, 2, "sword02"}, {Attack2, 2, "punch03"}, {Attack3, 2, "punch02"}, {Combo1B, 0, "sword02"},
              {Combo2A, 1, "punch03"}, {Combo3A, 0, "punch09"}, {Combo3B, 0, "punch03"}, {Combo3C, 2, "punch03"},
              {Finisher1, 3, "laser09"}, {Finisher2, 3, "hit02"}, {Finisher3, 1, "laser09"}}},
    {.kinds = {Boss::Gunslinger, Boss::GunslingerVeteran},
     .cues = {{Attack2, 2, "sword03"}, {Attack3, 2, "sword02"}, {Attack3, 4, "sword03"}, {Combo2A, 2, "laser09"},
              {Combo3A, 1, "punch03"}, {Finisher2, 3, "boom05"}},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Combo1A, 1}, {Combo1A, 3}, {Combo1C, 1}, {Combo1C, 3}, {Combo1C, 5}, {Finisher3, 1}, {Finisher3, 3}, {Finisher3, 5}, {Finisher3, 7}, {Finisher3, 9}, {Finisher3, 11}, {Finisher3, 13}}, .sound = "gun07", .shots = {
            {.id = Shot::EnemyHeavyBullet, .at = {85, -16, -0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Combo1B, 2}, {Finisher1, 4}, {Finisher3, 4}, {Finisher3, 12}}, .sound = "boom05", .shots = {
            {.id = Shot::MortarShell, .at = {22, -14, -0.1f}, .velocity = {15, 0, 0}}}},
        {.armedAt = {{Finisher1, 1}}, .sound = "boom05", .shots = {
            {.id = Shot::MortarShell, .at = {26, -45, -0.1f}, .velocity = {20, 10, 0}, .lob = {40, 20}, .flags = Faced}}}}},
    {.kinds = {Boss::Crusher},
     .cues = {{Attack1, 2, "boom04"}, {Attack2, 3, "boom04"}, {Attack3, 1, "boom05"}, {Combo1B, 1, "boom04"},
              {Combo1C, 2, "boom05"}, {Combo2A, 1, "boom04"}, {Combo3A, 1, "boom05"}, {Combo3B, 1, "boom04"},
              {Finisher1, 4, "boom05"}, {Finisher2, 1, "laser04"}, {Finisher3, 3, "boom05"}}},
    {.kinds = {Boss::DrZero},
     .cues = {{Attack2, 5, "sword03"}, {Combo2A, 1, "sword03"}, {Finisher2, 2, "hit02"}, {Super4, 2, "boom03"}},
     .slots = {
        {.armedAt = {{Attack3, 5}}, .sound = "warning03", .action = RaiseSleepers, .allowed = HasRoomForSummons},
        {.armedAt = {{Attack3, 7}}, .sound = "warning03", .action = CallHoppers, .allowed = HasRoomForSummons},
        {.armedAt = {{Attack1, 6}, {Attack1, 8}, {Attack1, 10}}, .sound = "laser09", .shots = {
            {.id = Shot::ZeroRay, .at = {54, -27, -0.1f}, .velocity = {12, 0, 0}}}},
        {.armedAt = {{Combo1A, 8}}, .sound = "punch07", .shots = {
            {.id = Shot::ZeroMissile, .at = {76, -43, -0.1f}, .velocity = {10, 5, 0}, .lob = {30, 20}, .flags = Faced}}},
        {.armedAt = {{Finisher1, 4}}, .sound = "punch07", .shots = {
            {.id = Shot::ZeroBomb, .at = {80, -57, -0.1f}, .velocity = {15, 10, 0}, .lob = {30, 20}, .flags = Faced}}}}},
    {.kinds = {Boss::ZeroTank},
     .cues = {{Attack3, 8, "laser09"}},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenEnemyBullet, .at = {77, -37, -0.1f}, .velocity = {25, 5, 0}, .flags = Scaled}}},
        {.armedAt = {{Attack2, 2}, {Attack2, 4}}, .sound = "boom04", .shots = {
            {.id = Shot::ZeroTorpedo, .at = {-11, -19, -0.1f}, .velocity = {0, 1, -5}, .flags = Scaled | Faced},
            {.id = Shot::ZeroTorpedo, .at = {-11, -19, 0.1f}, .velocity = {0, 1, 5}, .flags = Scaled | Faced}}}}},
    {.kinds = {Zombie::HugeSeeker, Zombie::Seeker}, .cues = {{Attack1, 2, "punch05"}}},
    {.kinds = {Zombie::TurnedFighter}, .cues = {{Attack1, 2, "punch02"}, {Attack2, 2, "punch03"}}},
    {.kinds = {Zombie::Sheriff},
     .slots = {
        {.armedAt = {{Attack1, 5}}, .sound = "gun12", .shots = {
            {.id = Shot::Bullet, .at = {52, -33, -2}, .velocity = {12, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::TurnedPolice}, .cues = {{Attack1, 2, "punch07"}}},
    {.kinds = {Zombie::BigChemist},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .action = LobThreeFlasks},
        {.armedAt = {{Attack2, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Flask, .at = {9, 0, -0.1f}, .velocity = {12, 0, -6}, .flags = FromWaist, .finish = Enlarge},
            {.id = Shot::Flask, .at = {9, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist, .finish = Enlarge},
            {.id = Shot::Flask, .at = {9, 0, -0.1f}, .velocity = {12, 0, 6}, .flags = FromWaist, .finish = Enlarge}}}}},
    {.kinds = {Zombie::Torcher},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedTorch, .at = {20, -10, -0.1f}, .velocity = {8, -8, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}},
        {.armedAt = {{Attack2, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::Torch, .at = {9, 0, -0.1f}, .velocity = {12, 3, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::TurnedBasketballer},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedSkull, .at = {20, -20, -0.1f}, .velocity = {10, -10, 0}, .lob = {45}, .flags = FromWaist | Aimed | BySide}}},
        {.armedAt = {{Attack2, 2}}, .sound = "punch07", .shots = {
            {.id = Shot::ThrownSkull, .at = {9, 0, -0.1f}, .velocity = {12, 1, 0}, .flags = FromWaist | BySide}}}}},
    {.kinds = {Zombie::BigPierrot}, .cues = {{Attack1, 2, "punch09"}, {Attack2, 2, "punch09"}}},
    {.kinds = {Zombie::Roller},
     .cues = {{Attack2, 3, "punch07"}},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "gun12", .shots = {
            {.id = Shot::Sawblade, .at = {52, -7, -0.1f}, .velocity = {12, 0, 0}, .flags = Faced, .finish = MatchScale}}}}},
    {.kinds = {Zombie::TurnedMarine},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun12", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, -15, 0.1f}, .velocity = {12, 0, 0}, .flags = BySide}}},
        {.armedAt = {{Attack2, 0}}, .sound = "gun04", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, -27, 50}, .velocity = {12, 0, 0}, .flags = BySide, .finish = SweepInDepth}}, .rule = Rule::Burst}}},
    {.kinds = {Zombie::TurnedFootballer}, .cues = {{Attack1, 3, "punch07"}, {Attack2, 2, "punch07"}}},
    {.kinds = {Zombie::Grenadier},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedFrag, .at = {20, -10, -0.1f}, .velocity = {8, -12, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}},
        {.armedAt = {{Attack2, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Frag, .at = {9, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::TurnedTank},
     .slots = {
        {.armedAt = {{Attack1, 2}}, .sound = "boom05", .shots = {
            {.id = Shot::TurnedShell, .at = {50, -30, -0.1f}, .velocity = {20, 2, 0}, .lob = {45, 20}, .flags = Scaled | BySide}}}}},
    {.kinds = {Zombie::TurnedCube},
     .cues = {{Attack1, 1, "laser02"}},
     .slots = {
        {.armedAt = {{Attack2, 1}, {Attack2, 3}}, .sound = "gun04", .shots = {
            {.id = Shot::SwirlMissile, .at = {10, -10, -30}, .velocity = {12, 0, 0}, .flags = FromWaist | BySide | Ownerless, .finish = StartSwirl},
            {.id = Shot::SwirlMissile, .at = {10, -10, 30}, .velocity = {12, 0, 0}, .flags = FromWaist | BySide | Ownerless, .finish = StartSwirl}}}}},
    {.kinds = {Zombie::Gunbot, Zombie::EliteGunbot},
     .slots = {
        {.armedAt = {{Attack1, 5}, {Attack1, 7}}, .sound = "gun07", .shots = {
            {.id = Shot::HeavyBullet, .at = {50, -47, 0.1f}, .velocity = {12, 0, 0}, .flags = BySide},
            {.id = Shot::Bullet, .at = {1, -35, -1}, .velocity = {12, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::Strider, Zombie::EliteStrider},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun07", .shots = {
            {.id = Shot::HiddenBullet, .at = {50, -68, -0.1f}, .velocity = {25, 30, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::SiegeWalker},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {13, -47, -20}, .velocity = {25, 0, 0}, .flags = BySide},
            {.id = Shot::HiddenBullet, .at = {13, -47, 20}, .velocity = {25, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::TurnedGunman},
     .slots = {
        {.armedAt = {{Attack1, 2}, {Attack1, 4}}, .sound = "gun12", .shots = {
            {.id = Shot::Bullet, .at = {38, -31, -0.1f}, .velocity = {12, 0, 0}, .flags = BySide}}},
        {.armedAt = {{Attack2, 3}}, .sound = "gun12", .shots = {
            {.id = Shot::Bullet, .at = {36, -26, -0.1f}, .velocity = {12, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::Toxicologist},
     .slots = {
        {.armedAt = {{Attack1, 3}}, .sound = "punch07", .shots = {
            {.id = Shot::LobbedToxin, .at = {20, -10, -0.1f}, .velocity = {8, -12, 0}, .lob = {45}, .flags = FromWaist | Aimed | Faced}}},
        {.armedAt = {{Attack2, 6}}, .sound = "punch07", .shots = {
            {.id = Shot::Toxin, .at = {9, 0, -0.1f}, .velocity = {12, 0, 0}, .flags = FromWaist}}}}},
    {.kinds = {Zombie::Laserbot, Zombie::EliteLaserbot},
     .slots = {
        {.armedAt = {{Attack1, 3}, {Attack1, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::BikeLaser, .at = {40, -15, -0.1f}, .velocity = {22, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::WarWalker},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun04", .shots = {
            {.id = Shot::HiddenBullet, .at = {40, -30, -20}, .velocity = {25, 0, 0}, .flags = BySide},
            {.id = Shot::HiddenBullet, .at = {40, -30, 20}, .velocity = {25, 0, 0}, .flags = BySide}}}}},
    {.kinds = {Zombie::Commando},
     .slots = {
        {.armedAt = {{Attack1, 1}, {Attack1, 3}, {Attack1, 5}}, .sound = "gun12", .shots = {
            {.id = Shot::EliteSpike, .at = {25, 18, -1}, .velocity = {12, 0, 0}, .flags = FromWaist}}},
        {.armedAt = {{Attack2, 6}}, .sound = "gun12", .shots = {
            {.id = Shot::EliteSpike, .at = {25, 10, -1}, .velocity = {10, -3, 0}, .flags = FromWaist},
            {.id = Shot::EliteSpike, .at = {25, 10, -1}, .velocity = {10, -1, 0}, .flags = FromWaist},
            {.id = Shot::EliteSpike, .at = {25, 10, -1}, .velocity = {10, 1, 0}, .flags = FromWaist},
            {.id = Shot::EliteSpike, .at = {25, 10, -1}, .velocity = {10, 3, 0}, .flags = FromWaist}}}}},
};
// clang-format on

}  // namespace

// Gives a view of the table and no copy. IndexEvents keeps pointers into it for the rest of the
// run, so the rows must stay in static storage. The lists inside a row last as long as the table
// only because they are written in its own braces: a row put together in a function and copied in
// would point at lists that are gone.
std::span<const AttackEvents> EnemyAttackEvents() {
    // A new row needs no other registration, as the index picks up its kinds on the first lookup.
    // The order of the events in a row has meaning, though: the place is the slot number, and
    // SweepInDepth reads slot 1. Putting an event before the turned marine's burst, or taking away
    // the one ahead of it, would make the sweep read another event's counter.
    return c_events;
}
