// Sparks, smoke, shadows, markers and the pictures of scripted scenes.
#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/names/motions.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/building/building.h"
#include "battle/objects/effect/effect.h"
#include "battle/screen/view_battle_manager.h"
#include "frame/app/random.h"

namespace {

using enum EffectKind::Flag;

// clang-format off
constexpr EffectKind c_effects[] = {
    {.id = Skill::Nuclear1, .sprite = Sprite::Nuclear, .motion = 2, .scale = 1.5f, .flags = Loops},
    {.id = Skill::Nuclear2, .sprite = Sprite::Nuclear, .motion = 2, .scale = 1.5f, .flags = Loops},
    {.id = Skill::Nuclear3, .sprite = Sprite::Nuclear, .motion = 2, .scale = 1.5f, .flags = Loops},
    {.id = Fx::ArrowEmbers, .sprite = Sprite::Bullets, .motion = 12},
    {.id = Fx::FadingPointer, .sprite = Sprite::SpareHeroPanel, .motion = 12, .scale = 1.2f, .life = 200, .flags = Still},
    {.id = Fx::Pointer, .sprite = Sprite::SpareHeroPanel, .motion = 12, .flags = Still},
    {.id = Fx::BaseWreck, .sprite = Sprite::Base, .motion = BuildingMotion::Idle, .body = {180, 150, 50}, .flags = Still},
    {.id = Fx::EnemyBaseWreck, .sprite = Sprite::EnemyBase, .motion = BuildingMotion::Idle, .body = {180, 150, 50}, .flags = Still},
    {.id = Fx::Shadow, .sprite = Sprite::Shadows, .blend = Blend::Opacity(11), .flags = Still | GroundShadow | UnderLayer},
    {.id = Fx::EnemyShadow, .sprite = Sprite::Shadows, .motion = 1, .blend = Blend::Opacity(11), .flags = Still | GroundShadow | UnderLayer},
    {.id = Fx::LargeShadow, .sprite = Sprite::Shadows, .motion = 2, .blend = Blend::Opacity(11), .flags = Still | GroundShadow | UnderLayer},
    {.id = Fx::Selection, .sprite = Sprite::Selection, .scale = 0.85f, .blend = Blend::Opacity(10), .flags = Loops},
    {.id = Fx::PlotSelection, .sprite = Sprite::Selection, .motion = 1, .scale = 0.85f, .blend = Blend::Opacity(10), .flags = Loops},
    {.id = Fx::Reflection, .sprite = Sprite::Reflection, .flags = Loops | UnderLayer},
    {.id = Fx::Splash, .sprite = Sprite::Splash, .life = 20, .flags = HoldsLastFrame | UnderLayer},
    {.id = Fx::Ripple, .sprite = Sprite::Ripple, .scale = 0.1f, .life = 40, .blend = Blend::Opacity(0), .flags = Loops | UnderLayer},
    {.id = Fx::Word1, .sprite = Sprite::AttackWords, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word2, .sprite = Sprite::AttackWords, .motion = 1, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word3, .sprite = Sprite::AttackWords, .motion = 2, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word4, .sprite = Sprite::AttackWords, .motion = 3, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word5, .sprite = Sprite::AttackWords, .motion = 4, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word6, .sprite = Sprite::AttackWords, .motion = 5, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word7, .sprite = Sprite::AttackWords, .motion = 6, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Word8, .sprite = Sprite::AttackWords, .motion = 7, .life = 20, .flags = HoldsLastFrame},
    {.id = Fx::Critical, .sprite = Sprite::CriticalWords, .life = 8, .blend = Blend::Opacity(13), .flags = HoldsLastFrame},
    {.id = Fx::Resisted, .sprite = Sprite::CriticalWords, .motion = 1, .life = 8, .blend = Blend::Opacity(11), .flags = HoldsLastFrame},

    {.id = Fx::ArmNuclear, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 12, .flags = Still},
    {.id = Fx::Missile, .sprite = Sprite::Nuclear, .motion = 1, .scale = 0.55f, .flags = Loops},
    {.id = Fx::ArmFence, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 7, .flags = Still},
    {.id = Fx::ArmHaste, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 9, .flags = Still},
    {.id = Fx::ArmCloaking, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 10, .flags = Still},
    {.id = Fx::ArmMine, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 11, .flags = Still},
    {.id = Fx::MineMarker, .group = Group::ScreenFx, .sprite = Sprite::Mine, .motion = 3, .flags = Loops},
    {.id = Fx::ArmHelicopter, .group = Group::ScreenFx, .sprite = Sprite::Skills, .motion = 6, .flags = Still},
    {.id = Fx::Bomber, .sprite = Sprite::SpareBomber, .flags = Loops},
    {.id = Fx::Helicopter, .sprite = Sprite::Helicopter, .flags = Loops},
    {.id = Fx::Gunship, .sprite = Sprite::Helicopter, .flags = Loops},
    {.id = Fx::HasteAura, .sprite = Sprite::SkillAuras, .flags = Loops | OwnFacing},
    {.id = Fx::CloakingAura, .sprite = Sprite::SkillAuras, .motion = 1, .flags = Loops | OwnFacing},
    {.id = Fx::CombinedAura, .sprite = Sprite::SkillAuras, .motion = 2, .flags = Loops | OwnFacing},
    {.id = Fx::FencePost, .sprite = Sprite::ElectricFence, .flags = Loops},
    {.id = Fx::SupplyCrate, .group = Group::ScreenFx, .sprite = Sprite::GameUI, .motion = 19, .scale = 0.95f, .flags = Loops},
    {.id = Fx::GoldNumber, .group = Group::ScreenFx, .life = 60, .flags = Still},

    {.id = Fx::BuildingDone, .sprite = Sprite::BuildingDone, .blend = Blend::Additive},
    {.id = Fx::EnemyFlash, .sprite = Sprite::Flashes, .blend = Blend::Additive, .flags = AnyRotation},
    {.id = Fx::EnemyFlashSmall, .sprite = Sprite::Flashes, .motion = 1, .scale = 0.5f, .blend = Blend::Additive, .flags = AnyRotation},
    {.id = Fx::PlayerFlash, .sprite = Sprite::Flashes, .motion = 2, .blend = Blend::Additive, .flags = AnyRotation},
    {.id = Fx::PlayerFlashSmall, .sprite = Sprite::Flashes, .motion = 3, .scale = 0.5f, .blend = Blend::Additive, .flags = AnyRotation},
    {.id = Fx::Debris1, .sprite = Sprite::Debris},
    {.id = Fx::Debris2, .sprite = Sprite::Debris, .motion = 3, .scale = 0.6f},
    {.id = Fx::Debris3, .sprite = Sprite::Debris, .motion = 2},
    {.id = Fx::HitPuff, .sprite = Sprite::Debris, .motion = 4, .blend = Blend::Additive},
    {.id = Fx::RunDust, .sprite = Sprite::Debris, .motion = 1},
    {.id = Fx::Glint, .sprite = Sprite::Debris, .motion = 5, .blend = Blend::Additive},
    {.id = Fx::Spark1, .sprite = Sprite::Spark1, .flags = Slanted},
    {.id = Fx::Spark2, .sprite = Sprite::Spark2, .flags = Slanted},
    {.id = Fx::Spark3, .sprite = Sprite::Spark3, .flags = Slanted},
    {.id = Fx::Stain1, .sprite = Sprite::Stain1, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::Stain2, .sprite = Sprite::Stain2, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::Stain3, .sprite = Sprite::Stain3, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::Chip1, .sprite = Sprite::Chip1},
    {.id = Fx::Chip2, .sprite = Sprite::Chip2},
    {.id = Fx::Chip3, .sprite = Sprite::Chip3},
    {.id = Fx::Rubble1, .sprite = Sprite::Chip1, .motion = 1, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::Rubble2, .sprite = Sprite::Chip2, .motion = 1, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::Rubble3, .sprite = Sprite::Chip3, .motion = 1, .life = 10, .flags = HoldsLastFrame},
    {.id = Fx::HoppingSpark, .sprite = Sprite::SpareSparks},
    {.id = Fx::SpareSpark1, .sprite = Sprite::SpareSparks, .motion = 1},
    {.id = Fx::SpareSpark2, .sprite = Sprite::SpareSparks, .motion = 2},
    {.id = Fx::SpareBurst1, .sprite = Sprite::SpareBursts},
    {.id = Fx::SpareBurst2, .sprite = Sprite::SpareBursts, .motion = 1, .life = 30, .flags = HoldsLastFrame},
    {.id = Fx::SpareBurst3, .sprite = Sprite::SpareBursts, .motion = 2},
    {.id = Fx::SpareBurst4, .sprite = Sprite::SpareBursts, .motion = 3},
    {.id = Fx::SpareBurst5, .sprite = Sprite::SpareBursts, .motion = 4},
    {.id = Fx::SpareBurst6, .sprite = Sprite::SpareBursts, .motion = 5},

    {.id = Fx::ZeroArrival, .sprite = Sprite::EnemySheet(Boss::DrZero), .motion = 55, .scale = {0.8f, 0.8f, 0.8f}},
    {.id = Fx::ZeroAfterimage, .sprite = Sprite::EnemySheet(Boss::DrZero), .scale = {0.2f, 0.2f, 0.8f}, .blend = Blend::Opacity(5), .flags = Still},
    {.id = Fx::ZeroBoarding, .sprite = Sprite::EnemySheet(Boss::DrZero), .motion = 56},
    {.id = Fx::ZeroEscape, .sprite = Sprite::EnemySheet(Boss::DrZero), .motion = 57, .flags = Still},
    {.id = Fx::ZeroTankEscape, .sprite = Sprite::EnemySheet(Boss::ZeroTank), .motion = 51, .flags = Still},
    {.id = Fx::FogBehind, .sprite = Sprite::Fog, .flags = UnderLayer},
    {.id = Fx::Fog, .sprite = Sprite::Fog, .motion = 1},
    {.id = Fx::ColossusShadow, .sprite = Sprite::EnemySheet(Boss::Colossus), .motion = 2, .flags = Still | UnderLayer},

    {.id = Fx::Puff, .sprite = Sprite::Flashes, .motion = 4, .blend = Blend::Additive, .flags = AnyRotation},
    {.id = Fx::Smoke, .sprite = Sprite::Flashes, .motion = 6, .life = 4, .flags = HoldsLastFrame | AnyRotation},
    {.id = Fx::Sparkle, .sprite = Sprite::Flashes, .motion = 5, .life = 30, .blend = Blend::Additive, .flags = Loops},
    {.id = Fx::FlyingPiece, .motion = Motion::ArmourPiece, .flags = Still},
    {.id = Fx::Electric, .sprite = Sprite::Electric, .blend = Blend::Additive},
    {.id = Fx::MeteorCall, .sprite = Sprite::Meteor},
    {.id = Fx::Meteor, .sprite = Sprite::Meteor, .motion = 1, .flags = Loops},
    {.id = Fx::BlastSmoke, .sprite = Sprite::Meteor, .motion = 3, .flags = UnderLayer},
    {.id = Fx::NuclearCloud, .sprite = Sprite::Nuclear},

    {.id = Fx::GraveRising, .sprite = Sprite::Grave, .motion = 2, .scale = 0.6f, .flags = NoFadeBlend},
    {.id = Fx::GraveStanding, .sprite = Sprite::Grave, .motion = 1, .scale = 0.6f, .life = 50, .flags = HoldsLastFrame | NoFadeBlend},
    {.id = Fx::GraveSinking, .sprite = Sprite::Grave, .motion = 3, .scale = 0.6f, .flags = NoFadeBlend},
    {.id = Fx::AmbulanceArriving, .sprite = Sprite::Ambulance, .motion = 2, .scale = 0.8f, .life = 50, .flags = HoldsLastFrame | NoFadeBlend},
    {.id = Fx::AmbulanceUnloading, .sprite = Sprite::Ambulance, .motion = 3, .scale = 0.8f, .flags = NoFadeBlend},
    {.id = Fx::AmbulanceLeaving, .sprite = Sprite::Ambulance, .motion = 2, .scale = 0.8f, .life = 200, .flags = HoldsLastFrame},
    {.id = Fx::AmbulanceArrivingEmpty, .sprite = Sprite::Ambulance, .motion = 2, .scale = 0.8f, .life = 50, .flags = HoldsLastFrame | NoFadeBlend},
    {.id = Fx::AmbulanceUnloadingEmpty, .sprite = Sprite::Ambulance, .motion = 3, .scale = 0.8f, .flags = NoFadeBlend},
    {.id = Fx::TransportArriving, .sprite = Sprite::EnemySheet(Zombie::Catapult), .motion = 1, .life = 50, .flags = HoldsLastFrame | NoFadeBlend},
    {.id = Fx::TransportUnloading, .sprite = Sprite::EnemySheet(Zombie::Catapult), .motion = 3, .flags = NoFadeBlend},
    {.id = Fx::TransportLeaving, .sprite = Sprite::EnemySheet(Zombie::Catapult), .motion = 1, .life = 200, .flags = HoldsLastFrame},
    {.id = Fx::UfoDescending, .sprite = Sprite::Ufo, .scale = 0.8f, .flags = Loops},
    {.id = Fx::UfoBeaming, .sprite = Sprite::Ufo, .motion = 1, .scale = 0.8f, .flags = Loops},
    {.id = Fx::UfoLeaving, .sprite = Sprite::Ufo, .scale = 0.8f, .flags = Loops},
    {.id = Fx::ColossusSwing, .sprite = Sprite::EnemySheet(Boss::Colossus)},

    {.id = Fx::Trail, .sprite = Sprite::Explosion, .scale = 0.35f, .blend = Blend::Additive},
    {.id = Fx::Ignite, .sprite = Sprite::Fire, .motion = 1},
    {.id = Fx::Burning, .sprite = Sprite::Fire, .motion = 2, .life = 10, .flags = Loops},
    {.id = Fx::BuildingSmoke, .sprite = Sprite::BuildingSmoke},
    {.id = Fx::SpareMark, .sprite = Sprite::SpareMark, .life = 10, .flags = Still},
    {.id = Fx::TargetMark, .sprite = Sprite::TargetMark, .life = 20, .blend = Blend::Additive, .flags = Still},
    {.id = Fx::Marionette, .sprite = Sprite::Marionette, .scale = 0.7f, .blend = Blend::Opacity(12), .flags = Loops},
    {.id = Fx::BombCountdown, .sprite = Sprite::BombCountdown, .ticksPerFrame = 20, .flags = OwnFacing},
    {.id = Fx::Workers, .sprite = Sprite::Workers, .life = 50, .blend = Blend::Opacity(9), .flags = Loops},
    {.id = Fx::Ruin, .sprite = Sprite::Ruin, .life = 100, .flags = Still | UnderLayer},
    {.id = Fx::IceBlock, .sprite = Sprite::Ice},
    {.id = Fx::IceShatter, .sprite = Sprite::Ice, .motion = 1},
    {.id = Fx::HeroAura, .sprite = Sprite::HeroAura, .flags = Loops},
    {.id = Fx::SpareAura, .sprite = Sprite::SpareAura, .blend = Blend::Opacity(14), .flags = Still},

    {.id = Fx::MartialEntrance, .sprite = Sprite::PlayerSheet(Hero::Martial), .flags = Loops},
    {.id = Fx::MartialMechaArrival, .sprite = Sprite::PlayerSheet(Hero::MartialMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::MartialMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::MartialMecha), .motion = Motion::VehicleAlt, .flags = Loops},
    {.id = Fx::CannonEntrance, .sprite = Sprite::PlayerSheet(Hero::Cannon), .flags = Loops},
    {.id = Fx::CannonMechaArrival, .sprite = Sprite::PlayerSheet(Hero::CannonMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::CannonMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::CannonMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::SwordEntrance, .sprite = Sprite::PlayerSheet(Hero::Sword), .flags = Loops},
    {.id = Fx::SwordMechaArrival, .sprite = Sprite::PlayerSheet(Hero::SwordMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::SwordMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::SwordMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::GunnerEntrance, .sprite = Sprite::PlayerSheet(Hero::Gunner), .flags = Loops},
    {.id = Fx::GunnerMechaArrival, .sprite = Sprite::PlayerSheet(Hero::GunnerMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::GunnerMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::GunnerMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::LaserEntrance, .sprite = Sprite::PlayerSheet(Hero::Laser), .flags = Loops},
    {.id = Fx::LaserMechaArrival, .sprite = Sprite::PlayerSheet(Hero::LaserMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::LaserMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::LaserMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::GiantEntrance, .sprite = Sprite::PlayerSheet(Hero::Giant), .flags = Loops},
    {.id = Fx::GiantMechaArrival, .sprite = Sprite::PlayerSheet(Hero::GiantMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::GiantMechaDeparture, .sprite = Sprite::PlayerSheet(Hero::GiantMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::SpareEntrance, .sprite = Sprite::SpareHero, .flags = Loops},
    {.id = Fx::SpareMechaArrival, .sprite = Sprite::SpareHeroMecha, .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::SpareMechaDeparture, .sprite = Sprite::SpareHeroMecha, .motion = Motion::Vehicle, .flags = Loops},
    // Its end gives the hero back, so it must not loop.
    {.id = Fx::Transformation, .sprite = Sprite::PlayerSheet(Hero::MartialMecha), .motion = 53},
    {.id = Fx::TransformedRide, .sprite = Sprite::PlayerSheet(Hero::MartialMecha), .motion = Motion::Vehicle, .flags = Loops},
    {.id = Fx::CollectedSupply, .group = Group::ScreenFx, .sprite = Sprite::GameUI, .motion = 20, .life = 10, .flags = Still},
    {.id = Fx::CollectedGlow, .group = Group::ScreenFx, .sprite = Sprite::GameUI, .motion = 20, .life = 10, .flags = Still},
    {.id = Fx::FightMarker, .group = Group::ScreenFx, .sprite = Sprite::FightMarker, .scale = 0.5f, .flags = ScreenFixed},
};
// clang-format on

constexpr int c_iShadowOnWaterBlend = Blend::Opacity(5);

// Looks the battle up at each call and stores no answer, so a new battle needs nothing reset here.
// Without a battle the answer is false, and a ground shadow then gets the blend of its row. The
// answer counts only while an effect is being built: nothing here goes back to a shadow that
// already exists.
bool IsWaterStage() {
    // The pointer serves this one question and is not kept, so it cannot outlast the battle it
    // points to.
    const CXViewBattleManager* battle = CXViewBattleManager::Find();
    // The null test has to stand first: && stops there, so m_bWater is read only from a battle
    // that exists.
    return battle && battle->m_bWater;
}

}  // namespace

// Hands out a view of the table and no copy. The table is a constant with static storage, so the
// span and pointers to its rows stay valid for as long as the program runs. The length comes from
// the array, so a new row needs no count changed.
std::span<const EffectKind> EffectKinds() {
    return c_effects;
}

// Makes the object with its look, copies the plain columns, then turns each flag into fields.
// Still, HoldsLastFrame, NoFadeBlend and OwnFacing switch something off that is otherwise on, so a
// row without flags gives an effect that is animated, does not loop, ends at its last frame, fades
// its blend, lies in layer 0, is projected and takes its owner's facing. A new flag should keep
// that plain case unchanged, because many rows name no flags at all.
std::unique_ptr<CXObj> EffectKind::Build() const {
    // Kept as a CXFx until the end, since the fields set below belong to that type and could not
    // be reached through a CXObj.
    auto effect = MakeWithLook<CXFx>(Look());
    // Written even when the row gives no life, so such an effect gets 0 and not what the
    // constructor chose. Each row with HoldsLastFrame gives a life of its own, from 4 for the
    // smoke to 200 for the leaving ambulance, because its last frame does not end it.
    effect->m_iLife = life;
    // The mask binds before &&, and && before the choice, so the battle is asked only for rows
    // with GroundShadow. Those are the three unit shadows: their Opacity(11) becomes Opacity(5) on
    // water and stays as it is elsewhere. The row's blend is replaced, not combined with the
    // other. The colossus's shadow lacks the flag and keeps its blend on water too.
    effect->m_desc.blendOverride = flags & GroundShadow && IsWaterStage() ? c_iShadowOnWaterBlend : blend;
    // The test keeps a 0 from overwriting the object's own pace. The bomb's countdown is the one
    // row that gives a number, 20.
    if (ticksPerFrame != 0) effect->m_iTicksPerFrame = ticksPerFrame;

    // Still is the reverse of the field, hence the negation. It says nothing about how long the
    // effect lasts: the fading pointer is still and has a life of 200, while the plain pointer is
    // still and has a life of 0.
    effect->m_bAnimated = !(flags & Still);
    // The mask gives 2 when the flag is set, not 1, and counts as true only because the field is
    // used as a bool. A field that holds a number needs an explicit choice, as the render layer
    // has below.
    effect->m_bLoop = flags & Loops;
    // Set without regard to Loops, so a looping row such as the helicopter has both this and
    // m_bLoop true. A row with neither flag plays its motion once and is done, which the
    // transformation relies on to give the hero back.
    effect->m_bEndAtLastFrame = !(flags & HoldsLastFrame);
    // Scenes told by several effects in turn use the flag for the parts that another one follows:
    // the ambulance and the transport have it while arriving and unloading, but not while leaving.
    // The three grave rows all have it.
    effect->m_bFadeBlend = !(flags & NoFadeBlend);
    // UnderLayer is 1 << 4, so storing the bare mask would give layer 16; the choice turns it into
    // 1. The two fogs show the difference: FogBehind gets layer 1 and Fog gets layer 0.
    effect->m_iRenderLayer = flags & UnderLayer ? 1 : 0;
    // The flag is separate from the group: gold numbers and supply crates are in the ScreenFx
    // group without it and are still projected. The fight marker is the one row that has it.
    effect->m_bScreenFixed = flags & ScreenFixed;
    // Always the opposite of m_bScreenFixed, as both come from the same flag. Code that changes
    // one of them later has to change the other as well.
    effect->m_desc.project = !(flags & ScreenFixed);
    // True unless the row asks for its own facing, as the three skill auras and the bomb's
    // countdown do. Whoever adds an effect that must not turn with its owner has to set the flag.
    effect->m_bOwnerFacing = !(flags & OwnFacing);
    // Drawn once for each object built, so flashes of one kind need not look alike. The flag goes
    // by row and not by sheet: the sparkle shares its sheet with the flashes, yet keeps the
    // rotation it already has.
    if (flags & AnyRotation) effect->m_vRot.z = static_cast<float>(Random(360));
    // The draw is subtracted, so a larger one gives a smaller angle: a draw of 0 gives 60 and a
    // draw of 10 gives 50. The three sparks use this to vary within a narrow slant. In a row with
    // both rotation flags this line would win, as it comes second, and the first draw would be
    // wasted.
    if (flags & Slanted) effect->m_vRot.z = static_cast<float>(60 - Random(30));
    // The caller becomes the owner. A row has no column for a place, so the effect's position is
    // not set by this method and is left to whoever asked for it.
    return effect;
}
