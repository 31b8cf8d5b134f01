// How attacks carry the attacker: lunges along the ground and leaps through the air.
#include "battle/objects/awaited_frames.h"
#include "battle/objects/model/model_support.h"

namespace {

// Moves attackers by table: a row is matched on the current motion and the model's kind. Lunges
// write the horizontal velocity directly, while leaps start the jump arc and fill in the
// JumpParameters that OnAttackMove hands back to its caller. The two tables are independent, so
// one motion may have a row in both, as Combo3A of Hero::Martial does. Air moves and two special
// hero motions are handled in code.
struct Lunge {
    int motion;
    KindSet kinds;
    // Along the facing direction; a negative value carries the attacker backward.
    float speed;
    // Added once per frame number: speed 3 with gain 3 gives 3 at frame 0 and 15 at frame 4.
    float gainPerFrame = 0;
    // Both ends of the frame range are included.
    int firstFrame = 0;
    int lastFrame = 999;
};

// clang-format off
constexpr Lunge c_lunges[] = {
    {Motion::Attack1, {Unit::Cyborg, Unit::Footballer, Zombie::TurnedFootballer}, 0.5f},
    {Motion::Attack2, c_hounds | KindSet{Unit::Fighter, Mech::MonsterTruck, Zombie::TurnedFighter}, 0.5f},
    {Motion::Attack2, {Unit::Gangster, Zombie::Linebacker}, 0.7f},
    {Motion::Attack2, {Hero::Martial}, 2.2f},
    {Motion::Attack2, {Hero::Laser}, 3},
    {Motion::Attack3, {Hero::Martial}, 5},
    {Motion::Attack3, {Hero::SwordMecha}, 10},
    {Motion::Attack3, {Boss::Brawler, Boss::BrawlerVeteran}, 6},
    {Motion::Combo1A, {Hero::Cannon}, 2},
    {Motion::Combo1B, {Hero::MartialMecha}, 12},
    {Motion::Combo2C, {Hero::Martial}, 4},
    {Motion::Combo3A, {Hero::Martial}, -3},
    {Motion::Combo3A, {Boss::Brawler, Boss::BrawlerVeteran}, 10},
    {Motion::Combo3B, {Boss::Brawler, Boss::BrawlerVeteran}, 2},
    {Motion::Finisher1, {Hero::Sword}, 10},
    {Motion::Finisher1, {Hero::Laser}, 12},
    {Motion::Finisher2, {Hero::CannonMecha}, 2},
    {.motion = Motion::Finisher2, .kinds = {Hero::SwordMecha, Hero::Giant}, .speed = 3, .gainPerFrame = 3},
    {.motion = Motion::Finisher2, .kinds = {Boss::Brawler, Boss::BrawlerVeteran}, .speed = 5, .firstFrame = 3,
     .lastFrame = 4},
    {Motion::Finisher3, {Hero::Sword}, 30},
};
// clang-format on

// A leap takes off at frame 0.
struct Leap {
    int motion;
    KindSet kinds;
    JumpParameters rising;
    std::optional<JumpParameters> falling;  // past the top of the arc, where that differs
    // In degrees. A start at 90 skips the first half of the climb, as the top is at 180.
    float startArc = 1;
};

// clang-format off
constexpr Leap c_leaps[] = {
    {Motion::Attack3, {Hero::Giant}, {4, 5, 25}},
    {Motion::Combo2A, {Hero::Martial}, {4, 3, 20}},
    {Motion::Combo3A, {Hero::Martial}, {-3, 2, 20}},
    {Motion::Combo3A, {Hero::Cannon}, {0, 60, 10}},
    {.motion = Motion::Combo3C, .kinds = {Hero::Cannon}, .rising = {0, 1, 30}, .falling = JumpParameters{0, 60, 10}},
    {Motion::Finisher1, {Hero::Martial}, {4, 7, 20}},
    {Motion::Finisher2, {Hero::Martial}, {3, 8, 20}},
    {Motion::Finisher2, {Hero::Sword}, {2.5f, 15, 27}},
    {Motion::Finisher2, {Hero::Gunner}, {-2.5f, 10, 15}},
    {Motion::Finisher2, {Boss::Crusher}, {15, 2, 20}},
    {Motion::Finisher2, {Boss::DrZero}, {5, 17, 24}},
    {Motion::Finisher3, {Boss::Brawler, Boss::BrawlerVeteran}, {1.5f, 12, 20}},
    {Motion::Super2, {Hero::Martial}, {3, 18, 6}},
    {.motion = Motion::Super4, .kinds = {Hero::Martial}, .rising = {2, 10, 25}, .startArc = 90},
};
// clang-format on

void TakeOff(CXModel& model, float startArc) {
    // Frame 0 can last several ticks, so the airborne test keeps the arc from being set back on
    // each of them. It also leaves a model that is already in flight on its present arc.
    if (model.GetFrame() == 0 && !model.IsAirborne()) model.m_fJumpArc = startArc;
}

void ApplyLunge(CXModel& model) {
    const int frame = model.GetFrame();
    for (const Lunge& lunge : c_lunges) {
        if (lunge.motion != model.GetMotion() || !lunge.kinds.Has(model.m_iCreateID)) continue;
        if (frame < lunge.firstFrame || frame > lunge.lastFrame) continue;
        // The loop does not stop at a match, so if two rows ever fitted the same frame, the later
        // one would win.
        model.m_vVel.x = (lunge.gainPerFrame * frame + lunge.speed) * model.FacingSign();
    }
}

void ApplyLeap(CXModel& model, JumpParameters& jump) {
    for (const Leap& leap : c_leaps) {
        if (leap.motion != model.GetMotion() || !leap.kinds.Has(model.m_iCreateID)) continue;
        TakeOff(model, leap.startArc);
        // Chosen anew on each call. The Combo3C leap of Hero::Cannon uses {0, 1, 30} up to 180
        // degrees and {0, 60, 10} beyond.
        jump = leap.falling && model.m_fJumpArc > 180 ? *leap.falling : leap.rising;
    }
}

// The gunner jumps, and the recoil of the shot at frame 2 throws the hero up a second time.
void ApplyRecoilJump(CXModel& gunner, JumpParameters& jump) {
    const int frame = gunner.GetFrame();
    if (frame <= 1) {
        if (!gunner.IsAirborne()) gunner.m_fJumpArc = 1;
        jump = {-1.5f, 24, 20};
    } else if (frame <= 6) {
        // Set even in mid-air, unlike in TakeOff, because the first jump may still be under way
        // and the recoil has to replace its arc.
        if (frame == AwaitedFrames::GunnerRecoil.frame) gunner.m_fJumpArc = 10;
        // After frame 6 neither branch applies, and the caller's parameters stay as they were.
        jump = gunner.m_fJumpArc > 180 ? JumpParameters{-4, 13, 30} : JumpParameters{-4, 7, 18};
    }
}

void ApplyAirMove(CXModel& model, JumpParameters& jump) {
    // Ends an air attack by going back to the plain jump motion. The matching timer must be
    // running before the motion gets here, or the attack is dropped at once.
    const auto lastsWhile = [&](const CountUpTimer& timer) {
        if (!timer.IsRunning()) model.SetMotion(Motion::Jump);
    };
    const auto& timers = model.m_airAttackTimers;

    switch (model.GetMotion()) {
    case Motion::AirLeap:
        TakeOff(model, 1);
        jump = {0, 30, 20};
        break;
    case Motion::AirAttack2: lastsWhile(timers[1]); break;
    case Motion::AirDash:
        // The first value falls from 20 to 0 once the dash timer has passed 8, while the motion
        // itself goes on until the timer stops.
        jump = {timers[2].Count() > 8 ? 0.0f : 20.0f, 30, 20};
        lastsWhile(timers[2]);
        break;
    case Motion::AirAttack3: lastsWhile(timers[3]); break;
    case Motion::AirAttack4: jump = {5, 20, 20}; break;
    }
}

}  // namespace

void CXModel::OnAttackMove(JumpParameters& jump) {
    if (IsDeActive() || IsBasic()) return;
    // Must come before ApplyLunge, which sets the new velocity. IsAttack leaves out jumps, the air
    // leap and the air dash, so those keep the velocity they came with.
    if (IsAttack() || IsUp()) m_vVel = {};

    if (m_iCreateID == Hero::Gunner && GetMotion() == Motion::Finisher3) return ApplyRecoilJump(*this, jump);
    if (m_iCreateID == Hero::Martial && GetMotion() == Motion::Super3) {
        // Hangs wherever the leap left it while the barrage lasts.
        m_fJumpArc = 0;
        // With the arc at 0 the hero no longer counts as airborne, so a leap that follows, such as
        // the one of Super4, can take off again.
        jump = {0, 0, 0};
        return;
    }
    ApplyLunge(*this);
    ApplyLeap(*this, jump);
    ApplyAirMove(*this, jump);
}
