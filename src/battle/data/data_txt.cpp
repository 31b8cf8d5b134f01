#include "battle/data/data_txt.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "battle/data/app_store.h"
#include "battle/data/number_reader.h"
#include "battle/data/stage_factor.h"
#include "battle/names/create_ids.h"
#include "battle/objects/model/model.h"
#include "frame/app/game_state.h"
#include "frame/save/save_files.h"
#include "host/host.h"

namespace {

constexpr int c_iKindsPerHero = Hero::Cannon - Hero::Martial;

struct RowChoice {
    int index = 0;
    int level = 0;
};

// Reads the numbers of a record. With --verbose each one that the text holds is logged on a line of its own.
class RecordReader {
public:
    explicit RecordReader(NumberReader& reader) : m_reader(reader), m_bLogs(host::GetSettings().verbose) {}

    float Real() {
        const float value = m_reader.Real();
        if (IsLogged()) host::Log(fmt::format("{:.2f} ", value));
        return value;
    }
    int Integer() {
        const int value = m_reader.Integer();
        if (IsLogged()) host::Log(fmt::format("{} ", value));
        return value;
    }
    bool RanOut() const { return m_reader.RanOut(); }

private:
    // A value asked for past the end of the text was never read from it.
    bool IsLogged() const { return m_bLogs && !RanOut(); }

    NumberReader& m_reader;
    bool m_bLogs;
};

// Empty for a record that the text cuts short.
std::optional<XGameDataTxt> ReadRow(RecordReader reader) {
    XGameDataTxt row{.hp = reader.Real(), .speed = reader.Real(), .viewAngle = reader.Real()};
    // Attacks that do not fit are still read, so that the next record starts in the right place.
    for (int left = reader.Integer(); left > 0 && !reader.RanOut(); --left) {
        const XGameDataAttack attack{reader.Real(), reader.Real(), reader.Integer(), reader.Integer(), reader.Real()};
        if (row.attackCount < XGameDataTxt::c_iMaxAttacks) row.attacks[row.attackCount++] = attack;
    }
    if (reader.RanOut()) return std::nullopt;
    return row;
}

CXDataTxt::Table LoadTable(const std::string& name) {
    const auto bytes = host::ReadFile(host::FindFile(name + ".txt"));
    if (!bytes) return {};
    const std::string text(bytes->begin(), bytes->end());
    host::Log(fmt::format("CXDataTxt::SetData {} ", text));
    return CXDataTxt::Parse(text);
}

// An upgraded hero and a hero's mecha each read the row after their own.
RowChoice ChoosePlayerRow(const CXModel& model) {
    const int id = model.m_iCreateID;
    const int ownRow = id - Unit::First;
    if (id < Hero::First || id > Hero::Last) return {ownRow};

    const auto& levels = CXFileStageSystems::CurSlot().heroLevels;
    const int hero = (id - Hero::First) / c_iKindsPerHero;
    const int form = (id - Hero::First) % c_iKindsPerHero;
    if (form == 0 && model.m_bHeroUpgrade) return {ownRow + 1, levels[hero]};
    // Every mecha grows with the first hero, whoever rides it.
    if (form == 1) return {ownRow + 1, levels.front() / 2};
    return {ownRow};
}

float ScaleToStage(float hp) {
    const int difficulty = static_cast<int>(CXFileStageSystems::CurSlot().difficulty);
    return CXAppStore::GetDifficultyFactor(CSStageSystem::m_iCurStage, difficulty) * hp * GetStageFactor().factor;
}

void AppendAttacks(CXModel& model, const XGameDataTxt& row, int level) {
    model.m_fSightRange = row.attacks.front().maxRange;
    for (int k = 0; k < row.attackCount; ++k) {
        XGameDataAttack attack = row.attacks[k];
        CXDataTxt::GetDataUpgradeHeroes(HeroBonus::Damage, level, &attack.damage);
        model.m_listAttacks.push_back(
            {attack.minRange, attack.maxRange, Motion::Attack1 + k, attack.tickDivisor, attack.chance, attack.damage});
        model.m_fSightRange = std::max(model.m_fSightRange, attack.maxRange);
    }
}

}  // namespace

CXDataTxt::CXDataTxt() {
    SetDataPlayers("data_online_hp");
    SetDataEnemies("data_online_hp2");
}

void CXDataTxt::SetDataPlayers(const std::string& name) {
    m_players = LoadTable(name);
}

void CXDataTxt::SetDataEnemies(const std::string& name) {
    m_enemies = LoadTable(name);
}

CXDataTxt::Table CXDataTxt::Parse(std::string_view text) {
    Table table;
    NumberReader reader(text);
    for (XGameDataTxt& row : table) {
        row = ReadRow(RecordReader(reader)).value_or(XGameDataTxt{});
        if (reader.IsAtEndMark()) {
            host::Log("End Data Txt ");
            break;
        }
        if (reader.IsAtEnd()) break;
    }
    return table;
}

void CXDataTxt::SetData(CXObj* object, float* hp, float* speed, float* viewAngle) const {
    CXModel* model = object ? object->AsModel() : nullptr;
    if (!model || (model->m_iGroup != Group::Player && model->m_iGroup != Group::Enemy)) return;

    // A converted unit keeps the statistics of the side it came from.
    const bool bornEnemy = (model->m_iGroup == Group::Enemy) != model->m_bConverted;
    const Table& table = bornEnemy ? m_enemies : m_players;
    const auto [index, level] = bornEnemy ? RowChoice{model->m_iCreateID - Zombie::First} : ChoosePlayerRow(*model);
    if (index < 0 || index >= std::ssize(table) || table[index].attackCount == 0) return;

    const XGameDataTxt& row = table[index];
    *hp = bornEnemy ? ScaleToStage(row.hp) : row.hp;
    *speed = row.speed;
    *viewAngle = row.viewAngle;
    GetDataUpgradeHeroes(HeroBonus::HitPoints, level, hp);
    GetDataUpgradeHeroes(HeroBonus::Speed, level, speed);
    AppendAttacks(*model, row, level);
}

void CXDataTxt::GetDataUpgradeHeroes(HeroBonus type, int level, float* value) {
    const float step = type == HeroBonus::Speed ? 0.05f : 0.1f;
    *value = static_cast<float>((static_cast<float>(level) * step + 1.0) * *value);
}
