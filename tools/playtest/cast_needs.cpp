#include "playtest/cast_needs.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "battle/data/balance_data.h"
#include "battle/factory/catalogue.h"
#include "battle/factory/create_obj.h"
#include "battle/names/sprite_ids.h"
#include "battle/objects/fighter/attack_events.h"
#include "battle/objects/model/model_support.h"
#include "battle/rules/object_manager.h"
#include "battle/screen/battle_sheets.h"
#include "frame/app/random.h"
#include "frame/render/costume.h"
#include "frame/sprite/sprite.h"
#include "frame/sprite/sprite_store.h"
#include "playtest/driver.h"

namespace {

// Every motion of the probe's sheet has one frame, so a probe put into any motion has just come to its end.
constexpr int c_iProbeMotions = 64;
// Enough draws of the random source to take each branch of a rule that goes one way half the time.
constexpr int c_iProbeSeeds = 12;

const _tVXSPRITE& ProbeSheet() {
    static const _tVXSPRITE sheet = [] {
        _tVXSPRITE sprite;
        sprite.motions.assign(c_iProbeMotions, {.ticksPerFrame = 1, .frames = {_tVXSPRITEFRAME{}}});
        return sprite;
    }();
    return sheet;
}

// A sheet that is not drawn yet is not registered, and a model without a sheet ignores every motion it is given, so
// stand-ins take the places of the missing ones while the rules are probed.
void StandInForMissingSheets() {
    static _MyBitmap bitmap{.width = 1, .height = 1};
    for (const FighterKind& kind : FighterKinds()) {
        const int sprite = *kind.Look().sprite;
        if (CVxSprite::GetAppendSDF(sprite)) continue;
        if (_tVXSPRITE* standIn = CVxSprite::Get().AppendSDF(sprite, &bitmap, nullptr))
            standIn->motions = ProbeSheet().motions;
    }
    CVxSprite::Get().MakeAppendSdf(Sprite::Count);
}

// How the probe stands when its motion ends: each lets other rules of the motion machine speak.
enum class Pose { Standing, Dead, Falling };
constexpr Pose c_poses[] = {Pose::Standing, Pose::Dead, Pose::Falling};

CXModel* MakeProbe(int createID) {
    CXModel* model = CXCreateObj::Set<CXModel>(createID);
    if (!model) return nullptr;
    CXBalanceData::SetData(model);
    // The first tick decides who may run and who starts lying down.
    model->Initialize();
    return model;
}

void Discard(CXModel* model) {
    CXObjManager::Get().OBM_SendDelObjMsg(model);
}

// The kinds of the models that came into being after the first `before` of the two sides' lists.
void CollectNewcomers(std::size_t playersBefore, std::size_t enemiesBefore, std::set<int>& kinds) {
    const ObjectList& players = CXObjManager::Get().m_listObj[Group::Player];
    const ObjectList& enemies = CXObjManager::Get().m_listObj[Group::Enemy];
    for (std::size_t i = playersBefore; i < players.size(); ++i) kinds.insert(players[i]->m_iCreateID);
    for (std::size_t i = enemiesBefore; i < enemies.size(); ++i) kinds.insert(enemies[i]->m_iCreateID);
}

struct ProbeResult {
    std::set<int> next;
    std::set<int> crews;  // kinds that climbed out of the probe
};

// Runs the real motion machine once on fresh models that have just ended the motion.
ProbeResult ProbeEnd(int createID, int motion) {
    ProbeResult result;
    for (const Pose pose : c_poses) {
        for (int seed = 1; seed <= c_iProbeSeeds; ++seed) {
            SeedRandom(seed);
            CXModel* model = MakeProbe(createID);
            if (!model) return result;
            model->m_pSprite = const_cast<_tVXSPRITE*>(&ProbeSheet());
            model->SetMotion(motion);
            model->m_desc.frame = model->m_iFrameCount;
            model->m_vVel = {};
            model->m_fJumpArc = 0;
            if (pose == Pose::Dead) model->m_fHP = 0;
            if (pose == Pose::Falling) {
                model->m_fJumpArc = 90;
                model->m_vVel.y = 1;
            }

            const std::size_t players = CXObjManager::Get().m_listObj[Group::Player].size();
            const std::size_t enemies = CXObjManager::Get().m_listObj[Group::Enemy].size();
            model->OnAnimation();
            if (model->GetMotion() != motion) result.next.insert(model->GetMotion());
            CollectNewcomers(players, enemies, result.crews);
            Discard(model);
        }
    }
    result.crews.erase(createID);
    CXObjManager::Get().OBM_MessageProc();
    return result;
}

std::string MotionName(int motion) {
    return fmt::format("after {}", motion);
}

class Survey {
public:
    void AddFighter(const FighterKind& kind);
    void AddCrewJumps();
    void AddBorrowers();
    std::vector<SheetNeed> Answer() const;

private:
    MotionNeed& Need(int sprite, int motion, const std::string& reason);
    void Explore(int createID, int sprite, std::deque<int> motions);
    void AddEvents(int createID, int sprite);
    void AddAttackTable(const CXModel& model, int sprite);
    bool IsRanged(int createID, int motion) const;

    std::map<int, SheetNeed> m_sheets;
    std::map<int, std::set<int>> m_explored;  // by create ID
    std::map<int, int> m_sheetOfKind;
    std::set<int> m_crews;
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
    CXModel* model = MakeProbe(kind.id);
    if (!model) return;
    m_sheetOfKind[kind.id] = sprite;

    SheetNeed& sheet = m_sheets[sprite];
    sheet.sprite = sprite;
    sheet.kinds.push_back({kind.id, model->m_vScale, model->m_body.width, model->m_body.height, model->m_body.radius});
    for (const CostumePart& part : CXDrawCostume::FindParts(kind.id)) {
        if (std::ranges::find(sheet.corners, part.corner) == sheet.corners.end()) sheet.corners.push_back(part.corner);
        // A broken piece flies off as the frame of its stage.
        if (part.breakStage > 0) {
            MotionNeed& piece = Need(sprite, Motion::ArmourPiece, "armour");
            piece.leastFrames = std::max(piece.leastFrames, part.breakStage);
        }
    }

    std::deque<int> starts = {model->GetMotion(), Motion::Idle, Motion::Walk};
    Need(sprite, model->GetMotion(), "start");
    Need(sprite, Motion::Walk, "walk");
    if (model->m_bCanRun || c_hounds.Has(kind.id) || c_flyingMechanics.Has(kind.id)) {
        Need(sprite, Motion::Run, "run");
        starts.push_back(Motion::Run);
    }
    if (model->IsUnit()) {
        Need(sprite, Motion::Hurt, "hurt");
        starts.push_back(Motion::Hurt);
        if (c_flyingMechanics.Has(kind.id)) {
            Need(sprite, Motion::HurtAlt, "hurt on the ground");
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
    Discard(model);
    CXObjManager::Get().OBM_MessageProc();

    AddEvents(kind.id, sprite);
    Explore(kind.id, sprite, std::move(starts));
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

void Survey::Explore(int createID, int sprite, std::deque<int> motions) {
    std::set<int>& explored = m_explored[createID];
    while (!motions.empty()) {
        const int motion = motions.front();
        motions.pop_front();
        if (!explored.insert(motion).second) continue;

        const ProbeResult probe = ProbeEnd(createID, motion);
        for (const int next : probe.next) {
            Need(sprite, next, MotionName(motion));
            motions.push_back(next);
        }
        m_crews.insert(probe.crews.begin(), probe.crews.end());
    }
}

// Crews leave their machines in a jump, and land by the same rules as everyone else.
void Survey::AddCrewJumps() {
    for (const int crew : m_crews) {
        const auto sheet = m_sheetOfKind.find(crew);
        if (sheet == m_sheetOfKind.end()) continue;
        Need(sheet->second, Motion::Jump, "crew");
        Explore(crew, sheet->second, {Motion::Jump});
    }
}

// Effects and shots that show a fighter's sheet need the motion that they show.
void Survey::AddBorrowers() {
    for (const EffectKind& effect : EffectKinds()) {
        if (effect.sprite && m_sheets.contains(*effect.sprite))
            Need(*effect.sprite, effect.motion, fmt::format("effect {}", effect.id));
    }
    for (const ShotKind& shot : ShotKinds()) {
        if (m_sheets.contains(shot.sprite)) Need(shot.sprite, shot.motion, fmt::format("shot {}", shot.id));
    }
}

std::vector<SheetNeed> Survey::Answer() const {
    std::vector<SheetNeed> sheets;
    for (const auto& [sprite, need] : m_sheets) {
        SheetNeed& sheet = sheets.emplace_back(need);
        sheet.sprite = sprite;
        sheet.sheet = GetBattleSheetName(sprite);
    }
    return sheets;
}

std::string JoinNumbers(const std::set<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
    return "[" + text + "]";
}

std::string Quote(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::vector<SheetNeed> FindCastNeeds(Driver& driver) {
    driver.OpenBattle(0, 0);
    StandInForMissingSheets();
    Survey survey;
    for (const FighterKind& kind : FighterKinds()) survey.AddFighter(kind);
    survey.AddCrewJumps();
    survey.AddBorrowers();
    return survey.Answer();
}

std::string ToJson(const SheetNeed& need) {
    std::string json = fmt::format(R"({{"sheet": {}, "sprite": {}, "kinds": [)", Quote(need.sheet), need.sprite);
    for (bool first = true; const KindUse& kind : need.kinds) {
        json += fmt::format(R"({}{{"id": {}, "scale": [{}, {}], "body": [{}, {}, {}]}})", first ? "" : ", ", kind.id,
                            kind.scale.x, kind.scale.y, kind.width, kind.height, kind.radius);
        first = false;
    }
    json += R"(], "motions": [)";
    for (bool first = true; const auto& [motion, m] : need.motions) {
        std::string reasons;
        for (const std::string& reason : m.reasons) reasons += (reasons.empty() ? "" : ", ") + Quote(reason);
        json += fmt::format(R"({}{{"motion": {}, "frames": {}, "named": {}, "shots": {})", first ? "" : ", ", motion,
                            m.leastFrames, JoinNumbers(m.namedFrames), JoinNumbers(m.shotFrames));
        if (m.strikes) json += fmt::format(R"(, "strike": {{"reach": {}}})", m.reach);
        json += fmt::format(R"(, "by": [{}]}})", reasons);
        first = false;
    }
    json += R"(], "corners": [)";
    for (bool first = true; const PVRTVec2 corner : need.corners) {
        json += fmt::format("{}[{}, {}]", first ? "" : ", ", corner.x, corner.y);
        first = false;
    }
    return json + "]}";
}
