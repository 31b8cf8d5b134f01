// Who and what comes with a model: a wreck's crew, a hero's entrance and aura, a leader's escort.
#include "battle/data/balance_data.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/model/model_support.h"
#include "battle/rules/controller.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/render/render_mode.h"

namespace {

// Without an offset the crew sits at half the machine's height.
struct Seat {
    int machine;
    // A machine with two rows throws out both crews, in table order.
    int crew;
    std::optional<PVRTVec3> offset;
};

// clang-format off
constexpr Seat c_seats[] = {
    {Mech::Cowboy, Unit::Fighter},
    {Mech::PizzaMan, Unit::Gangster},
    {Mech::ArmoredBike, Unit::Cyborg},
    {Hero::MartialMecha, Hero::Martial},
    {Hero::CannonMecha, Hero::Cannon, PVRTVec3{0, -20, 0}},
    {Hero::SwordMecha, Hero::Sword},
    {Hero::GunnerMecha, Hero::Gunner},
    {Hero::LaserMecha, Hero::Laser, PVRTVec3{0, -50, 0}},
    {Hero::GiantMecha, Hero::Giant},
    {Zombie::Scooter, Zombie::Clerk},
    {Zombie::Biker, Zombie::Butcher},
    {Zombie::Gunbot, Zombie::TurnedMarine},
    {Zombie::Gunbot, Zombie::Sheriff, PVRTVec3{-45, -20, 0}},
    {Zombie::EliteGunbot, Zombie::Grenadier},
    {Zombie::EliteGunbot, Zombie::Sheriff, PVRTVec3{-45, -20, 0}},
    {Zombie::Strider, Zombie::TurnedFootballer, PVRTVec3{-30, -60, 0}},
    {Zombie::EliteStrider, Zombie::Grenadier, PVRTVec3{-30, -60, 0}},
    {Zombie::Raider, Zombie::Butcher},
    {Zombie::Raider, Zombie::Stalker, PVRTVec3{-37, -20, 0}},
    {Zombie::Laserbot, Zombie::Mutant, PVRTVec3{-10, -30, 0}},
    {Zombie::EliteLaserbot, Zombie::Toxicologist, PVRTVec3{-10, -30, 0}},
};
// clang-format on

struct Entrance {
    int hero;
    int effect;
    // Zero means the hero comes on foot, and StartEntrance then shows a single effect.
    int mechaArrival = 0;
    // The x part shifts the arrival effect and the hero's starting point to the left by the same
    // amount; the y part moves the effect alone.
    PVRTVec2 mechaOffset;
};

// clang-format off
constexpr Entrance c_entrances[] = {
    {Hero::Martial, Fx::MartialEntrance},
    {Hero::MartialMecha, Fx::MartialEntrance, Fx::MartialMechaArrival, {50, 0}},
    {Hero::Cannon, Fx::CannonEntrance},
    {Hero::CannonMecha, Fx::CannonEntrance, Fx::CannonMechaArrival, {0, -20}},
    {Hero::Sword, Fx::SwordEntrance},
    {Hero::SwordMecha, Fx::SwordEntrance, Fx::SwordMechaArrival},
    {Hero::Gunner, Fx::GunnerEntrance},
    {Hero::GunnerMecha, Fx::GunnerEntrance, Fx::GunnerMechaArrival},
    {Hero::Laser, Fx::LaserEntrance},
    {Hero::LaserMecha, Fx::LaserEntrance, Fx::LaserMechaArrival, {0, -125}},
    {Hero::Giant, Fx::GiantEntrance},
    {Hero::GiantMecha, Fx::GiantEntrance, Fx::GiantMechaArrival},
};
// clang-format on

// Followers come in pairs, one on either side of the leader.
struct EscortPair {
    int leader;
    // This one stands at plus degrees, which gives it the larger z, and z grows toward the far
    // edge of the field.
    int farSide;
    int nearSide;
    // Measured from the x axis around the leader: 50 degrees at radius 100 puts the pair 64 to the
    // right and 77 to either side in depth. Past 90 degrees they stand to the left of the leader.
    float degrees;
    float radius;
};

// A leader may have several rows: the Brawler's two bring four followers.
constexpr EscortPair c_escorts[] = {
    {Boss::Brawler, Zombie::Trooper, Zombie::Belcher, 50, 100},
    {Boss::Brawler, Zombie::Trooper, Zombie::Belcher, 100, 100},
    {Boss::Gunslinger, Zombie::Gunbot, Zombie::EliteGunbot, 50, 150},
    {Boss::GunslingerVeteran, Zombie::Mortar, Zombie::Mortar, 50, 100},
};

constexpr KindSet c_shoutingHeroes = c_heroes | c_heroMechas;

// Throws one crew member out in a jump. The arc starts at 1 because 0 stands for no jump, the
// value CheckLanding resets it to.
CXModel* Eject(const CXModel& machine, int createID, PVRTVec3 offset) {
    CXModel* crew = Spawn<CXModel>(createID, machine.Ahead(offset));
    crew->m_fJumpArc = 1;
    crew->SetMotion(Motion::Jump);
    crew->SetMirrored(machine.IsMirrored());
    crew->m_bSpawnBlink = false;
    // Without this, IsSceneScript would play the full hero entrance for a pilot climbing out of a
    // mecha on its first tick.
    crew->m_bEntranceOff = true;
    // CreateUpgradeAura needs this flag, so a pilot from a hero mecha qualifies for the aura and
    // the crew of other machines does not.
    crew->m_bHeroUpgrade = c_heroMechas.Has(machine.m_iCreateID);
    CXBalanceData::SetData(crew);
    return crew;
}

// The hatch is rolled once per kind, so members of a kind leave from the same spot while the kinds
// are spread out. With no kinds, or a count of zero, the result is null.
CXModel* EjectSquad(const CXModel& carrier, std::initializer_list<int> kinds, int each) {
    CXModel* last = nullptr;
    for (const int createID : kinds) {
        const PVRTVec3 hatch = {static_cast<float>(-Random(80)), -35, Jitter(40)};
        for (int count = 0; count < each; ++count) last = Eject(carrier, createID, hatch);
    }
    return last;
}

// The last one out, or null for a kind without a crew.
CXModel* EjectCrew(const CXModel& machine) {
    if (machine.m_iCreateID == Zombie::WarWalker) return EjectSquad(machine, {Zombie::Mutant, Zombie::Toxicologist}, 3);
    if (machine.m_iCreateID == Zombie::SiegeWalker) {
        // Usually six come out, two of each kind; otherwise a single big one does.
        return Chance(90) ? EjectSquad(machine, {Zombie::Grenadier, Zombie::Recruit, Zombie::TurnedMarine}, 2)
                          : EjectSquad(machine, {Zombie::BigRecruit}, 1);
    }

    CXModel* last = nullptr;
    // Runs through the whole table instead of stopping at the first match. A Gunbot ejects a
    // TurnedMarine and then a Sheriff, and the Sheriff is what the caller gets.
    for (const Seat& seat : c_seats) {
        if (seat.machine != machine.m_iCreateID) continue;
        // Height grows downward, so the minus sign lifts the crew: from a machine 120 high it
        // starts 60 above the ground point.
        last = Eject(machine, seat.crew, seat.offset.value_or(PVRTVec3{0, -machine.m_body.height / 2, 0}));
    }
    return last;
}

// The blast joins the player's shots, and both it and the smoke have their scale set to 1,
// whatever the mecha's own size.
void BlowUp(const CXModel& mecha) {
    SpawnGroundBlast(mecha, Group::PlayerShot, {1, 1, 1})->SetMirrored(mecha.IsMirrored());
    CXObj* smoke = Spawn(Fx::BlastSmoke, mecha.GroundPoint());
    smoke->SetMirrored(mecha.IsMirrored());
    smoke->m_vScale = {1, 1, 1};
}

void Introduce(CXModel& hero, int effectID, PVRTVec3 position, PVRTVec3 scale) {
    CXFx* effect = Spawn<CXFx>(effectID, position);
    effect->m_vScale = scale;
    // Links the effect to its hero, so it is tied to the hero's life and not just to its own.
    effect->m_pLifeLink = &hero;
}

// Hides the hero and places its effects around the spot where it spawned. While m_bShown is off,
// the hero cannot be hit and OnAttackCollide does not move it.
void StartEntrance(CXModel& hero, const Entrance& entrance) {
    // Saved before the hero is shifted below, since both effects are placed relative to the
    // original spot.
    const PVRTVec3 start = hero.m_vPos;
    const PVRTVec2 offset = entrance.mechaOffset;
    if (entrance.mechaArrival != 0) {
        Introduce(hero, entrance.mechaArrival, {start.x - (offset.x + 145), c_fGroundY + offset.y, start.z + 0.2f},
                  hero.m_vScale);
    }
    hero.m_bEntranceRunning = true;
    hero.m_bShown = false;
    // With the MartialMecha's offset of 50, the arrival effect starts 195 to the left of the spawn
    // point and the hero 105 to the right; without an offset these are 145 and 155.
    hero.m_vPos.x += 155 - offset.x;
    Introduce(hero, entrance.effect, {start.x, 145, start.z + Random(20) - 9.9f},
              hero.m_vScale.x < 1 ? PVRTVec3{1, 1, 1} : hero.m_vScale);
}

// Places the follower on a circle around the leader in the ground plane, so both share the same
// height at the start.
void AddFollower(CXModel& leader, int createID, float degrees, float radius) {
    const PVRTVec3 offset = {radius * std::cos(ToRadians(degrees)), 0, radius * std::sin(ToRadians(degrees))};
    CXModel* follower = Spawn<CXModel>(createID, leader.m_vPos + offset);
    follower->m_pLeader = &leader;
    CXBalanceData::SetData(follower);
}

float AuraScale(int createID) {
    if (createID == Hero::Giant) return 1.4f;
    return c_heroes.Has(createID) && createID != Hero::Gunner ? 1.2f : 1.0f;
}

}  // namespace

// Must agree with EjectCrew: the two walkers are named here because their squads are built in code
// and have no row in c_seats.
bool CXModel::HasCrew() const {
    if (m_iCreateID == Zombie::WarWalker || m_iCreateID == Zombie::SiegeWalker) return true;
    return std::ranges::find(c_seats, m_iCreateID, &Seat::machine) != std::end(c_seats);
}

// Does nothing until the hit points are gone. The result tells the caller whether a crew came out;
// a hero mecha blows up first in either case.
bool CXModel::EjectMecha() {
    if (!IsZeroHP()) return false;
    if (c_heroMechas.Has(m_iCreateID)) BlowUp(*this);

    CXModel* pilot = EjectCrew(*this);
    // If the camera was following the machine, it moves on to the last crew member out, who also
    // becomes the controlled player.
    if (pilot && IsCameraFocus()) {
        CXRenderMode::Get().m_pFocus = pilot;
        CXRenderMode::Get().SetPlayer(pilot);
        CXController::Get().m_iCameraReturn = 0;
    }
    return pilot != nullptr;
}

// The entrance can start on tick 0 alone; later calls just report whether it is still running. A
// running tutorial script, or a model with entrances off, skips it.
bool CXModel::IsSceneScript() {
    if (m_bEntranceOff || CXRenderUIScript::IsActive()) return false;
    if (m_iTick == 0) {
        const auto entrance = std::ranges::find(c_entrances, m_iCreateID, &Entrance::hero);
        if (entrance != std::end(c_entrances)) StartEntrance(*this, *entrance);
    }
    return m_bEntranceRunning;
}

void CXModel::CreateLeaderFollower() {
    if (!m_bSpawnFollowers) return;
    // The Colossus gets its guns here in place of an escort, under the same m_bSpawnFollowers
    // flag.
    if (m_iCreateID == Boss::Colossus) return MountGuns();

    for (const EscortPair& pair : c_escorts) {
        if (pair.leader != m_iCreateID) continue;
        AddFollower(*this, pair.farSide, pair.degrees, pair.radius);
        AddFollower(*this, pair.nearSide, -pair.degrees, pair.radius);
    }
}

void CXModel::CreateUpgradeAura() {
    if (m_iUnitClass != UnitClass::Hero || !m_bHeroUpgrade) return;
    SpawnFollowing(Fx::HeroAura, this, {0, 0, 0.5f})->m_vScale = m_vScale * AuraScale(m_iCreateID);
}

// A hero shouts as a finisher starts. The timer sits out the rest of that first frame.
void CXModel::OnAnimationFrameFx() {
    const bool finisher = IsMotionIn(Motion::Finisher1, Motion::Finisher3) || GetMotion() == Motion::Super3;
    if (finisher && GetFrame() == 0 && !m_frameFxTimer.IsRunning() && c_shoutingHeroes.Has(m_iCreateID)) {
        m_frameFxTimer.Start();
        const int word = Fx::Word1 + Random(6);
        Spawn(word, m_vPos + PVRTVec3{Jitter(20), -m_body.height - 50, 1});
    }
    // Frame 0 stays up for m_iTicksPerFrame ticks, so advancing by that limit spans it and one
    // finisher brings one word.
    m_frameFxTimer.Advance(m_iTicksPerFrame);
}
