/*
 * Plays a script by turning each line into one action on the Driver. Line hands out the words of a
 * line as they are asked for, and RunLine looks up the first of them in c_commands and calls its
 * handler with a Context. Handlers report trouble by throwing std::runtime_error, which RunScript
 * turns into a message with the line's number before it stops.
 */
#include "playtest/script.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "battle/names/groups.h"
#include "battle/rules/build_manager.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/object_manager.h"
#include "battle/ui/tutorial/render_ui_script.h"
#include "frame/app/game_state.h"
#include "frame/app/render_engine.h"
#include "frame/save/save_files.h"
#include "frame/sprite/missing_frames.h"
#include "playtest/driver.h"

const char* const c_strScriptHelp = R"(Script lines, read from standard input:
  wait N                    run N frames
  press|move|release|tap X Y
  drag X1 Y1 X2 Y2
  until-view V              1 battle, 2 logo, 3 title, 4 story, 5 world map, 6 mini map, 7 shop
  open-view V               go straight to that screen
  battle AREA STAGE         go straight into that battle (both count from 0)
  story N                   go straight to story scene N
  restart                   quit and launch again
  shot FILE.png             run one frame and save its picture
  state                     print one line of JSON
  missing                   list the files and sprite frames that were asked for in vain)";

namespace {

// A cursor over the words of one line. Each read uses up what it returns, so a handler must read
// its arguments in the order in which they are written.
class Line {
public:
    // Without a "#", find answers npos and the whole text is kept. "tap 10 20 # hit" keeps "tap 10
    // 20 ", and a line that is all comment becomes empty.
    explicit Line(const std::string& text) : m_words(text.substr(0, text.find('#'))) {}

    // Blanks are skipped before the test, so trailing spaces do not count as another argument. No
    // word is lost, so this can be asked before the command as well as after it.
    bool IsAtEnd() { return (m_words >> std::ws).eof(); }

    template <class T>
    T Read(const char* what) {
        T value{};
        // Reading stops where the value ends: for "wait 3.5" it yields 3, and RunLine then refuses
        // the ".5" as too many arguments.
        if (!(m_words >> value)) throw std::runtime_error(fmt::format("expected {}", what));
        return value;
    }

    // Both limits are allowed values.
    int ReadInt(int low, int high) {
        const int value = Read<int>("a whole number");
        if (value < low || value > high) throw std::runtime_error(fmt::format("expected {} to {}", low, high));
        return value;
    }
    // Braces evaluate their items from left to right, so X is read before Y. The arguments of an
    // ordinary function call have no such order.
    PVRTVec2 ReadPoint() { return {Read<float>("X and Y"), Read<float>("X and Y")}; }
    // The cast relies on the range check, which runs from 1 to the number of ViewID::Shop.
    ViewID ReadView() { return static_cast<ViewID>(ReadInt(1, static_cast<int>(ViewID::Shop))); }

private:
    std::istringstream m_words;
};

// Handlers get a copy of this, but its members are references, so what they read still advances
// the line that RunLine checks afterwards.
struct Context {
    Driver& driver;
    Line& line;
    std::ostream& out;
};

void Drag(Context c) {
    // The start is read in a statement of its own because C++ does not fix the order in which two
    // arguments of one call are evaluated.
    const PVRTVec2 from = c.line.ReadPoint();
    c.driver.Drag(from, c.line.ReadPoint());
}

void UntilView(Context c) {
    if (c.driver.UntilView(c.line.ReadView())) return;
    throw std::runtime_error(
        fmt::format("still on view {} after {} frames", static_cast<int>(c.driver.GetView()), Driver::c_iPatience));
}

void OpenBattle(Context c) {
    // The area comes first because it decides how many stages are allowed. Both count from 0, so
    // the highest number is one less than the count.
    const int area = c.line.ReadInt(0, c_iAreaCount - 1);
    c.driver.OpenBattle(area, c.line.ReadInt(0, StageCountOfArea(area) - 1));
}

void OpenStory(Context c) {
    // The scene is chosen before the view opens, since OpenView already runs the loading.
    CXGameScenario::SetScenario(c.line.ReadInt(0, 7));
    c.driver.OpenView(ViewID::Scenario);
}

void Shot(Context c) {
    // The name is read as one word, so it can hold neither a blank nor a "#".
    const auto path = c.line.Read<std::string>("a file name");
    if (!c.driver.Screenshot(path)) throw std::runtime_error("cannot save a picture as " + path);
}

// The keys that a battle adds to the state, each after a comma.
std::string DescribeBattle() {
    // Outside a battle there is no economy and the text is empty. The comma belongs to the text,
    // so PrintState's JSON stays valid either way.
    const CXBuildManagerinGame* economy = CXBuildManagerinGame::Find();
    if (!economy) return {};

    std::string lengths;
    // Each list gives one number in the manager's own order, and an empty one gives 0, so a
    // position in the array keeps its meaning.
    for (const ObjectList& list : CXObjManager::Get().m_listObj) {
        lengths += fmt::format("{}{}", lengths.empty() ? "" : ", ", list.size());
    }
    return fmt::format(
        R"(, "mini": {}, "mode": {}, "food": {}, "supply_cap": {}, "script_active": {}, "end": {}, "objects": [{}])",
        CSStageSystem::m_iCurStageMini, static_cast<int>(CXGameMode::m_iMode), economy->m_food[Side::Player].current,
        economy->m_supply[Side::Player].cap, CXRenderUIScript::IsActive(),
        static_cast<int>(CXGameManager::Get().m_iGameEnd), lengths);
}

// Limits only the names in the state line; the totals beside them cover everything.
constexpr std::size_t c_iMissingNamesShown = 5;

std::string QuotedList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += fmt::format(R"({}"{}")", list.empty() ? "" : ", ", name);
    return "[" + list + "]";
}

// Files that were wanted in vain, and draws that asked a registered sheet for a motion or frame it lacks, with the
// first few of each, so that a script can fail on one.
std::string DescribeMissing() {
    std::vector<std::string> files;
    for (const std::string& file : host::GetRecord().missingFiles) {
        if (files.size() < c_iMissingNamesShown) files.push_back(file);
    }
    std::vector<std::string> frames;
    int draws = 0;
    // The loop must go on after the fifth name, because each entry adds to the total: six missing
    // frames of 10 draws each give five names and 60 draws.
    for (const auto& [missing, count] : g_missingFrames) {
        draws += count;
        if (frames.size() < c_iMissingNamesShown)
            frames.push_back(fmt::format("{} motion {} frame {}", missing.sheet, missing.motion, missing.frame));
    }
    return fmt::format(R"(, "missing_files": {}, "first_missing_files": {}, "missing_draws": {}, )"
                       R"("first_missing_frames": {})",
                       host::GetRecord().missingFiles.size(), QuotedList(files), draws, QuotedList(frames));
}

void PrintState(Context c) {
    const CXViewEntry& view = *CXRenderEngine::GetView();
    // The last two pieces follow the gold directly, as they bring their own commas. Ending with
    // std::endl flushes the line, so a program reading through a pipe gets it at once.
    c.out << fmt::format(R"({{"view": {}, "tick": {}, "running": {}, "frames": {}, "area": {}, "stage": {}, )"
                         R"("slot": {}, "gold": {}{}{}}})",
                         static_cast<int>(view.m_eViewID), view.m_iTick, view.m_eState == ViewState::Running,
                         c.driver.GetFrameCount(), CSStageSystem::m_iCurStage, CSStageSystem::m_iCurStageMini,
                         CXFileStageSystems::CurSlotIndex(), CXFileStageSystems::CurSlot().gold, DescribeMissing(),
                         DescribeBattle())
          << std::endl;
}

// Unlike the state line this lists every name, and it prints nothing when there are none.
void PrintMissing(Context c) {
    for (const std::string& file : host::GetRecord().missingFiles) c.out << "missing file " << file << '\n';
    for (const auto& [missing, draws] : g_missingFrames) {
        c.out << fmt::format("missing frame {} motion {} frame {} ({} draws)\n", missing.sheet, missing.motion,
                             missing.frame, draws);
    }
}

// Lambdas that capture nothing convert to plain function pointers, so they can stand beside the
// named handlers. The help text is written separately, so a new command needs an entry in both.
const std::map<std::string, void (*)(Context)> c_commands = {
    {"wait", [](Context c) { c.driver.Step(c.line.ReadInt(0, 100'000'000)); }},
    {"press", [](Context c) { c.driver.Press(c.line.ReadPoint()); }},
    {"move", [](Context c) { c.driver.Move(c.line.ReadPoint()); }},
    {"release", [](Context c) { c.driver.Release(c.line.ReadPoint()); }},
    {"tap", [](Context c) { c.driver.Tap(c.line.ReadPoint()); }},
    {"drag", Drag},
    {"until-view", UntilView},
    {"open-view", [](Context c) { c.driver.OpenView(c.line.ReadView()); }},
    {"battle", OpenBattle},
    {"story", OpenStory},
    {"restart", [](Context c) { c.driver.Restart(); }},
    {"shot", Shot},
    {"state", PrintState},
    {"missing", PrintMissing},
};

// The line is taken by value because Context needs one that the handler can change.
void RunLine(Driver& driver, Line line, std::ostream& out) {
    // Blank lines and comments do nothing, but RunScript still counts them, so its numbers match
    // the script's.
    if (line.IsAtEnd()) return;

    const auto command = c_commands.find(line.Read<std::string>("a command"));
    if (command == c_commands.end()) throw std::runtime_error("unknown command");
    command->second({driver, line, out});
    // Only the handler knows how many words it takes, so extra ones come to light after it has
    // run. The script then stops, though the action has been carried out.
    if (!line.IsAtEnd()) throw std::runtime_error("too many arguments");
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& out, std::ostream& errors) {
    std::string text;
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(driver, Line(text), out);
        } catch (const std::runtime_error& error) {
            errors << fmt::format("line {}: {}: {}\n", number, text, error.what());
            return false;
        }
    }
    return true;
}
