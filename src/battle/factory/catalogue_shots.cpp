// Bullets, thrown weapons, beams, mines and blasts.
#include <algorithm>
#include <array>

#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/names/motions.h"
#include "battle/names/sprite_ids.h"

namespace {

using enum ShotKind::Flag;

// clang-format off
constexpr ShotKind c_playerShots[] = {
    {.id = Skill::Mine1, .sprite = Sprite::Mine, .body = {50, 25, 100}, .attack = 15, .life = 3000, .flags = Loops | Blast | Explosion | BoxAbove},
    {.id = Skill::Mine2, .sprite = Sprite::Mine, .body = {50, 25, 100}, .attack = 25, .life = 3000, .flags = Loops | Blast | Explosion | BoxAbove},
    {.id = Skill::Mine3, .sprite = Sprite::Mine, .body = {50, 25, 100}, .attack = 40, .life = 3000, .flags = Loops | Blast | Explosion | BoxAbove},
    {.id = Shot::Slug, .sprite = Sprite::SpareSlug, .scale = {0.5f, 2.5f}, .hp = 100, .attack = 50, .life = 20, .flags = Still},
    {.id = Shot::Boomerang, .sprite = Sprite::Boomerang, .scale = 0.8f, .hp = 100, .attack = 50, .life = 20, .flags = Still},
    {.id = Shot::ReturningBoomerang, .sprite = Sprite::Boomerang, .scale = 0.8f, .hp = 100, .attack = 50, .life = 20, .flags = Still},
    {.id = Shot::Grenade, .sprite = Sprite::Bombs, .motion = 1, .scale = 0.8f, .hp = 10, .attack = 10, .life = 20, .flags = Still},
    {.id = Shot::SwirlMissile, .sprite = Sprite::Beams, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::ShortBeam, .sprite = Sprite::Beams, .motion = 1, .body = {650, 35, 30}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | GrowsIn | FixedFacing | NoAttackBox},
    {.id = Shot::ArcBolt, .sprite = Sprite::Beams, .hp = 100, .attack = 50, .life = 20, .arc = {1, 20, 10}, .ground = GroundMode::Die, .flags = Still | NoAttackBox},
    {.id = Shot::ThinBeam, .sprite = Sprite::Beams, .motion = 1, .body = {650, 35, 30}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | GrowsIn | FixedFacing | NoAttackBox},
    {.id = Shot::EnergyBall, .sprite = Sprite::EnergyBall, .hp = 100, .attack = 50, .life = 20, .flags = Loops},
    {.id = Shot::WaveMissile, .sprite = Sprite::Beams, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::WaveMissile2, .sprite = Sprite::Beams, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::DashMissile, .sprite = Sprite::Beams, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::WideBeam, .sprite = Sprite::Beams, .motion = 1, .body = {650, 35, 30}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | GrowsIn | FixedFacing | NoAttackBox},
    {.id = Shot::DashBomb, .sprite = Sprite::Bombs, .motion = 3, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::SuperBeam, .sprite = Sprite::Beams, .motion = 1, .body = {650, 70, 200}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | GrowsIn | FixedFacing | NoAttackBox},
    {.id = Shot::Bullet, .sprite = Sprite::Bullets, .life = 20, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::HeavyBullet, .sprite = Sprite::Bullets, .motion = 2, .life = 20, .flags = Still},
    {.id = Shot::SpinBomb, .sprite = Sprite::Bombs, .motion = 10, .scale = 0.8f, .hp = 10, .attack = 10, .life = 20, .flags = Loops},
    {.id = Shot::ArcGrenade, .sprite = Sprite::Bombs, .motion = 1, .scale = 0.8f, .hp = 10, .attack = 10, .life = 20, .arc = {1, 20, 10}, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::HiddenBullet, .sprite = Sprite::Bullets, .life = 20, .ground = GroundMode::Die, .flags = Still | Invisible},
    {.id = Shot::NinjaLaser, .sprite = Sprite::Bullets, .motion = 11, .life = 20, .flags = Still},
    {.id = Shot::BikeLaser, .sprite = Sprite::Bullets, .motion = 7, .life = 20, .flags = Still},
    {.id = Shot::TankShell, .sprite = Sprite::Bullets, .motion = 8, .life = 30, .flags = Still | Puff},
    {.id = Shot::HeavyShell, .sprite = Sprite::Bullets, .motion = 10, .life = 30, .flags = Still | Blast | Explosion},
    {.id = Shot::TruckShell, .sprite = Sprite::Bullets, .motion = 9, .life = 30, .ground = GroundMode::Die, .flags = Still | Blast | Explosion},
    {.id = Shot::Slugger, .sprite = Sprite::Bullets, .motion = 13, .life = 20, .ground = GroundMode::Die, .flags = Still | Puff | TurnsWithFlight},
    {.id = Shot::HeroRocket, .sprite = Sprite::Bullets, .motion = 14, .life = 20, .flags = Still | Blast | Explosion},
    {.id = Shot::MechaRocket, .sprite = Sprite::Bullets, .motion = 17, .life = 20, .flags = Still | Blast},
    {.id = Shot::BoardBomb, .sprite = Sprite::Bullets, .motion = 15, .life = 40, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::BoardMissile, .sprite = Sprite::Bullets, .motion = 16, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::SwarmMissile, .sprite = Sprite::Bullets, .motion = 20, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::BigSwarmMissile, .sprite = Sprite::Bullets, .motion = 21, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Blast | FixedFacing},
    {.id = Shot::BoosterShell, .sprite = Sprite::Bullets, .motion = 9, .life = 20, .ground = GroundMode::Die, .flags = Still | Blast},
    {.id = Shot::DelayedBomb, .sprite = Sprite::Bombs, .scale = 0.8f, .hp = 20, .attack = 10, .life = 20, .ground = GroundMode::Die, .flags = Still | Blast},
    {.id = Shot::PlantedBomb, .sprite = Sprite::Bombs, .motion = 11, .scale = 0.8f, .hp = 10, .attack = 10, .life = 20, .flags = HoldsLastFrame | Blast | BoxAbove},
    {.id = Shot::LobbedBall, .sprite = Sprite::Bullets, .motion = 1, .scale = 0.85f, .ground = GroundMode::Bounce, .flags = Still | Puff},
    {.id = Shot::ThrownBall, .sprite = Sprite::Bullets, .motion = 1, .scale = 0.85f, .life = 20, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::EnemyFlame, .sprite = Sprite::Bombs, .motion = 4, .body = {80, 30, 30}, .hp = 20, .attack = 10, .life = 12, .ground = GroundMode::Stop, .flags = Loops | Pierces, .group = Group::EnemyShot},
    {.id = Shot::HeldFlame, .sprite = Sprite::Bombs, .motion = 4, .body = {80, 30, 30}, .hp = 20, .attack = 10, .life = 12, .ground = GroundMode::Stop, .flags = Loops | Pierces, .group = Group::EnemyShot},
    {.id = Shot::LobbedNote, .sprite = Sprite::Bullets, .motion = 3, .scale = 0.68f, .life = 35, .ground = GroundMode::Die, .flags = Still | Blast | Puff},
    {.id = Shot::Note, .sprite = Sprite::Bullets, .motion = 3, .scale = 0.95f, .life = 20, .flags = Still | Puff},
    {.id = Shot::LobbedSnowball, .sprite = Sprite::Bullets, .motion = 5, .scale = 0.68f, .life = 35, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Snowball, .sprite = Sprite::Bullets, .motion = 5, .scale = 0.95f, .life = 20, .flags = Still},
    {.id = Shot::Frost, .sprite = Sprite::Bullets, .motion = 5, .scale = 0.95f, .life = 100, .ground = GroundMode::Stop, .flags = Still},
    {.id = Shot::FireBolt, .sprite = Sprite::Bullets, .motion = 18, .life = 20, .blend = Blend::Additive, .flags = Still},
    {.id = Shot::WaterBolt, .sprite = Sprite::Bullets, .motion = 19, .life = 20, .blend = Blend::Additive, .flags = Still},
    {.id = Shot::Pizza, .sprite = Sprite::Bullets, .motion = 6, .scale = 0.95f, .life = 20, .flags = Still},
    {.id = Shot::LobbedBomb, .sprite = Sprite::Bombs, .motion = 2, .hp = 20, .attack = 10, .life = 20, .flags = Still},
    {.id = Shot::LobbedArrow, .sprite = Sprite::Bullets, .motion = 4, .ground = GroundMode::Die, .flags = Loops | Puff},
    {.id = Shot::Arrow, .sprite = Sprite::Bullets, .motion = 4, .ground = GroundMode::Die, .flags = Loops | Puff},
    {.id = Shot::Flame, .sprite = Sprite::Bombs, .motion = 4, .body = {80, 30, 30}, .hp = 20, .attack = 10, .life = 12, .ground = GroundMode::Stop, .flags = Loops},
    {.id = Shot::FlameJet, .sprite = Sprite::Bombs, .motion = 6, .body = {80, 30, 30}, .hp = 20, .attack = 10, .life = 12, .flags = Loops},
    {.id = Shot::DashWave, .sprite = Sprite::Bombs, .motion = 7, .body = {80, 80, 30}, .hp = 20, .attack = 10, .life = 30, .flags = Loops | BoxAbove},
    {.id = Shot::EnergyWave, .sprite = Sprite::Bombs, .motion = 8, .body = {80, 80, 30}, .hp = 20, .attack = 10, .life = 30, .blend = Blend::Additive, .flags = Loops | BoxAbove},
    {.id = Shot::ArcBolt2, .sprite = Sprite::Beams, .hp = 100, .attack = 50, .life = 20, .arc = {1, 20, 10}, .ground = GroundMode::Die, .flags = Still | NoAttackBox},
    {.id = Shot::ThinBeam2, .sprite = Sprite::Beams, .motion = 1, .body = {650, 35, 30}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | GrowsIn | FixedFacing | NoAttackBox},
    {.id = Shot::DeathBlast, .sprite = Sprite::Flashes, .motion = 1, .body = {100, 50, 50}},
    {.id = Shot::BombBlast, .sprite = Sprite::Flashes, .motion = 1, .body = {100, 50, 50}},
    {.id = Shot::EnemyBlast, .sprite = Sprite::Flashes, .motion = 3, .body = {50, 50, 50}, .hp = 100, .attack = 50, .flags = NoAttackBox, .group = Group::EnemyShot},
    {.id = Shot::MeteorBlast, .sprite = Sprite::Meteor, .motion = 2, .body = {150, 50, 150}, .hp = 0.5f, .attack = 0.5f, .ground = GroundMode::Stop, .flags = Pierces},
    {.id = Shot::Explosion, .sprite = Sprite::Meteor, .motion = 2, .body = {150, 50, 150}, .hp = 0.5f, .attack = 0.5f, .ground = GroundMode::Stop, .flags = Pierces},
    {.id = Shot::Tsunami, .sprite = Sprite::Tsunami, .body = {100, 50, 100}, .life = 30, .ground = GroundMode::Stop, .flags = Loops | Pierces},
    {.id = Shot::NuclearBlast, .sprite = Sprite::Bullets, .body = {400, 200, 400}, .attack = 50, .life = 1, .ground = GroundMode::Stop, .flags = Vanishes | HoldsLastFrame | Pierces | Invisible},
    {.id = Shot::MechaKiller, .sprite = Sprite::Bullets, .body = {400, 200, 400}, .attack = 50, .life = 1, .ground = GroundMode::Stop, .flags = Vanishes | HoldsLastFrame | Pierces | Invisible},
    {.id = Shot::Fire, .sprite = Sprite::Fire, .body = {50, 50, 100}, .life = 35, .flags = Loops | Pierces | UnderLayer},
};

constexpr ShotKind c_enemyShots[] = {
    {.id = Shot::Hopper, .sprite = Sprite::EnemySheet(Shot::Hopper), .scale = 0.75f, .body = {45, 60, 21}, .life = 200, .flags = Loops | HoldsLastFrame | Harmless | NoAttackBox},
    {.id = Shot::BigHopper, .sprite = Sprite::EnemySheet(Shot::Hopper), .scale = 1.6f, .body = {96, 128, 21}, .life = 200, .flags = Loops | HoldsLastFrame | Harmless | NoAttackBox},
    {.id = Shot::LobbedSkull, .sprite = Sprite::EnemyBullets, .motion = 33, .scale = 0.85f, .hp = 20, .attack = 10, .ground = GroundMode::Bounce, .flags = Still},
    {.id = Shot::ThrownSkull, .sprite = Sprite::EnemyBullets, .motion = 33, .scale = 0.85f, .hp = 20, .attack = 10, .life = 20, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::LobbedDynamite, .sprite = Sprite::EnemyBullets, .motion = 2, .scale = 0.85f, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast},
    {.id = Shot::Dynamite, .sprite = Sprite::EnemyBullets, .motion = 2, .scale = 0.85f, .hp = 20, .attack = 10, .life = 20, .flags = Still | Blast},
    {.id = Shot::LobbedBaseball, .sprite = Sprite::EnemyBullets, .motion = 3, .scale = 0.85f, .hp = 20, .attack = 10, .ground = GroundMode::Bounce, .flags = Still},
    {.id = Shot::Baseball, .sprite = Sprite::EnemyBullets, .motion = 3, .scale = 0.85f, .hp = 20, .attack = 10, .life = 20, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::LobbedFlask, .sprite = Sprite::EnemyBullets, .motion = 4, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Puff | TurnsWithFlight},
    {.id = Shot::Flask, .sprite = Sprite::EnemyBullets, .motion = 5, .hp = 20, .attack = 10, .life = 20, .flags = Still | Puff | TurnsWithFlight},
    {.id = Shot::LobbedFrag, .sprite = Sprite::EnemyBullets, .motion = 37, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion},
    {.id = Shot::Frag, .sprite = Sprite::EnemyBullets, .motion = 37, .hp = 20, .attack = 10, .life = 20, .flags = Still | Blast | Explosion},
    {.id = Shot::LobbedToxin, .sprite = Sprite::EnemyBullets, .motion = 38, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::Toxin, .sprite = Sprite::EnemyBullets, .motion = 38, .hp = 20, .attack = 10, .life = 20, .flags = Still | Puff},
    {.id = Shot::LobbedBottle, .sprite = Sprite::EnemyBullets, .motion = 6, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::Bottle, .sprite = Sprite::EnemyBullets, .motion = 6, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::LobbedTorch, .sprite = Sprite::EnemyBullets, .motion = 34, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::Torch, .sprite = Sprite::EnemyBullets, .motion = 34, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::Bile, .sprite = Sprite::EnemyBullets, .motion = 7, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion | TurnsWithFlight},
    {.id = Shot::Leech, .sprite = Sprite::EnemyBullets, .motion = 8, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast},
    {.id = Shot::StuckLeech, .sprite = Sprite::EnemyBullets, .motion = 9, .hp = 20, .attack = 10, .life = 100, .ground = GroundMode::Stop, .flags = Still},
    {.id = Shot::Trap1, .sprite = Sprite::EnemyBullets, .motion = 10, .hp = 20, .attack = 10, .life = 330, .ground = GroundMode::Stop, .flags = Still | Puff},
    {.id = Shot::Trap2, .sprite = Sprite::EnemyBullets, .motion = 11, .hp = 20, .attack = 10, .life = 330, .ground = GroundMode::Stop, .flags = Still | Puff},
    {.id = Shot::Trap3, .sprite = Sprite::EnemyBullets, .motion = 12, .hp = 20, .attack = 10, .life = 330, .ground = GroundMode::Stop, .flags = Still | Puff},
    {.id = Shot::Trap4, .sprite = Sprite::EnemyBullets, .motion = 13, .hp = 20, .attack = 10, .life = 330, .ground = GroundMode::Stop, .flags = Still | Puff},
    {.id = Shot::Syringe1, .sprite = Sprite::EnemyBullets, .motion = 14, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Syringe2, .sprite = Sprite::EnemyBullets, .motion = 15, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Scalpel1, .sprite = Sprite::EnemyBullets, .motion = 16, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Scalpel2, .sprite = Sprite::EnemyBullets, .motion = 17, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Wrench, .sprite = Sprite::EnemyBullets, .motion = 18, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Tyre, .sprite = Sprite::EnemyBullets, .motion = 19, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Rocket, .sprite = Sprite::EnemyBullets, .motion = 20, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::MortarShell, .sprite = Sprite::EnemyBullets, .motion = 21, .hp = 20, .attack = 10, .life = 40, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::Boulder, .sprite = Sprite::EnemyBullets, .motion = 22, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Blast | Explosion},
    {.id = Shot::Scrap1, .sprite = Sprite::EnemyBullets, .motion = 23, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Scrap2, .sprite = Sprite::EnemyBullets, .motion = 24, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Scrap3, .sprite = Sprite::EnemyBullets, .motion = 25, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::Scrap4, .sprite = Sprite::EnemyBullets, .motion = 26, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::FlungZombie, .sprite = Sprite::EnemySheet(Zombie::Crawler), .motion = Motion::Jump, .scale = 0.85f, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still | Puff | TurnsWithFlight},
    {.id = Shot::Harpoon, .sprite = Sprite::EnemyBullets, .motion = 27, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::Goo, .sprite = Sprite::EnemyBullets, .motion = 28, .scale = 2, .body = {50, 50, 50}, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Die, .flags = Still | Puff},
    {.id = Shot::StuckGoo, .sprite = Sprite::EnemyBullets, .motion = 28, .scale = 2, .body = {50, 50, 50}, .hp = 20, .attack = 10, .life = 100, .ground = GroundMode::Stop, .flags = Still},
    {.id = Shot::ZeroRay, .sprite = Sprite::EnemyBullets, .motion = 29, .scale = 0.8f, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::ZeroMissile, .sprite = Sprite::EnemyBullets, .motion = 30, .scale = 1.2f, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::ZeroBomb, .sprite = Sprite::EnemyBullets, .motion = 31, .scale = 1.2f, .hp = 20, .attack = 10, .ground = GroundMode::Die, .flags = Still},
    {.id = Shot::AcidPool, .sprite = Sprite::Acid, .motion = 1, .body = {80, 50, 80}, .ground = GroundMode::Stop, .flags = Pierces},
    {.id = Shot::AcidSplash, .sprite = Sprite::Acid, .body = {80, 50, 80}, .ground = GroundMode::Stop, .flags = Pierces},
    {.id = Shot::Sawblade, .sprite = Sprite::EnemyBullets, .motion = 35, .hp = 20, .attack = 10, .life = 30, .ground = GroundMode::Stop, .flags = Still},
    {.id = Shot::TurnedShell, .sprite = Sprite::EnemyBullets, .motion = 36, .hp = 20, .attack = 10, .life = 30, .flags = Still | Puff},
    {.id = Shot::EnemyBeam, .sprite = Sprite::Beams, .motion = 1, .body = {400, 50, 30}, .hp = 100, .attack = 50, .life = 25, .blend = Blend::Additive, .flags = Still | Pierces | BoxAhead | NoAttackBox},
    {.id = Shot::EnemyArcBolt, .sprite = Sprite::Beams, .hp = 100, .attack = 50, .life = 20, .arc = {1, 20, 10}, .ground = GroundMode::Die, .flags = Still | NoAttackBox},
    {.id = Shot::Parcel, .sprite = Sprite::EnemyBullets, .life = 20, .flags = Still | NoAttackBox},
    {.id = Shot::Spike, .sprite = Sprite::EnemyBullets, .motion = 1, .life = 20, .flags = Still | TurnsWithFlight | NoAttackBox},
    {.id = Shot::EliteSpike, .sprite = Sprite::EnemyBullets, .motion = 39, .life = 20, .flags = Still | TurnsWithFlight | NoAttackBox},
    {.id = Shot::ZeroTorpedo, .sprite = Sprite::EnemyBullets, .motion = 32, .scale = 0.9f, .life = 100, .flags = Still | FixedFacing | NoAttackBox},
    {.id = Shot::EnemyBullet, .sprite = Sprite::Bullets, .life = 15, .flags = Still},
    {.id = Shot::EnemyHeavyBullet, .sprite = Sprite::Bullets, .motion = 2, .life = 15, .flags = Still},
    {.id = Shot::HiddenEnemyBullet, .sprite = Sprite::Bullets, .life = 15, .ground = GroundMode::Die, .flags = Still | Invisible},
    {.id = Shot::ColossusStrike, .sprite = Sprite::EnemySheet(Boss::Colossus), .body = {250, 200, 200}, .attack = 10, .ground = GroundMode::Stop, .flags = Pierces | BoxAbove | OwnFacing},
    {.id = Shot::ColossusStrike2, .sprite = Sprite::EnemySheet(Boss::Colossus), .body = {250, 200, 200}, .attack = 10, .ground = GroundMode::Stop, .flags = Pierces | BoxAbove | OwnFacing},
    {.id = Shot::ColossusNearGun, .sprite = Sprite::EnemySheet(Boss::Colossus), .motion = 1, .body = {180, 200, 200}, .attack = 10, .ground = GroundMode::Stop, .flags = Still | Pierces | BoxAbove | OwnFacing},
    {.id = Shot::ColossusFarGun, .sprite = Sprite::EnemySheet(Boss::Colossus), .motion = 1, .body = {180, 200, 200}, .attack = 10, .ground = GroundMode::Stop, .flags = Still | Pierces | BoxAbove | OwnFacing},
};
// clang-format on

// Both tables as one. Standing in the second is what makes a row the enemy's.
constexpr auto c_shots = [] {
    // The size is the sum of both tables, so adding a row to either one needs no count changed by
    // hand. The braces give each slot a default row first, and the two copying steps below then
    // overwrite them all.
    std::array<ShotKind, std::size(c_playerShots) + std::size(c_enemyShots)> shots{};
    // The copy returns the position just past the last row it wrote. That is where the enemy rows
    // must start, so the player rows come first and keep their written order. They are copied
    // unchanged, including the few that name Group::EnemyShot themselves.
    auto next = std::ranges::copy(c_playerShots, shots.begin()).out;
    // Taken by value on purpose: the source table is constant, and the two stamps below need a row
    // that can be changed. A reference would not compile here.
    for (ShotKind kind : c_enemyShots) {
        // Written without looking at what the row holds, so a group given in the enemy table would
        // have no effect.
        kind.group = Group::EnemyShot;
        // This is separate from the group. EnemyFlame, HeldFlame and EnemyBlast stand in the
        // player table with Group::EnemyShot, yet they never pass through this loop, so this mark
        // is not put on them. The group alone does not change which class Build creates.
        kind.enemyClass = true;
        *next++ = kind;
    }
    // The lambda runs while compiling, because its result initialises a constexpr variable.
    // Nothing is merged at start-up, and a write past the end of the array would stop the build
    // instead of corrupting memory at run time.
    return shots;
}();

}  // namespace

// Callers see one list and cannot tell from the span where the enemy rows begin; the enemyClass
// field of a row tells them. It is a view of static data, so it costs no copy and stays valid for
// the whole run.
std::span<const ShotKind> ShotKinds() {
    return c_shots;
}

// Makes one shot from this row and hands it to the caller. Many flags name the exception, so
// several fields below are the negation of their flag. A row with no flags at all, such as
// DeathBlast, comes out animated, not looping, ending at its last frame, centred both ways, drawn,
// collidable and with an attack box. Sprite, motion, scale, body and group are not copied here, so
// Look() has to carry them.
std::unique_ptr<CXObj> ShotKind::Build() const {
    // Both branches end up in a pointer to CXShoot, which works because CXEnemyShoot derives from
    // it. The rest of the function can then fill the same fields for either side. The type is
    // spelled out because the two branches yield different pointer types, and the variable must be
    // able to hold both.
    std::unique_ptr<CXShoot> shot = enemyClass ? MakeWithLook<CXEnemyShoot>(Look()) : MakeWithLook<CXShoot>(Look());
    // Health may be a fraction: MeteorBlast and Explosion have 0.5. Rows that name none, such as
    // Bullet, write the default from ShotKind, so whatever the constructor put here is replaced in
    // either case.
    shot->m_fHP = hp;
    // Like the health, this replaces any value already in the object. The three mine levels differ
    // only here, with 15, 25 and 40.
    shot->m_fAttackPower = attack;
    // The table runs from 1, for NuclearBlast and MechaKiller, up to 3000 for the mines. A row
    // without a life, such as LobbedBall, gets the field's default, so changing that default
    // changes all such rows at once.
    shot->m_iLife = life;
    // The arc bolts and ArcGrenade give {1, 20, 10}. The other rows pass the default arc, and it
    // is written to them too, not skipped.
    shot->m_flightArc = arc;
    // Pairs of rows can share a picture and differ here. LobbedSkull bounces when it meets the
    // ground, while ThrownSkull has the same sprite, motion and scale but dies there, and also has
    // a life of 20.
    shot->m_eGroundMode = ground;
    // This goes into the object's description, not into a field of the shot itself. Scenery sets
    // the same member, so both catalogues choose blending in the same way.
    shot->m_desc.blendOverride = blend;

    // Still means one frame without animation, so the field is the negation. It does not stop the
    // shot from moving: bullets and rockets carry it as well.
    shot->m_bAnimated = !(flags & Still);
    // Set by two rows, NuclearBlast and MechaKiller, which also have a life of 1 and a large body
    // of {400, 200, 400}.
    shot->m_bVanish = flags & Vanishes;
    // Independent of the Still bit as far as this code goes, but no row sets both. A row with
    // neither, such as AcidPool, is animated without the loop.
    shot->m_bLoop = flags & Loops;
    // The default is to end at the last frame, and HoldsLastFrame switches that off. It is not
    // tied to looping: EnergyBall has both m_bLoop and this field true, Hopper has the loop with
    // this field false, and PlantedBomb holds its frame without looping. Keep the two flags
    // separate when adding a row.
    shot->m_bEndAtLastFrame = !(flags & HoldsLastFrame);
    // Blast and Explosion are two bits for two fields, and setting one does not imply the other.
    // MechaRocket has the blast alone, while HeroRocket has both.
    shot->m_bDeathBlast = flags & Blast;
    // Every row that sets this flag also sets Blast. Nothing here enforces that, so a new row has
    // to name both to behave like the existing ones.
    shot->m_bExplosion = flags & Explosion;
    // Can be combined with the blast, as LobbedNote does, though the other rows with a puff use it
    // without one.
    shot->m_bPuff = flags & Puff;
    // Flame and EnemyFlame have the same sprite, motion, body, health, attack and life. They
    // differ in the group and in this bit, which only EnemyFlame has, so copying one row to make
    // the other needs both looked at.
    shot->m_bPierce = flags & Pierces;
    // The flag takes away centring along X, which the long beams need. A body 650 long that was
    // centred would reach 325 behind its origin as well as 325 in front, instead of lying wholly
    // on one side.
    shot->m_bCentredX = !(flags & BoxAhead);
    // The same idea for the other axis, with its own bit. Mines, waves and the Colossus attacks
    // use it, while no beam does, and no row sets both box flags.
    shot->m_bCentredY = !(flags & BoxAbove);
    // The player's beams have this and EnemyBeam does not, although they share a sprite and
    // motion. An enemy beam therefore starts without the growth.
    shot->m_bGrowIn = flags & GrowsIn;
    // Negated: without FixedFacing the automatic facing is on. The flag is carried by beams, by
    // many of the missiles and by DashBomb.
    shot->m_bAutoFace = !(flags & FixedFacing);
    // Not the opposite of the facing bit above. HeroRocket has neither flag, so it has automatic
    // facing but no rotation with its flight, while Slugger has both fields true. No row combines
    // FixedFacing with TurnsWithFlight.
    shot->m_bRotateWithFlight = flags & TurnsWithFlight;
    // An invisible shot is only left undrawn. HiddenBullet still has a sprite for its look, stays
    // collidable and gets its attack box, because those depend on other flags.
    shot->m_bDrawn = !(flags & Invisible);
    // The two names look alike but mean opposites: OwnFacing switches m_bOwnerFacing off. Only the
    // four Colossus rows use it, and the rest follow the owner.
    shot->m_bOwnerFacing = !(flags & OwnFacing);
    // The & is evaluated before the ?:, so no brackets are needed. Fire is the one shot that goes
    // to layer 1.
    shot->m_iRenderLayer = flags & UnderLayer ? 1 : 0;
    // Harmless is separate from NoAttackBox. The two hoppers set both, but EnemyBeam sets only
    // NoAttackBox, so it remains collidable while no base attack box is made for it here.
    shot->m_bCollidable = !(flags & Harmless);
    // Comes after the row's values are in place, so anything the call reads from the shot is
    // already final; moving it up would lose that. Rows with NoAttackBox skip the call but keep
    // their attack power. ShortBeam, for example, still carries 50, yet leaves this function
    // without a base attack box.
    if (!(flags & NoAttackBox)) shot->SetAttackCollideBase();
    // The return moves ownership into a base class pointer. From here on the shot's own fields can
    // be reached only through a cast, which is why everything specific to CXShoot is filled in
    // above.
    return shot;
}
