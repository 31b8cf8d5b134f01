// Fences, props, sky, ground, the camera and the range markers.
#include "battle/factory/catalogue.h"
#include "battle/names/create_ids.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/scenery/camera.h"
#include "battle/objects/scenery/polygon.h"
#include "battle/objects/scenery/sky_box.h"
#include "battle/objects/scenery/terrain.h"

namespace {

using Type = SceneryKind::Type;
using enum SceneryKind::Flag;

// clang-format off
constexpr SceneryKind c_scenery[] = {
    {.id = Skill::Fence1, .type = Type::Polygon, .group = Group::Polygon, .sprite = Sprite::ElectricFence, .attack = 0.025f, .flags = Still | Wall},
    {.id = Skill::Fence2, .type = Type::Polygon, .group = Group::Polygon, .sprite = Sprite::ElectricFence, .attack = 0.05f, .flags = Still | Wall},
    {.id = Skill::Fence3, .type = Type::Polygon, .group = Group::Polygon, .sprite = Sprite::ElectricFence, .attack = 0.1f, .flags = Still | Wall},

    {.id = Prop::RedCar, .type = Type::LoopingProp, .sprite = Sprite::RedCar, .scale = 0.6f},
    {.id = Prop::RedWreck, .type = Type::LoopingProp, .sprite = Sprite::RedWreck, .scale = 0.6f},
    {.id = Prop::RedCarNight, .type = Type::LoopingProp, .sprite = Sprite::RedCarNight, .scale = 0.6f},
    {.id = Prop::RedWreckNight, .type = Type::LoopingProp, .sprite = Sprite::RedWreckNight, .scale = 0.6f},
    {.id = Prop::BlackCar, .type = Type::LoopingProp, .sprite = Sprite::BlackCar, .scale = 0.6f},
    {.id = Prop::BlackWreck, .type = Type::LoopingProp, .sprite = Sprite::BlackWreck, .scale = 0.6f},
    {.id = Prop::BlackCarNight, .type = Type::LoopingProp, .sprite = Sprite::BlackCarNight, .scale = 0.6f},
    {.id = Prop::BlackWreckNight, .type = Type::LoopingProp, .sprite = Sprite::BlackWreckNight, .scale = 0.6f},
    {.id = Prop::WhiteCar, .type = Type::LoopingProp, .sprite = Sprite::WhiteCar, .scale = 0.6f},
    {.id = Prop::WhiteWreck, .type = Type::LoopingProp, .sprite = Sprite::WhiteWreck, .scale = 0.6f},
    {.id = Prop::WhiteCarNight, .type = Type::LoopingProp, .sprite = Sprite::WhiteCarNight, .scale = 0.6f},
    {.id = Prop::WhiteWreckNight, .type = Type::LoopingProp, .sprite = Sprite::WhiteWreckNight, .scale = 0.6f},
    {.id = Prop::Ambulance, .type = Type::LoopingProp, .sprite = Sprite::Ambulance, .scale = 0.8f},
    {.id = Prop::Grave, .type = Type::LoopingProp, .sprite = Sprite::Grave, .scale = 0.6f},
    {.id = Prop::Bush, .type = Type::LoopingProp, .sprite = Sprite::Bush, .scale = 0.8f},
    {.id = Prop::Rock, .type = Type::LoopingProp, .sprite = Sprite::Rock, .scale = 0.8f},
    {.id = Prop::Tree, .type = Type::LoopingProp, .sprite = Sprite::Tree, .scale = 0.8f},
    {.id = Prop::Crates, .type = Type::LoopingProp, .sprite = Sprite::Crates, .scale = 0.8f},
    {.id = Prop::CratesNight, .type = Type::LoopingProp, .sprite = Sprite::CratesNight, .scale = 0.8f},
    {.id = Prop::Lamp, .type = Type::LoopingProp, .sprite = Sprite::Lamp, .scale = 0.8f},
    {.id = Prop::Fence, .type = Type::LoopingProp, .sprite = Sprite::Fence, .scale = 0.8f},

    {.id = Prop::Still1, .sprite = Sprite::SpareStill1, .scale = 1.2f, .flags = Still},
    {.id = Prop::Still2, .sprite = Sprite::SpareStill2, .scale = 1.5f, .flags = Still},
    {.id = Prop::Still3, .sprite = Sprite::SpareStill3, .scale = 1.5f, .flags = Still},
    {.id = Prop::Still4, .sprite = Sprite::SpareStill4, .flags = Still},
    {.id = Prop::Still5, .sprite = Sprite::SpareStill5, .scale = {2, 1.2f}, .flags = Still},
    {.id = Prop::Still6, .sprite = Sprite::SpareStill6, .scale = 0.5f, .body = {}, .flags = Still},
    {.id = Prop::Still7, .sprite = Sprite::SpareStill7, .motion = 0, .body = {}, .flags = Still},
    {.id = Prop::Still8, .sprite = Sprite::SpareStill7, .motion = 1, .body = {}, .flags = Still},
    {.id = Prop::Still9, .sprite = Sprite::SpareStill7, .motion = 2, .scale = 0.8f, .body = {}, .flags = Still},
    {.id = Prop::Still10, .sprite = Sprite::SpareStill7, .motion = 3, .scale = 0.8f, .body = {}, .flags = Still},
    {.id = Prop::FlatGlow, .group = Group::WorldFx, .sprite = Sprite::SpareGlow, .scale = {2, 0.5f}, .blend = Blend::Additive, .flags = Still},
    {.id = Prop::Overlay, .group = Group::ScreenFx, .sprite = Sprite::SpareOverlay, .scale = {20, 10, 10}},

    {.id = Sky::NearHome, .type = Type::SkyBox, .sprite = Sprite::NearSky, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::NearEnemy, .type = Type::SkyBox, .sprite = Sprite::NearSky + 1, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::NearMiddle, .type = Type::SkyBox, .sprite = Sprite::NearSky + 2, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::NearHomeNight, .type = Type::SkyBox, .sprite = Sprite::NearSky + 3, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::NearEnemyNight, .type = Type::SkyBox, .sprite = Sprite::NearSky + 4, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::NearMiddleNight, .type = Type::SkyBox, .sprite = Sprite::NearSky + 5, .motion = 0, .body = {480, 120, 1}, .flags = Centred},
    {.id = Sky::FarHome, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},
    {.id = Sky::FarEnemy, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky + 1, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},
    {.id = Sky::FarMiddle, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky + 2, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},
    {.id = Sky::FarHomeNight, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky + 3, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},
    {.id = Sky::FarEnemyNight, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky + 4, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},
    {.id = Sky::FarMiddleNight, .type = Type::SkyBox, .group = Group::FarSky, .sprite = Sprite::FarSky + 5, .motion = 0, .scale = 1.8f, .body = {480, 240, 1}, .flags = Centred},

    {.id = Ground::HomeTile, .type = Type::Terrain, .group = Group::Terrain, .sprite = Sprite::Terrain, .body = {256, 256, 1}, .flags = Centred},
    {.id = Ground::EnemyTile, .type = Type::Terrain, .group = Group::Terrain, .sprite = Sprite::Terrain + 1, .body = {256, 256, 1}, .flags = Centred},
    {.id = Ground::MiddleTile, .type = Type::Terrain, .group = Group::Terrain, .sprite = Sprite::Terrain + 2, .body = {256, 256, 1}, .flags = Centred},
    {.id = Ground::OwnPlot, .type = Type::Terrain, .group = Group::Terrain, .sprite = Sprite::Plots, .body = {128, 128, 128}, .blend = Blend::Opacity(6)},
    {.id = Ground::EnemyPlot, .type = Type::Terrain, .group = Group::Terrain, .sprite = Sprite::Plots, .body = {128, 128, 128}, .blend = Blend::Opacity(6)},
    {.id = Ground::Camera, .type = Type::Camera, .group = Group::FarSky},

    {.id = Polygon::RangeColumn, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::SkillRange, .picture = {588, 18, 134, 251}, .flags = Still | UnderLayer},
    {.id = Polygon::RangeAttack, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::SkillRange, .picture = {292, 104, 255, 255}, .flags = Still | UnderLayer},
    {.id = Polygon::RangeSupport, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::SkillRange, .picture = {17, 101, 255, 255}, .flags = Still | UnderLayer},
    {.id = Polygon::RangeAttackStrip, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::SkillRange, .picture = {291, 38, 257, 47}, .flags = Still | UnderLayer},
    {.id = Polygon::RangeSupportStrip, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::SkillRange, .picture = {18, 35, 257, 49}, .flags = Still | UnderLayer},
    {.id = Polygon::RangeEnemy, .type = Type::Polygon, .group = Group::WorldFx, .sprite = Sprite::EnemySkillRange, .picture = {0, 0, 256, 256}, .flags = Still | UnderLayer},
    {.id = Polygon::GroundWall, .type = Type::Polygon, .sprite = Sprite::Terrain, .picture = {256, 0, 256, 256}, .corners = {{{0, -250, 384}, {0, 0, 384}, {0, 0, -416}, {0, -250, -416}}}, .flags = Still},

    {.id = Sky::Dome, .type = Type::SkyBox, .group = Group::FarSky, .mesh = 0, .scale = {1.2f, 1}, .position = PVRTVec3{0, -2, 0}, .rotation = {1, 0, 0}},
    {.id = Prop::Mesh1, .group = Group::Terrain, .mesh = 1, .scale = {0.4f, 0.4f, 0.4f}},
    {.id = Prop::Mesh2, .group = Group::Terrain, .mesh = 2, .scale = {0.4f, 0.4f, 0.4f}},
};
// clang-format on

std::unique_ptr<CXObj> MakePolygon(const SceneryKind& kind) {
    // The pointer keeps its concrete type here because the picture, corners and wall fields are
    // reached through CXPolygon. Callers get only a CXObj, so these three have to be filled before
    // the return.
    auto polygon = MakeWithLook<CXPolygon>(kind.Look());
    polygon->m_pictureRect = kind.picture;
    // GroundWall is the one row that gives corners. Its four points share x = 0 and run from z =
    // 384 to z = -416, with y going from -250 to 0, so it is an upright sheet 800 long and 250
    // high. The other polygon rows pass on the field's default.
    polygon->m_vCorners = kind.corners;
    // The mask leaves the bit's own value, and any non-zero value counts as true. Only the three
    // electric fences set Wall; GroundWall does not, in spite of its name.
    polygon->m_bWall = kind.flags & Wall;
    return polygon;
}

// Turns the row's type into a C++ class. Each branch hands the row's Look() to the new object, and
// each result comes back as a CXObj, so Build can fill the shared fields without knowing which
// class it got.
std::unique_ptr<CXObj> MakeOfType(const SceneryKind& kind) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a new Type is added. Until it gets a case, such a type would be built as a plain
    // CXObj.
    switch (kind.type) {
    // CXObject is not the CXObj used at the end of this function. The names are easy to confuse,
    // and swapping them would still compile.
    case Type::LoopingProp: return MakeWithLook<CXObject>(kind.Look());
    // Serves both the flat sky pictures and Sky::Dome. The dome's mesh is not loaded here; Build
    // adds it afterwards.
    case Type::SkyBox: return MakeWithLook<CXSkyBox>(kind.Look());
    case Type::Terrain: return MakeWithLook<CXTerrain>(kind.Look());
    case Type::Polygon: return MakePolygon(kind);
    case Type::Camera: return MakeWithLook<CXCamera>(kind.Look());
    // No row in the table writes this type out. The case leaves the switch to share the plain
    // object below.
    case Type::Picture: break;
    }
    // Also catches a value that matches no case, so the function cannot run off its end without
    // returning an object.
    return MakeWithLook<CXObj>(kind.Look());
}

}  // namespace

// Gives a view of the table, not a copy. The table has static storage, so the view stays valid for
// the whole run, and the rows come in the order they are written above.
std::span<const SceneryKind> SceneryKinds() {
    return c_scenery;
}

// Makes one new object from this row and gives the caller ownership. The row is only read, so it
// can be built from any number of times. Sprite, motion, scale and group are not copied here;
// Look() is the only route by which they can reach the object.
std::unique_ptr<CXObj> SceneryKind::Build() const {
    // The class is chosen and the look applied in this one call. The assignments below run later,
    // so they win over anything already set in the same fields.
    auto object = MakeOfType(*this);
    // Tests whether the row names a mesh, not whether its number is non-zero. Sky::Dome uses mesh
    // 0 and must still get its model, so comparing the value with zero would lose it.
    if (mesh) object->Create3D(*mesh, false);
    // Sky::Dome alone gives a position, {0, -2, 0}. For the other rows the object keeps the
    // position it was constructed with.
    if (position) object->m_vPos = *position;
    // Unlike the position, this is written without a test, so a row that names no rotation
    // overwrites the object's value with the field's default.
    object->m_vRot = rotation;
    // Among these rows only the fences name an attack, doubling at each level: 0.025, 0.05, 0.1.
    // The value is fractional, so it must not pass through an integer.
    object->m_fAttackPower = attack;
    object->m_desc.blendOverride = blend;
    // The flag has the opposite sense to the field: Still turns animation off, and a row without
    // it, such as the cars, is animated.
    object->m_bAnimated = !(flags & Still);
    // The & binds tighter than the ?:, so this tests the bit and then picks 1 or 0. The range
    // markers are the rows that get layer 1.
    object->m_iRenderLayer = flags & UnderLayer ? 1 : 0;
    // Moves the body back by half its width so that it straddles the object's position. A ground
    // tile 256 wide gets -128. The two plots lack the flag, so their offset stays as it was.
    if (flags & Centred) object->m_fBodyOffsetX = -body.width / 2;
    // The caller holds the object through its base class, whichever class was built, so destroying
    // it properly depends on CXObj having a virtual destructor.
    return object;
}
