#include "screens/story/story_scripts.h"

#include <algorithm>
#include <vector>

#include "frame/geometry/vectors.h"

namespace {

// Takes a scene's tracks one after another and merges them into a script in tick order.
class ScriptWriter {
public:
    template <class... Arguments>
    void Add(int tick, StoryAction action, Arguments... arguments) {
        m_vRecords.push_back({static_cast<float>(tick), static_cast<float>(action), sizeof...(arguments),
                              static_cast<float>(arguments)...});
    }

    void Show(int tick, int motion, int frame) { Add(tick, StoryAction::Picture, motion, frame); }

    // Shows the frames of a motion from 1 on, evenly spaced.
    void Play(int motion, int firstTick, int lastTick, int interval) {
        for (int tick = firstTick, frame = 1; tick <= lastTick; tick += interval) Show(tick, motion, frame++);
    }

    void Place(int tick, PVRTVec3 position) {
        m_iPlacedTick = tick;
        m_vPosition = position;
        Add(tick, StoryAction::PicturePosition, position.x, position.y, position.z);
    }

    // Moves the picture on from where it was last placed, a step a tick.
    void Glide(int lastTick, PVRTVec3 step) {
        while (m_iPlacedTick < lastTick) Place(m_iPlacedTick + 1, m_vPosition + step);
    }

    std::vector<float> Finish(int endTick) {
        Add(endTick, StoryAction::Run, 0);
        std::ranges::stable_sort(m_vRecords, {}, [](const auto& record) { return record.front(); });
        std::vector<float> script;
        for (const auto& record : m_vRecords) script.insert(script.end(), record.begin(), record.end());
        script.push_back(-1);
        return script;
    }

private:
    std::vector<std::vector<float>> m_vRecords;
    int m_iPlacedTick = 0;
    PVRTVec3 m_vPosition;
};

constexpr PVRTVec3 c_vCentred{240, 160, 600};

std::vector<float> Intro() {
    ScriptWriter script;
    script.Show(1, 0, 0);
    script.Place(1, {240, 160, 300});
    script.Glide(11, {.z = 5});
    script.Glide(16, {.z = 10});
    script.Glide(26, {.z = 20});
    script.Play(0, 30, 110, 5);
    script.Place(85, {240, 159, 600});
    script.Glide(119, {.y = -1});

    script.Add(150, StoryAction::NextLayer, 1);
    script.Place(165, {0, 0, 600});
    int frame = 0;
    for (int tick : {165, 180, 200, 225, 240, 255, 290, 305, 320, 335, 350,
                     365, 380, 395, 410, 425, 440, 465, 500, 525, 540, 555}) {
        script.Show(tick, 0, frame++);
    }
    return script.Finish(585);
}

std::vector<float> Ending() {
    ScriptWriter script;
    script.Place(1, c_vCentred);
    script.Show(1, 0, 0);
    script.Play(0, 20, 75, 5);
    script.Play(0, 80, 135, 5);

    script.Show(180, 1, 0);
    script.Play(1, 210, 290, 5);

    script.Show(380, 2, 0);
    script.Place(381, {240, 158, 600});
    script.Glide(400, {.y = -2});
    script.Glide(405, {.y = -4});
    script.Glide(417, {.y = -5});
    script.Glide(420, {.y = -4});
    script.Glide(426, {.y = -5});
    script.Play(2, 450, 530, 20);

    script.Place(560, c_vCentred);
    script.Show(560, 3, 0);
    script.Play(3, 580, 700, 20);

    script.Add(750, StoryAction::NextLayer, 1);
    script.Show(765, 0, 0);
    script.Play(0, 770, 860, 5);
    return script.Finish(900);
}

// In "scenario_face" a motion is a character and a frame one of their expressions.
struct Face {
    int motion, frame;
};
constexpr Face c_nobody{-1, -1};

enum Speaker { Left, Right };

struct Beat {
    int line;
    Face left, right;
    Speaker speaker;
};

std::vector<float> Dialogue(std::initializer_list<Beat> beats) {
    ScriptWriter script;
    script.Place(1, {-240, -160, 600});
    int tick = 0;
    for (const Beat& beat : beats) {
        script.Add(++tick, StoryAction::Line, beat.line);
        script.Add(tick, StoryAction::LeftPosition, 80, 230, 0);
        script.Add(tick, StoryAction::RightPosition, 400, 230, 0);
        script.Add(tick, StoryAction::LeftFace, beat.left.motion, beat.left.frame);
        script.Add(tick, StoryAction::RightFace, beat.right.motion, beat.right.frame);
        script.Add(tick, StoryAction::LeftLit, beat.speaker == Left);
        script.Add(tick, StoryAction::RightLit, beat.speaker == Right);
        script.Add(++tick, StoryAction::Wait, 1);
    }
    return script.Finish(tick + 20);
}

const std::vector<float> c_fScenario_01A = Intro();
const std::vector<float> c_fScenario_06 = Ending();

// clang-format off
const std::vector<float> c_fScenario_01B = Dialogue({
    {0, {0, 1}, c_nobody, Left},
    {1, {0, 0}, {1, 0}, Right},
    {2, {0, 0}, {1, 0}, Left},
    {3, {0, 0}, {1, 0}, Right},
    {4, {0, 0}, {1, 0}, Left},
});
const std::vector<float> c_fScenario_01 = Dialogue({
    {5, c_nobody, {0, 1}, Right},
    {6, {2, 0}, {0, 0}, Left},
    {7, {2, 0}, {0, 0}, Right},
    {8, {3, 0}, {0, 0}, Left},
    {9, {3, 0}, {0, 0}, Right},
    {10, {2, 0}, {0, 0}, Left},
    {11, {2, 0}, {1, 0}, Left},
});
const std::vector<float> c_fScenario_02 = Dialogue({
    {12, {2, 1}, c_nobody, Left},
    {13, {2, 1}, {4, 0}, Right},
    {14, {2, 0}, {4, 0}, Left},
    {15, {2, 0}, {4, 0}, Right},
    {16, {8, 0}, {2, 0}, Left},
    {17, {8, 0}, {2, 1}, Right},
    {18, {8, 0}, {2, 0}, Left},
    {19, c_nobody, {2, 1}, Right},
});
const std::vector<float> c_fScenario_03 = Dialogue({
    {20, {7, 0}, c_nobody, Left},
    {21, c_nobody, {6, 1}, Right},
    {22, {2, 1}, {6, 0}, Left},
    {23, {2, 0}, {6, 1}, Right},
    {24, {2, 1}, {6, 0}, Left},
    {25, {2, 0}, {3, 0}, Right},
});
const std::vector<float> c_fScenario_04 = Dialogue({
    {26, {2, 0}, c_nobody, Left},
    {27, {2, 0}, {4, 0}, Right},
    {28, {5, 1}, {4, 0}, Left},
    {29, {5, 1}, {3, 0}, Right},
    {30, {5, 0}, {3, 0}, Left},
    {31, c_nobody, {4, 1}, Right},
});
const std::vector<float> c_fScenario_05 = Dialogue({
    {32, {6, 1}, c_nobody, Left},
    {33, {6, 1}, {2, 1}, Right},
    {34, {4, 0}, {2, 0}, Left},
    {35, {4, 0}, {2, 0}, Right},
    {36, {3, 0}, {2, 0}, Left},
    {37, c_nobody, {7, 0}, Right},
});
// clang-format on

const std::array<StoryScene, 8> c_storyScenes = {{
    {.sheets = {"scenario_01A", "scenario_01AA"}, .script = c_fScenario_01A},
    {.sheets = {"worldmap_001", "scenario_face"}, .script = c_fScenario_01B, .isDialogue = true},
    {.sheets = {"worldmap_001", "scenario_face"}, .script = c_fScenario_01, .isDialogue = true},
    {.sheets = {"worldmap_002", "scenario_face"}, .script = c_fScenario_02, .isDialogue = true},
    {.sheets = {"worldmap_003", "scenario_face"}, .script = c_fScenario_03, .isDialogue = true, .isHazy = true},
    {.sheets = {"worldmap_004", "scenario_face"}, .script = c_fScenario_04, .isDialogue = true, .isHazy = true},
    {.sheets = {"worldmap_005", "scenario_face"}, .script = c_fScenario_05, .isDialogue = true},
    {.sheets = {"scenario_06", "scenario_06AA"}, .script = c_fScenario_06},
}};

}  // namespace

const StoryScene& GetStoryScene(int scenario) {
    return c_storyScenes.at(scenario);
}

const std::array<const char*, 38> c_strScenarioText = {
    "What happened yesterday? |(Sigh)...",
    "Hey, Mister. |You are a zombie, right?",
    "No, I'm a human. |I'm glad to see |an uninfected human.",
    "I just left home, and I don't know |what's going on here. Let's gather |the uninfected people here.",
    "Alright, let's go.",
    "Oh man, this killing is endless!",
    "Hey, are you okay?",
    "Oh! You are the one who just helped me.",
    "... ...",
    "You too!!",
    "We don't have time, According to |Team Hero's research, the hospital |over the mountain spreads something.",
    "This situation as Zombie Virus. |Let's move to the check point |at the middle of the mountain.",
    "This is not safe anymore.",
    "Let's attack the hospital.",
    "We need to find the origin of |this Zombie Virus.",
    "Wow! Kill them all!",
    "... ...",
    "!!! !!!",
    "I am leaving now, but you guys are |going to turn into zombie |in the hospital.",
    "!!! !!!",
    "Hello, this hospital is only one |check point out of many. |HA HA HA HA...",
    "KUOOOOOO !!!",
    "We should kill Dr.Zero, |so that the Zombie Virus will ceased.",
    "Then, what we are waiting for? |Let's kill Dr. Zero, right now!",
    "No, not yet. We still need to recover |from this battle. Let's go back |to the base and restore arms.",
    "O.K Good.",
    "Zombies and their Mechanics are huge. |We have to pay attention to this battle. |That's their base over the "
    "bridge.",
    "I made new millitary friends. |Stronger!",
    "Is there anything I can ride?",
    "I'm not your vehicle.",
    "I know. |Change your weapon to a power gun.",
    "We got more idiots. |(sigh)...",
    "Let's Go! WIN!",
    "It's been a really tough battle. |We are almost done!",
    "Finish this battle!",
    "Let's go guys!",
    "Go go go.",
    "Welcome to my world.",
};
