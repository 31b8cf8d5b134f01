#include "playtest/cast_needs.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>

#include "battle/data/balance_data.h"
#include "battle/factory/catalogue.h"
#include "battle/factory/create_obj.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/awaited_frames.h"
#include "battle/objects/fighter/attack_events.h"
#include "battle/objects/model/model_support.h"
#include "battle/objects/shot/shot.h"
#include "battle/objects/spawn.h"
#include "battle/rules/object_manager.h"
#include "battle/screen/battle_sheets.h"
#include "battle/ui/loadout/catalogue.h"
#include "battle/ui/tutorial/tutorial_scripts.h"
#include "frame/app/random.h"
#include "frame/render/costume.h"
#include "frame/sprite/sprite.h"
#include "frame/sprite/sprite_store.h"
#include "playtest/cast_probes.h"
#include "playtest/driver.h"

namespace {

// Enough draws of the random source to take each branch of a rule that goes one way half the time.
constexpr int c_iProbeSeeds = 12;

// How the probe stands when its motion ends: each lets other rules of the motion machine speak.
enum class Pose { Standing, Dead, Falling };
constexpr Pose c_poses[] = {Pose::Standing, Pose::Dead, Pose::Falling};

// High enough that a shot which hops along its way does not come down before it has done so.
constexpr PVRTVec3 c_vShotPlace{1500, c_fGroundY - 150, 400};

// A model that appeared in the middle of a rule, in the motion it was given.
struct Arrival {
    int createID;
    int motion;
};

// Long enough for the slowest borrower, a hero's entrance, to play out.
constexpr int c_iFollowTicks = 400;
// Longer than a flying mechanic's whole cycle of flight, descent, rest and take-off.
constexpr int c_iFlightTicks = 1200;

// The tutorials and scenes, whose scripts may place actors.
constexpr Tutorial c_scenes[] = {Tutorial::FirstBattle,   Tutorial::FirstUnit,   Tutorial::FirstSkill,
                                 Tutorial::FirstMechanic, Tutorial::BaseUpgrade, Tutorial::SceneFerrondo,
                                 Tutorial::SceneKorvath,  Tutorial::SceneBoss};

class Survey {
public:
    void AddFighter(const FighterKind& kind);
    void AddSceneActors();
    void AddPassengers();
    void AddBorrowingKinds();
    void AddAwaitedFrames();
    void AddShopPreviews();
    // Explores what the other steps found arriving, until nothing new arrives.
    void Settle();
    // Marks the attack motions whose blows move or seize their victims: they must land, whatever the statistics say.
    void AddBlows();
    std::vector<SheetNeed> Answer() const;

private:
    MotionNeed& Need(int sprite, int motion, const std::string& reason);
    void Explore(int createID, std::deque<int> motions, std::optional<Tutorial> scene = {});
    void ProbeEnd(int createID, int motion);
    void ProbeFlight(int createID);
    std::set<int> ProbeAttackChoice(int createID);
    void AddEvents(int createID, int sprite);
    void AddAttackTable(const CXModel& model, int sprite);
    bool IsRanged(int createID, int motion) const;
    bool LandsBlow(int createID, int motion);
    void Welcome(const Snapshot& before, const std::string& reason);
    void Follow(CXObj& borrower, const std::string& reason);

    std::map<int, SheetNeed> m_sheets;
    std::map<int, int> m_sheetOfKind;
    std::map<std::pair<int, int>, std::set<int>> m_explored;  // by create ID and scene, or -1 outside one
    std::vector<Arrival> m_arrivals;                          // waiting to be explored
};

MotionNeed& Survey::Need(int sprite, int motion, const std::string& reason) {
    MotionNeed& need = m_sheets[sprite].motions[motion];
    need.reasons.insert(reason);
    return need;
}

void Survey::AddFighter(const FighterKind& kind) {
    const KindLook look = kind.Look();
    if (!look.sprite) return;
    const int sprite = *look.sprite;
    m_sheetOfKind[kind.id] = sprite;

    CXModel* model = MakeProbe(kind.id);
    if (!model) return;
    // A hero's entrance starts on its first tick, played by effects that show the hero's own sheet.
    const Snapshot before;
    model->IsSceneScript();
    Welcome(before, "entrance");

    SheetNeed& sheet = m_sheets[sprite];
    sheet.kinds.push_back({kind.id, model->m_vScale, model->m_body.width, model->m_body.height, model->m_body.radius});
    for (const CostumePart& part : CXDrawCostume::FindParts(kind.id)) {
        std::vector<PVRTVec2>& corners = part.always ? sheet.hiddenCorners : sheet.corners;
        if (std::ranges::find(corners, part.corner) == corners.end()) corners.push_back(part.corner);
        // A broken piece flies off as the frame of its stage.
        if (part.breakStage > 0) {
            MotionNeed& piece = Need(sprite, Motion::ArmourPiece, "armour");
            piece.leastFrames = std::max(piece.leastFrames, part.breakStage);
        }
    }

    // A kind under the motion lock from the start is never put into another motion: only its stand-ins move.
    if (model->m_bMotionLock) {
        Need(sprite, model->GetMotion(), "start");
        Discard(model);
        CXObjManager::Get().OBM_MessageProc();
        return;
    }

    std::deque<int> starts = {model->GetMotion(), Motion::Idle, Motion::Walk};
    Need(sprite, model->GetMotion(), "start");
    Need(sprite, Motion::Walk, "walk");
    if (model->m_bCanRun || c_hounds.Has(kind.id)) {
        Need(sprite, Motion::Run, "run");
        starts.push_back(Motion::Run);
    }
    if (model->IsUnit()) {
        Need(sprite, Motion::Hurt, "hurt");
        starts.push_back(Motion::Hurt);
        // Flying mechanics flinch otherwise on the ground, and defenders now and then while they stand.
        if (c_flyingMechanics.Has(kind.id) || model->IsDefenseUnit()) {
            Need(sprite, Motion::HurtAlt, "hurt otherwise");
            starts.push_back(Motion::HurtAlt);
        }
    }
    if (model->m_iUnitClass == UnitClass::Hero || model->m_iUnitClass == UnitClass::Infantry) {
        Need(sprite, Motion::Down, "thrown");
        starts.push_back(Motion::Down);
    }
    if (c_superUsers.Has(kind.id)) {
        Need(sprite, Motion::Super1, "super");
        starts.push_back(Motion::Super1);
    }
    for (const XModelAttack& attack : model->m_listAttacks) starts.push_back(attack.motion);
    AddAttackTable(*model, sprite);
    for (const int motion : ProbeAttackChoice(kind.id)) {
        Need(sprite, motion, "attack choice");
        starts.push_back(motion);
    }
    Discard(model);
    CXObjManager::Get().OBM_MessageProc();

    AddEvents(kind.id, sprite);
    ProbeFlight(kind.id);
    Explore(kind.id, std::move(starts));
}

void Survey::AddAttackTable(const CXModel& model, int sprite) {
    for (const XModelAttack& attack : model.m_listAttacks) {
        MotionNeed& need = Need(sprite, attack.motion, "attack table");
        if (IsRanged(model.m_iCreateID, attack.motion)) continue;
        need.strikes = true;
        need.reach = std::max(need.reach, attack.maxRange / model.m_vScale.x);
    }
}

// A motion in which a slot fires or acts, or that the kind's own rule watches, is not a plain blow.
bool Survey::IsRanged(int createID, int motion) const {
    const AttackEvents* events = FindAttackEvents(createID);
    if (!events) return false;
    for (const SlotEvent& slot : events->slots) {
        if (slot.shots.size() == 0 && !slot.action) continue;
        if (std::ranges::any_of(slot.armedAt, [motion](const Moment& at) { return at.motion == motion; })) return true;
    }
    return std::ranges::any_of(events->watches, [motion](const Moment& at) { return at.motion == motion; });
}

void Survey::AddEvents(int createID, int sprite) {
    const AttackEvents* events = FindAttackEvents(createID);
    if (!events) return;
    const auto name = [](const Moment& at, MotionNeed& need) {
        need.namedFrames.insert(at.frame);
        need.leastFrames = std::max(need.leastFrames, at.frame + 1);
    };
    for (const SoundCue& cue : events->cues) {
        const char* sound = cue.sound ? cue.sound : cue.oneOf.empty() ? "" : cue.oneOf.front();
        name({cue.motion, cue.frame}, Need(sprite, cue.motion, fmt::format("sound {}", sound)));
    }
    for (const SlotEvent& slot : events->slots) {
        for (const Moment& at : slot.armedAt) {
            MotionNeed& need = Need(sprite, at.motion, slot.shots.size() > 0 ? "shots" : "attack slot");
            name(at, need);
            if (slot.shots.size() > 0) need.shotFrames.insert(at.frame);
        }
    }
    for (const Moment& at : events->watches) name(at, Need(sprite, at.motion, "watched"));
}

// Runs the real motion machine on fresh models that have just come to the end of the motion, standing, dead and in
// the air, with several draws of the random source.
void Survey::ProbeEnd(int createID, int motion) {
    const int sprite = m_sheetOfKind.at(createID);
    for (const Pose pose : c_poses) {
        for (int seed = 1; seed <= c_iProbeSeeds; ++seed) {
            SeedRandom(seed);
            CXModel* model = MakeProbe(createID);
            if (!model) return;
            model->SetMotion(motion);
            model->m_desc.frame = model->m_iFrameCount;
            model->m_vVel = {};
            model->m_fJumpArc = 0;
            if (pose == Pose::Dead) model->m_fHP = 0;
            if (pose == Pose::Falling) {
                model->m_fJumpArc = 90;
                model->m_vVel.y = 1;
            }

            const Snapshot before;
            model->OnAnimation();
            if (model->GetMotion() != motion) {
                Need(sprite, model->GetMotion(), fmt::format("after {}", motion));
                m_arrivals.push_back({createID, model->GetMotion()});
            }
            Welcome(before, fmt::format("{} ends {}", createID, motion));
            Discard(model);
        }
    }
    CXObjManager::Get().OBM_MessageProc();
}

// The states in which the choice of an attack plays another motion than the table's.
enum class Standing { Plainly, WithoutAmmunition, WithSecondArmourBroken, Transformed, Landed };
constexpr Standing c_standings[] = {Standing::Plainly, Standing::WithoutAmmunition, Standing::WithSecondArmourBroken,
                                    Standing::Transformed, Standing::Landed};

void Stand(CXModel& model, Standing standing) {
    switch (standing) {
    case Standing::Plainly: break;
    case Standing::WithoutAmmunition: model.m_iSpecialAmmo = 0; break;
    case Standing::WithSecondArmourBroken: model.m_armourBreak[1].Start(); break;
    case Standing::Transformed: model.m_bTransformed = true; break;
    case Standing::Landed: model.SetMotion(Motion::Run); break;
    }
}

// Runs the real attack choice with an opponent placed within each entry's range, in each of those states.
std::set<int> Survey::ProbeAttackChoice(int createID) {
    std::set<int> played;
    CXModel* sample = MakeProbe(createID);
    const std::vector<XModelAttack> attacks = sample->m_listAttacks;
    const int opponent = sample->m_iGroup == Group::Player ? Zombie::Walker : Unit::Fighter;
    Discard(sample);
    for (const XModelAttack& attack : attacks) {
        for (const Standing standing : c_standings) {
            for (int seed = 1; seed <= c_iProbeSeeds; ++seed) {
                SeedRandom(seed);
                CXModel* model = MakeProbe(createID);
                CXModel* target = MakeProbe(opponent);
                target->m_vPos.x += (attack.minRange + attack.maxRange) / 2;
                model->m_pTarget = target;
                Stand(*model, standing);
                const int before = model->GetMotion();
                model->AITable();
                if (model->GetMotion() != before) played.insert(model->GetMotion());
                Discard(model);
                Discard(target);
            }
            CXObjManager::Get().OBM_MessageProc();
        }
    }
    return played;
}

// Flying mechanics come down, rest and take off by a rule of their own, which runs on a tick count.
void Survey::ProbeFlight(int createID) {
    const int sprite = m_sheetOfKind.at(createID);
    CXModel* model = MakeProbe(createID);
    if (!model) return;
    std::set<int> motions;
    for (int tick = 0; tick < c_iFlightTicks; ++tick) {
        const int motion = model->GetMotion();
        model->OnTranslateRiseAfterDown();
        model->m_vPos += model->m_vVel;
        if (model->GetMotion() != motion) motions.insert(model->GetMotion());
    }
    for (const int motion : motions) {
        Need(sprite, motion, "flight");
        m_arrivals.push_back({createID, motion});
    }
    Discard(model);
    CXObjManager::Get().OBM_MessageProc();
}

// While a scripted scene plays, its hooks in the motion machine speak too.
void Survey::Explore(int createID, std::deque<int> motions, std::optional<Tutorial> scene) {
    std::set<int>& explored = m_explored[{createID, scene ? static_cast<int>(*scene) : -1}];
    CXRenderUIScript& script = CXRenderUIScript::Get();
    while (!motions.empty()) {
        const int motion = motions.front();
        motions.pop_front();
        if (!explored.insert(motion).second) continue;
        const std::size_t known = m_arrivals.size();
        script.m_bActive = scene.has_value();
        if (scene) script.m_iTutorial = *scene;
        ProbeEnd(createID, motion);
        script.m_bActive = false;
        // What the probe itself reached goes on in this walk; other kinds wait for Settle.
        for (std::size_t i = known; i < m_arrivals.size(); ++i) {
            if (m_arrivals[i].createID == createID) motions.push_back(m_arrivals[i].motion);
        }
    }
}

// Models that a rule brings in join the walk; other objects that show a fighter's sheet are followed through
// their lives.
void Survey::Welcome(const Snapshot& before, const std::string& reason) {
    for (CXObj* object : before.Newcomers()) {
        if (object->IsModel() && m_sheetOfKind.contains(object->m_iCreateID)) {
            if (object->IsDelete()) continue;
            Need(m_sheetOfKind.at(object->m_iCreateID), object->GetMotion(), reason);
            m_arrivals.push_back({object->m_iCreateID, object->GetMotion()});
        } else if (!object->IsModel() && object->m_pSprite && IsFighterSheet(object->m_pSprite->id)) {
            Follow(*object, reason);
        }
    }
}

void Survey::Follow(CXObj& borrower, const std::string& reason) {
    const int sprite = borrower.m_pSprite->id;
    const std::string who =
        fmt::format("{} {}", IsShotGroup(borrower.m_iGroup) ? "shot" : "effect", borrower.m_iCreateID);
    for (int tick = 0; tick < c_iFollowTicks && !borrower.IsDelete(); ++tick) {
        Need(sprite, borrower.GetMotion(), who + " in " + reason);
        borrower.OnTransform();
        borrower.OnAnimation();
    }
    Discard(&borrower);
}

// The scripted scenes place their actors in given motions.
void Survey::AddSceneActors() {
    for (const Tutorial scene : c_scenes) {
        ScriptCursor cursor(GetTutorialScript(scene));
        for (; !cursor.IsAtEnd(); cursor.Next(cursor.Peek()->tick)) {
            const ScriptRecord record = *cursor.Peek();
            if (record.action != TutorialOp::Actor) continue;
            const int createID = record.Int(0);
            if (!m_sheetOfKind.contains(createID)) continue;
            Need(m_sheetOfKind.at(createID), record.Int(4), fmt::format("scene {}", static_cast<int>(scene)));
            Explore(createID, {record.Int(4)}, scene);
        }
    }
}

// Shots that carry a zombie let it out on the way or when they end.
void Survey::AddPassengers() {
    for (const ShotKind& kind : ShotKinds()) {
        const Snapshot before;
        CXShoot* shot = Spawn<CXShoot>(kind.id, c_vShotPlace);
        if (!shot) continue;
        const bool borrows = shot->m_pSprite && IsFighterSheet(shot->m_pSprite->id);
        for (int tick = 0; tick < c_iFollowTicks && !shot->IsDelete(); ++tick) {
            if (borrows) Need(shot->m_pSprite->id, shot->GetMotion(), fmt::format("shot {}", kind.id));
            shot->OnTransform();
            shot->OnAnimation();
        }
        shot->SendDestroy();
        Welcome(before, fmt::format("shot {}", kind.id));
        for (CXObj* object : before.Newcomers()) Discard(object);
        CXObjManager::Get().OBM_MessageProc();
    }
}

// Effects and shots that show a fighter's sheet by their catalogue row.
void Survey::AddBorrowingKinds() {
    for (const EffectKind& effect : EffectKinds()) {
        if (effect.sprite && IsFighterSheet(*effect.sprite))
            Need(*effect.sprite, effect.motion, fmt::format("effect {}", effect.id));
    }
    for (const ShotKind& shot : ShotKinds()) {
        if (IsFighterSheet(shot.sprite)) Need(shot.sprite, shot.motion, fmt::format("shot {}", shot.id));
    }
}

// Frames that rules written as code wait for, on the sheet of the kind that shows them.
void Survey::AddAwaitedFrames() {
    for (const AwaitedFrame& awaited : c_awaitedFrames) {
        const std::optional<KindLook> look = FindKindLook(awaited.createID);
        if (!look || !look->sprite || !IsFighterSheet(*look->sprite)) continue;
        MotionNeed& need = Need(*look->sprite, awaited.motion, fmt::format("waited for by {}", awaited.createID));
        need.namedFrames.insert(awaited.frame);
        need.leastFrames = std::max(need.leastFrames, awaited.frame + 1);
    }
}

// The shop shows every fighter it sells standing, a hero in each of its tiers.
void Survey::AddShopPreviews() {
    for (int number = Catalogue::FirstUnit; number <= Catalogue::LastHero; ++number) {
        const int tiers = Catalogue::IsHero(number) ? Catalogue::Tiers : 1;
        for (int tier = 0; tier < tiers; ++tier) {
            const auto sheet = m_sheetOfKind.find(Catalogue::ToCreateID(number, tier));
            if (sheet != m_sheetOfKind.end()) Need(sheet->second, Motion::Idle, "shop");
        }
    }
}

void Survey::Settle() {
    while (!m_arrivals.empty()) {
        const Arrival arrival = m_arrivals.back();
        m_arrivals.pop_back();
        Explore(arrival.createID, {arrival.motion});
    }
}

// A victim that starts with this drift shows even a blow that only stops it.
constexpr PVRTVec3 c_vVictimDrift{0.5f, 0, 0};

void Survey::AddBlows() {
    for (const auto& [kind, motions] : m_explored) {
        const auto [createID, scene] = kind;
        if (scene != -1) continue;
        for (const int motion : motions) {
            if (motion < Motion::Attack1 || motion > Motion::AirAttack6) continue;
            if (LandsBlow(createID, motion)) Need(m_sheetOfKind.at(createID), motion, "blow").strikes = true;
        }
    }
}

// Whether a melee hit in this motion moves its victim or does something special to it. A seizing attacker may go
// on into another motion, which joins the walk.
bool Survey::LandsBlow(int createID, int motion) {
    CXModel* attacker = MakeProbe(createID);
    const int opponent = attacker->m_iGroup == Group::Player ? Zombie::Walker : Unit::Fighter;
    CXModel* pushed = MakeProbe(opponent);
    CXModel* seized = MakeProbe(opponent);
    attacker->SetMotion(motion);

    pushed->m_vVel = c_vVictimDrift;
    pushed->OnAttackDamaged(attacker);
    const bool moved = pushed->m_vVel != c_vVictimDrift || pushed->GetMotion() != Motion::Idle || pushed->IsAirborne();

    seized->AttackedSpecial(attacker);
    const bool seizes = seized->m_pAttached || !seized->m_bShown || seized->m_tint.mode != 0 || seized->IsZeroHP();
    if (attacker->GetMotion() != motion) {
        Need(m_sheetOfKind.at(createID), attacker->GetMotion(), fmt::format("seizing in {}", motion));
        m_arrivals.push_back({createID, attacker->GetMotion()});
    }

    for (CXModel* model : {attacker, pushed, seized}) Discard(model);
    CXObjManager::Get().OBM_MessageProc();
    return moved || seizes;
}

std::vector<SheetNeed> Survey::Answer() const {
    std::vector<SheetNeed> sheets;
    for (const auto& [sprite, need] : m_sheets) {
        SheetNeed& sheet = sheets.emplace_back(need);
        sheet.sprite = sprite;
        // Kinds that share a sheet may differ: the part that one always hides, another takes off when it breaks.
        std::erase_if(sheet.hiddenCorners, [&sheet](PVRTVec2 corner) {
            return std::ranges::find(sheet.corners, corner) != sheet.corners.end();
        });
        sheet.sheet = GetBattleSheetName(sprite);
    }
    return sheets;
}

}  // namespace

std::vector<SheetNeed> FindCastNeeds(Driver& driver) {
    driver.OpenBattle(0, 0);
    // The first battle opens with its tutorial, whose script would freeze the rules being probed.
    CXRenderUIScript::Get().m_bActive = false;
    StandInForFighterSheets();
    Survey survey;
    for (const FighterKind& kind : FighterKinds()) survey.AddFighter(kind);
    survey.AddSceneActors();
    survey.AddPassengers();
    survey.AddBorrowingKinds();
    survey.AddAwaitedFrames();
    survey.AddShopPreviews();
    survey.Settle();
    survey.AddBlows();
    survey.Settle();
    return survey.Answer();
}
