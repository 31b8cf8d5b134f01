/*
 * Turns a skill's create ID into marks on the field, a cool-down and a strike. A table with one
 * row per skill supplies the marker, range and timing, and the level in the ID picks the variants.
 * Arming spawns the marks at the point of aim, and cancelling finds them again by create ID, since
 * no pointers are kept. LaunchSkill spawns mines and nuclear strikes itself and hands the other
 * skills to CreateSkill, which also takes a position from its caller.
 */
#include "battle/ui/hud/skills.h"

#include <span>

#include "battle/names/create_ids.h"
#include "battle/objects/effect/effect.h"
#include "battle/objects/scenery/polygon.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/hud/hud.h"
#include "battle/ui/hud/hud_field.h"
#include "battle/ui/loadout/catalogue.h"
#include "frame/render/projection.h"
#include "frame/render/render_mode.h"

namespace {

// Shared by the range drawn for haste and cloaking and by the test in GiveBuff, so the mark shows
// the width that is really served.
constexpr float c_fBuffReach = 250;

// On the ground, about the point of aim.
struct SkillRange {
    // Must lie within the IDs that IsRangePolygon accepts, or the mark stays on the ground after a
    // cancel.
    int polygon;
    float left, right, halfDepth;
};

struct SkillKind {
    // Must be an ID that IsArmingMarker accepts, for the same reason.
    int marker;
    SkillRange range;
    int framesPerStep;  // of the cool-down's hundred steps
    int weight;         // stands in for a food cost when the shop sorts; it is never paid
};

// Indexed by catalogue number less FirstSkill, so the rows must keep the order of those numbers:
// Haste, 54, is row 2.
constexpr SkillKind c_SkillKinds[] = {
    {.marker = Fx::ArmHelicopter, .range = {Polygon::RangeAttack, -150, 250, 250}, .framesPerStep = 40, .weight = 50},
    {.marker = Fx::ArmFence, .range = {Polygon::RangeSupport, -25, 25, 300}, .framesPerStep = 20, .weight = 90},
    {.marker = Fx::ArmHaste,
     .range = {Polygon::RangeSupport, -c_fBuffReach, c_fBuffReach, 250},
     .framesPerStep = 50,
     .weight = 80},
    {.marker = Fx::ArmCloaking,
     .range = {Polygon::RangeSupport, -c_fBuffReach, c_fBuffReach, 250},
     .framesPerStep = 40,
     .weight = 70},
    {.marker = Fx::ArmMine, .range = {Polygon::RangeAttack, -140, 140, 280}, .framesPerStep = 50, .weight = 60},
    {.marker = Fx::ArmNuclear, .range = {Polygon::RangeAttack, -250, 250, 250}, .framesPerStep = 70, .weight = 100},
};
// The first level lays its mines in a single column, so its range is half as wide as the table's.
constexpr SkillRange c_MineColumnRange = {Polygon::RangeAttack, -70, 70, 280};

// The levels lay a column, a cross and a full grid.
constexpr PVRTVec3 c_vMineOffsets[] = {{0, 0, -179.9f}, {0, 0, 0.1f},  {0, 0, 180.1f}, {-90, 0, 0}, {90, 0, 0},
                                       {-90, 0, -180},  {90, 0, -180}, {-90, 0, 180},  {90, 0, 180}};
// Each level takes the first 3, 5 or 9 offsets, so the order of the offsets decides the pattern.
constexpr int c_iMineCount[Catalogue::Tiers] = {3, 5, 9};

constexpr int c_iFenceTicks = 400;
constexpr int c_iFencePanels = 9;
constexpr int c_iPlainFenceMarker = 7;  // motions of the marker
constexpr int c_iStrongFenceMarker = 8;
constexpr XSheetRect c_PlainFencePicture = {10, 222, 194, 177};
constexpr XSheetRect c_StrongFencePicture = {10, 15, 194, 177};

const SkillKind& GetKind(int skill) {
    // Only for create IDs of skills: any other gives a catalogue number outside the table.
    return c_SkillKinds[Catalogue::FromCreateID(skill) - Catalogue::FirstSkill];
}

bool Is(int skill, int number) {
    return Catalogue::FromCreateID(skill) == number;
}

std::span<const PVRTVec3> GetMineOffsets(int skill) {
    return std::span(c_vMineOffsets).first(c_iMineCount[Catalogue::TierOfCreateID(skill)]);
}

PVRTVec3 GetAim() {
    // Read afresh at each call, so a strike lands where the view is at launch, even if it has
    // moved since the skill was armed.
    return {CXRenderMode::Get().m_vOrigin.x + CXGeometry::PROJ_AXIS_X, c_fGroundY, c_fMidFieldZ};
}

void CreateSkillRange(int skill, PVRTVec3 at) {
    const auto [kind, left, right, depth] = skill == Skill::Mine1 ? c_MineColumnRange : GetKind(skill).range;
    auto* polygon = Spawn<CXPolygon>(kind, {at.x, c_fGroundY - 1, at.z});
    // The corners go round the rectangle in order, with the depth reaching equally far to both
    // sides.
    polygon->m_vCorners = {{{left, 0, depth}, {left, 0, -depth}, {right, 0, -depth}, {right, 0, depth}}};
}

void CreateMineMarkers(int skill) {
    const std::span<const PVRTVec3> offsets = GetMineOffsets(skill);
    for (const PVRTVec3& offset : offsets) {
        auto* marker = Spawn<CXFx>(Fx::MineMarker, GetAim() + offset);
        marker->m_vOwnerOffset = offset;
        // The loop variable must stay a reference: the last mine is recognised by its address and
        // gets its own opacity.
        marker->m_desc.blendOverride = Blend::Opacity(&offset == &offsets.back() ? 10 : 9);
    }
}

bool IsArmingMarker(int createID) {
    // The nuclear marker is tested by itself; the others rely on the IDs from ArmFence to
    // ArmHelicopter being consecutive.
    return createID == Fx::ArmNuclear || (createID >= Fx::ArmFence && createID <= Fx::ArmHelicopter);
}

bool IsRangePolygon(int createID) {
    return createID >= Polygon::RangeColumn && createID <= Polygon::RangeSupportStrip;
}

void CallHelicopters(int skill, PVRTVec3 at) {
    // Each one starts 180 to the left of the aim. The third level sends two gunships, at depths 70
    // and -130.
    const auto call = [&](int kind, float depth) { Spawn(kind, {at.x - 180, -60, at.z + depth}); };
    if (skill == Skill::Helicopter1) return call(Fx::Helicopter, 30);
    if (skill == Skill::Helicopter2) return call(Fx::Gunship, -30);
    call(Fx::Gunship, 70);
    call(Fx::Gunship, -130);
}

void RaiseFence(int skill, float x, int ticks, bool hurts) {
    for (int i = 0; i < c_iFencePanels; ++i) {
        // Panels stand 75 apart but are 100 deep, so neighbours overlap by 25. The nine cover z
        // from 100 to 800.
        auto* panel = Spawn<CXPolygon>(skill, {x, 240, 100 + 75.0f * i});
        panel->m_vCorners = {{{0, -90, 100}, {0, 0, 100}, {0, 0, 0}, {0, -90, 0}}};
        panel->m_pictureRect = skill == Skill::Fence1 ? c_PlainFencePicture : c_StrongFencePicture;
        panel->m_iReleaseTick = ticks;
        panel->m_body.radius = 50;
        if (!hurts) panel->m_fAttackPower = 0;
    }
    for (float z : {90.0f, 799.0f}) Spawn<CXFx>(Fx::FencePost, {x, c_fGroundY, z})->m_iLife = ticks;
}

void GiveBuff(int skill, float x) {
    const bool haste = Is(skill, Catalogue::Haste);
    for (CXModel* model : CXObjManager::Models(Group::Player)) {
        if (model->IsDeActive() || model->m_iUnitClass > UnitClass::Infantry) continue;
        if (std::abs(model->m_vPos.x - x) >= c_fBuffReach) continue;
        CountUpTimer& timer = haste ? model->m_hasteTimer : model->m_cloakingTimer;
        // A running buff is neither restarted nor raised: a third-level haste does nothing to a
        // unit that still has a first-level one.
        if (timer.IsRunning()) continue;
        timer.Start();
        (haste ? model->m_iHasteLevel : model->m_iCloakingLevel) = Catalogue::TierOfCreateID(skill);
    }
}

}  // namespace

XAbilityIconEquipList GetSkillCoolDown(int skill) {
    return {.foodCost = GetKind(skill).weight,
            .supplyCost = 1,
            .chargeStep = 1,
            .framesPerStep = GetKind(skill).framesPerStep};
}

bool IsNuclearSkill(int skill) {
    return Is(skill, Catalogue::Nuclear);
}

bool IsSkillStillStriking(int skill) {
    // The strike is recognised by the skill's own create ID, which LaunchSkill gives the object it
    // spawns.
    return IsNuclearSkill(skill) &&
           std::ranges::any_of(CXObjManager::Objects(Group::WorldFx),
                               [&](const CXObj* object) { return object->m_iCreateID == skill; });
}

void CreateSkillMarkers(int skill) {
    const PVRTVec3 aim = GetAim();
    CXObj* marker = Spawn(GetKind(skill).marker, {aim.x, 280, aim.z});
    marker->m_vScale = {0.7f, 0.7f, 1};
    if (Is(skill, Catalogue::MineBomb)) {
        CreateMineMarkers(skill);
    } else {
        marker->m_desc.blendOverride = Blend::Opacity(10);
    }
    if (Is(skill, Catalogue::Fence)) {
        // Levels two and three share the strong look, the same split that RaiseFence makes for its
        // picture.
        marker->SetMotion(skill == Skill::Fence1 ? c_iPlainFenceMarker : c_iStrongFenceMarker);
    }
    CreateSkillRange(skill, aim);
}

void RemoveSkillMarkers() {
    for (CXObj* object : CXObjManager::Objects(Group::ScreenFx)) {
        if (IsArmingMarker(object->m_iCreateID)) object->SendDestroy();
    }
    for (CXObj* object : CXObjManager::Objects(Group::WorldFx)) {
        if (IsRangePolygon(object->m_iCreateID)) object->SendDestroy();
    }
}

void LaunchSkill(int skill) {
    if (Is(skill, Catalogue::MineBomb)) {
        for (PVRTVec3 offset : GetMineOffsets(skill)) Spawn(skill, GetAim() + offset)->m_vScale = {1, 1, 1};
    } else if (IsNuclearSkill(skill)) {
        Spawn(skill, GetAim());
    } else {
        // The fence alone reads the last two arguments: 400 is how long it stands, and a factor
        // other than 0 lets it hurt.
        CXRenderUIinGame::CreateSkill(skill, GetAim(), c_iFenceTicks, 1);
    }
}

void CXRenderUIinGame::CreateSkill(int createID, PVRTVec3 at, int strength, float factor) {
    // Mines and nuclear strikes match no case, so nothing happens for them here.
    switch (Catalogue::FromCreateID(createID)) {
    case Catalogue::Helicopter: return CallHelicopters(createID, at);
    case Catalogue::Fence: return RaiseFence(createID, at.x + 10, strength, factor != 0);
    case Catalogue::Haste:
    case Catalogue::Cloaking: return GiveBuff(createID, at.x);
    }
}
