// What every kind of battle object looks like and starts with: one row a kind, in five tables. A column that a row
// leaves out keeps the value that the object is constructed with.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "battle/names/groups.h"
#include "battle/objects/model/model_records.h"
#include "battle/objects/object.h"
#include "battle/objects/scenery/panel.h"
#include "battle/objects/shot/shot.h"

// One number scales both ways alike.
struct KindScale {
    // Left implicit so that a row can write .scale = 0.85f, which gives x and y 0.85 and leaves z
    // at 1.
    constexpr KindScale(float both = 1) : x(both), y(both) {}
    constexpr KindScale(float x, float y, float z = 1) : x(x), y(y), z(z) {}

    float x, y, z = 1;
};

// The part of a row that all five tables share.
struct KindLook {
    int group = 0;
    // Optional because 0 is a usable sprite or motion number and so cannot also mean "not given".
    std::optional<int> sprite;
    std::optional<int> motion;
    KindScale scale;
    BodySize body;
};

constexpr BodySize c_plainBody{20, 20, 20};

// Hit points, speed, sight and view angle only stand in until the statistic tables replace them.
struct FighterKind {
    // Each flag is one bit, so a row joins several with |.
    enum Flag : unsigned { Escorted = 1 << 0, Special = 1 << 1, RegisteredBoss = 1 << 2, Dormant = 1 << 3 };
    struct Shadow {
        float scaleX = 1, scaleY = 1, offsetX = 0, offsetZ = 0;
    };
    struct Super {
        int threshold = 300;
        float rangeForward = 350, rangeBackward = 200;
    };

    int id;
    // The default reads id, so id must stay declared above it: a row with only an id borrows its
    // own sheet.
    int sheetOf = id;  // a variant borrows the sheet of another kind
    KindScale scale;
    BodySize body;
    float sight = 300;
    float view = 360;
    int unitClass = UnitClass::Infantry;
    int type = AttackType::None;
    RangedStyle style = RangedStyle::Melee;
    float hp = 1;
    float attack = 1;
    float speed = 2;
    Shadow shadow;
    Super super;
    int ammo = 0;
    unsigned flags = 0;

    // A fighter's row has no group, sprite or motion column, so its look has to be worked out and
    // cannot be copied as in the other tables.
    KindLook Look() const;
    std::unique_ptr<CXObj> Build() const;
};

struct BuildingKind {
    enum Flag : unsigned { Built = 1 << 0, ScalesWithStage = 1 << 1 };

    int id;
    int group = Group::Player;
    // Without a default here, a row that leaves the sprite out gets 0 and still compiles.
    int sprite;
    // A row that leaves this out gets motion 0; std::nullopt must be written out to give no
    // motion, as the obstacles do.
    std::optional<int> motion = 0;
    KindScale scale;
    BodySize body;
    int unitClass = UnitClass::Building;
    float maxHP = 1;
    float buildRate = 1;
    unsigned flags = 0;

    // The values go by position and must follow the order of KindLook. Sprite and motion can be
    // swapped without an error from the compiler.
    KindLook Look() const { return {group, sprite, motion, scale, body}; }
    std::unique_ptr<CXObj> Build() const;
};

// Props, sky, ground, polygons and the camera.
struct SceneryKind {
    enum class Type { Picture, LoopingProp, SkyBox, Terrain, Polygon, Camera };
    enum Flag : unsigned { Still = 1 << 0, Centred = 1 << 1, Wall = 1 << 2, UnderLayer = 1 << 3 };

    int id;
    Type type = Type::Picture;
    int group = Group::Prop;
    std::optional<int> sprite;
    std::optional<int> mesh;
    std::optional<int> motion;
    KindScale scale;
    BodySize body = c_plainBody;
    std::optional<PVRTVec3> position;
    PVRTVec3 rotation;
    float attack = 1;
    int blend = 0;
    XSheetRect picture;
    XPanelCorners corners;
    unsigned flags = 0;

    // Mesh, position and rotation are not part of the look, so they have to reach the object by
    // another way than ApplyLook.
    KindLook Look() const { return {group, sprite, motion, scale, body}; }
    std::unique_ptr<CXObj> Build() const;
};

struct ShotKind {
    enum Flag : unsigned {
        Still = 1 << 0,
        Vanishes = 1 << 1,
        Loops = 1 << 2,
        HoldsLastFrame = 1 << 3,
        Blast = 1 << 4,
        Explosion = 1 << 5,
        Puff = 1 << 6,
        Pierces = 1 << 7,
        NoAttackBox = 1 << 8,
        BoxAhead = 1 << 9,
        BoxAbove = 1 << 10,
        GrowsIn = 1 << 11,
        FixedFacing = 1 << 12,
        TurnsWithFlight = 1 << 13,
        Invisible = 1 << 14,
        OwnFacing = 1 << 15,
        UnderLayer = 1 << 16,
        Harmless = 1 << 17,
    };

    int id;
    int sprite;
    int motion = 0;
    KindScale scale;
    BodySize body{30, 30, 30};
    float hp = 1;
    float attack = 1;
    int life = 0;
    XShotArc arc;
    GroundMode ground = GroundMode::Stick;
    int blend = 0;
    unsigned flags = 0;
    // A shot belongs to the player's group unless its row says otherwise, and enemyClass is a
    // separate column that does not follow from the group.
    int group = Group::PlayerShot;
    bool enemyClass = false;

    KindLook Look() const { return {group, sprite, motion, scale, body}; }
    std::unique_ptr<CXObj> Build() const;
};

struct EffectKind {
    // The bits differ from those of the same names in the other tables: Loops is 1 << 1 here but 1
    // << 2 for shots. A flag must be taken from the enum of its own table.
    enum Flag : unsigned {
        Still = 1 << 0,
        Loops = 1 << 1,
        HoldsLastFrame = 1 << 2,
        NoFadeBlend = 1 << 3,
        UnderLayer = 1 << 4,
        ScreenFixed = 1 << 5,
        OwnFacing = 1 << 6,
        AnyRotation = 1 << 7,
        Slanted = 1 << 8,
        GroundShadow = 1 << 9,
    };

    int id;
    int group = Group::WorldFx;
    std::optional<int> sprite;
    int motion = 0;
    KindScale scale;
    BodySize body = c_plainBody;
    int life = 0;
    int blend = 0;
    int ticksPerFrame = 0;  // 0 keeps the motion's own
    unsigned flags = 0;

    KindLook Look() const { return {group, sprite, motion, scale, body}; }
    std::unique_ptr<CXObj> Build() const;
};

std::span<const FighterKind> FighterKinds();
std::span<const BuildingKind> BuildingKinds();
std::span<const SceneryKind> SceneryKinds();
std::span<const ShotKind> ShotKinds();
std::span<const EffectKind> EffectKinds();

// Empty for a create ID that builds nothing.
std::optional<KindLook> FindKindLook(int createID);

void ApplyLook(CXObj& object, const KindLook& look);

// T needs a default constructor and CXObj as a base. The result keeps the type T, so that a Build
// can still fill in the fields that only T has before it hands the object on as a CXObj.
template <class T>
std::unique_ptr<T> MakeWithLook(const KindLook& look) {
    auto object = std::make_unique<T>();
    // Comes after construction, so the columns given in a row win over the constructor's values.
    ApplyLook(*object, look);
    return object;
}
