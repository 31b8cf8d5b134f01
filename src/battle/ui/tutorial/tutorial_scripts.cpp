/*
 * Holds the scripts as flat arrays of floats, with the texts that go with their steps. Each record
 * is a tick, an action, the number of its arguments and the arguments themselves; ticks never go
 * down within a script, and -1 closes it. The step number in a Highlight record ties three things
 * together: the text found here, the highlight on the screen and the work that OnMoveTutorial does
 * after the tap. Renumbering a step therefore means changing the script, the text table and the
 * step's case together.
 */
#include "battle/ui/tutorial/tutorial_scripts.h"

#include "battle/names/create_ids.h"
#include "battle/names/motions.h"

namespace {

using namespace TutorialOp;

// The motions of the arrow.
constexpr float PointUp = 1;
// Used at about the right edge of a highlight. One 42 wide around x 155 ends at 176, and its arrow
// stands at 185.
constexpr float PointLeft = 3;
// Used just above a highlight. One 40 high around y 260 begins at 240, and its arrow stands at
// 238.
constexpr float PointDown = 4;

constexpr float Standing = 0;
// Any value but zero makes CreateActor start the model's jump arc.
constexpr float Airborne = 1;
constexpr float FacingLeft = 1;

// clang-format off
constexpr float c_fRenderUITutorial01[] = {
      1, Focus,     3, 0, 230, 200,
     10, Highlight, 7, 90, 145, 110, 80, 0, 130, 47,
     10, Window,    4, 240, 67, 240, 60,
     10, Arrow,     3, 150, 155, PointLeft,
     11, Wait,      0,
     20, Highlight, 7, 340, 260, 40, 40, 1, 130, 47,
     20, Arrow,     3, 337, 238, PointDown,
     21, Wait,      0,
     60, Highlight, 7, 460, 300, 40, 40, 2, 130, 47,
     60, Arrow,     3, 453, 278, PointDown,
     61, Wait,      0,
     70, Highlight, 7, 420, 260, 40, 40, 3, 130, 47,
     70, Arrow,     3, 416, 238, PointDown,
     71, Wait,      0,
     80, Highlight, 7, 230, 180, 90, 80, 4, 130, 47,
     80, Arrow,     3, 280, 190, PointLeft,
     81, Wait,      0,
    170, Highlight, 7, 230, 180, 90, 80, 5, 130, 47,
    170, Arrow,     3, 280, 190, PointLeft,
    171, Wait,      0,
    190, Highlight, 7, 375, 23, 40, 40, 6, 130, 47,
    190, Arrow,     3, 377, 54, PointUp,
    191, Wait,      0,
    210, Highlight, 7, 116, 23, 40, 40, 7, 130, 47,
    210, Arrow,     3, 119, 54, PointUp,
    211, Wait,      0,
    240, Text,      3, 8, 180, 100,
    250, End,       0,
    -1};

// Every tutorial of the mini map only points at the offer that leads to the shop.
constexpr float c_fRenderUITutorial02[] = {
      1, Highlight, 7, 242, 237, 92, 38, 0, 130, 135,
      1, Arrow,     3, 292, 230, PointLeft,
      2, Wait,      0,
    -1};

// Steps 0 and 1 offer and take the unit, step 2 changes the tab, and steps 3 and 4 offer and take
// the skill. A window stays until another Window record replaces it, so steps 1 and 4, which have
// no text, push it off the screen: 240 wide around x -240, it ends at -120. Step 5 has no Wait, so
// its highlight only points, and the tick runs on from 44 to the End at 90.
constexpr float c_fRenderUITutorial03[] = {
      1, Highlight, 7, 246, 146, 42, 42, 0, 130, 190,
      1, Arrow,     3, 270, 140, PointLeft,
      1, Window,    4, 240, 210, 240, 60,
      2, Wait,      0,
     12, Highlight, 7, 242, 237, 92, 38, 1, 130, 135,
     12, Arrow,     3, 292, 230, PointLeft,
     12, Window,    4, -240, -210, 240, 60,
     13, Wait,      0,
     22, Highlight, 7, 325, 55, 92, 31, 2, 130, 190,
     22, Arrow,     3, 382, 56, PointLeft,
     22, Window,    4, 240, 210, 240, 60,
     23, Wait,      0,
     31, Highlight, 7, 155, 105, 42, 42, 3, 130, 190,
     31, Arrow,     3, 185, 100, PointLeft,
     31, Window,    4, 240, 210, 240, 60,
     32, Wait,      0,
     35, Highlight, 7, 242, 237, 92, 38, 4, 130, 135,
     35, Arrow,     3, 292, 230, PointLeft,
     35, Window,    4, -240, -210, 240, 60,
     36, Wait,      0,
     44, Highlight, 7, 52, 290, 92, 38, 5, 130, 190,
     44, Arrow,     3, 95, 288, PointLeft,
     44, Window,    4, 240, 210, 240, 60,
     90, End,       0,
    -1};

// The two highlights lie where steps 3 and 4 of c_fRenderUITutorial03 have theirs. The window
// leaves the screen for step 1, which has no text.
constexpr float c_fRenderUITutorial05[] = {
      1, Highlight, 7, 155, 105, 42, 42, 0, 130, 190,
      1, Arrow,     3, 185, 100, PointLeft,
      1, Window,    4, 240, 210, 240, 60,
      2, Wait,      0,
      5, Highlight, 7, 242, 237, 92, 38, 1, 130, 135,
      5, Arrow,     3, 292, 230, PointLeft,
      5, Window,    4, -240, -210, 240, 60,
      6, Wait,      0,
     20, End,       0,
    -1};

// Step 0 opens the free offer, and step 1 takes it and marks the tutorial as done, before the End
// at tick 20. The window is moved away for step 1 here too.
constexpr float c_fRenderUITutorial07[] = {
      1, Highlight, 7, 246, 105, 42, 42, 0, 130, 190,
      1, Arrow,     3, 270, 99, PointLeft,
      1, Window,    4, 240, 210, 240, 60,
      2, Wait,      0,
     12, Highlight, 7, 242, 237, 92, 38, 1, 130, 135,
     12, Arrow,     3, 292, 230, PointLeft,
     12, Window,    4, -240, -210, 240, 60,
     13, Wait,      0,
     20, End,       0,
    -1};

// The steps build on each other: 0 and 1 place the barracks, 3 and 4 the factory, 5 selects the
// base that 6 upgrades, and 7 queues the hero. The window is set once, at tick 10, and serves all
// eight highlights. The tick runs from 71 to 110 between the start of the upgrade and the hero's
// highlight.
constexpr float c_fRenderUITutorial10[] = {
      1, Focus,     3, 0, 230, 200,
     10, Highlight, 7, 340, 260, 40, 40, 0, 130, 47,
     10, Window,    4, 240, 67, 240, 60,
     10, Arrow,     3, 337, 238, PointDown,
     11, Wait,      0,
     20, Highlight, 7, 227, 189, 120, 75, 1, 130, 47,
     20, Arrow,     3, 287, 189, PointLeft,
     21, Wait,      0,
     30, Highlight, 7, 460, 300, 40, 40, 2, 130, 47,
     30, Arrow,     3, 453, 278, PointDown,
     31, Wait,      0,
     40, Highlight, 7, 380, 260, 40, 40, 3, 130, 47,
     40, Arrow,     3, 376, 238, PointDown,
     41, Wait,      0,
     50, Highlight, 7, 225, 122, 110, 65, 4, 130, 47,
     50, Arrow,     3, 280, 123, PointLeft,
     51, Wait,      0,
     60, Highlight, 7, 60, 120, 110, 120, 5, 130, 47,
     60, Arrow,     3, 120, 132, PointLeft,
     61, Wait,      0,
     70, Highlight, 7, 369, 248, 85, 24, 6, 130, 47,
     70, Arrow,     3, 376, 233, PointDown,
     71, Wait,      0,
    110, Highlight, 7, 340, 260, 40, 40, 7, 130, 47,
    110, Arrow,     3, 337, 238, PointDown,
    111, Wait,      0,
    140, Text,      3, 8, 180, 100,
    150, End,       0,
    -1};

// The crowd is already there at tick 1, since Initialize makes it. The Wait at 101 has no
// highlight, so the tick stands still until the hero clears it. After that the focus goes to x
// 2000 and back to 0 before the End record starts the fade-out.
constexpr float c_fRenderUISceneFerrondo[] = {
      1, Focus,     3, 400, 230, 200,
     80, Focus,     3, -200, 180, 200,
    100, Actor,     6, Hero::Cannon, 28, 0, 410, Motion::Jump, Airborne,
    101, Wait,      0,
    120, Focus,     3, 2000, 230, 200,
    150, Focus,     3, 0, 230, 200,
    170, Text,      3, 8, 180, 100,
    180, End,       0,
    -1};

// From tick 40 to 75 a zombie appears every five ticks, in pairs 60 apart from x 684 to 864.
// CreateZombieRing adds thirty more from 150 to 179 without any record here, so moving these ticks
// does not move the ring. The second hero comes at 250, and the Wait at 251 holds the script until
// a hero clears it.
constexpr float c_fRenderUISceneKorvath[] = {
      1, Focus,     3, 720, 230, 200,
      1, Actor,     6, Hero::Sword, 584, 230, 420, Motion::Idle, Standing,
     40, Actor,     6, Zombie::Walker, 684, 230, 400, Motion::Idle, Standing,
     45, Actor,     6, Zombie::Clerk, 684, 230, 450, Motion::Idle, Standing,
     50, Actor,     6, Zombie::Cop, 744, 230, 400, Motion::Idle, Standing,
     55, Actor,     6, Zombie::Drifter, 744, 230, 450, Motion::Idle, Standing,
     60, Actor,     6, Zombie::Clerk, 804, 230, 400, Motion::Idle, Standing,
     65, Actor,     6, Zombie::Cop, 804, 230, 450, Motion::Idle, Standing,
     70, Actor,     6, Zombie::Walker, 864, 230, 400, Motion::Idle, Standing,
     75, Actor,     6, Zombie::Cop, 864, 230, 450, Motion::Idle, Standing,
    120, Focus,     3, 900, 230, 200,
    250, Actor,     6, Hero::Martial, 800, 0, 410, Motion::Jump, Airborne,
    251, Wait,      0,
    340, Focus,     3, 2000, 230, 200,
    370, Focus,     3, 0, 230, 200,
    390, Text,      3, 8, 180, 100,
    400, End,       0,
    -1};

// The End record only makes the script inactive. This is not a hero's scene, so there is no fade,
// and ClearScene is not called.
constexpr float c_fRenderUISceneBoss01[] = {
      1, Focus,     3, 900, 230, 200,
      1, Effect,    5, Fx::ZeroArrival, 900, 230, 416, FacingLeft,
    200, End,       0,
    -1};
// clang-format on

struct StepText {
    // Tutorial and step form the key together, since the step numbers start at 0 again in each
    // tutorial.
    Tutorial tutorial;
    int step;
    const char* text;
};

// Gaps are allowed. Steps 1 and 4 of FirstUnit have no row, and neither has step 8, which the
// closing Text records use, so no words are drawn for them.
constexpr StepText c_stepTexts[] = {
    {Tutorial::FirstBattle, 0, "Select Barracks in Screen."},
    {Tutorial::FirstBattle, 1, "Create the unit."},
    {Tutorial::FirstBattle, 2, "Select the Home Button"},
    {Tutorial::FirstBattle, 3, "Select the |Supply Depot icon."},
    {Tutorial::FirstBattle, 4, "Create your |Supply Depot."},
    {Tutorial::FirstBattle, 5, "Get the food."},
    {Tutorial::FirstBattle, 6, "Zombies Base"},
    {Tutorial::FirstBattle, 7, "My Base"},
    {Tutorial::FirstUnit, 0, "Get the Unit |Gunner"},
    {Tutorial::FirstUnit, 2, "Skill Tab"},
    {Tutorial::FirstUnit, 3, "Select this Skill"},
    {Tutorial::FirstUnit, 5, "Move the World Map."},
    {Tutorial::FirstSkill, 0, "Get the Skill |Nuclear Weapon"},
    {Tutorial::FirstMechanic, 0, "Get the Mechanic |The Bike"},
    {Tutorial::BaseUpgrade, 0, "Select the Barracks Icon"},
    {Tutorial::BaseUpgrade, 1, "Create the Barracks |In Screen."},
    {Tutorial::BaseUpgrade, 2, "Select the |Home Button"},
    {Tutorial::BaseUpgrade, 3, "Select the Factory Icon."},
    {Tutorial::BaseUpgrade, 4, "Create the Factory |In Screen."},
    {Tutorial::BaseUpgrade, 5, "Select the Base."},
    {Tutorial::BaseUpgrade, 6, "Start Upgrade."},
    {Tutorial::BaseUpgrade, 7, "Wait Cooling Time |and Create the Hero."},
};

}  // namespace

Script GetTutorialScript(Tutorial tutorial) {
    switch (tutorial) {
    case Tutorial::FirstBattle: return c_fRenderUITutorial01;
    // The mini map's three tutorials share one script; OnMoveShopTutorial tells them apart when
    // the highlight is tapped.
    case Tutorial::VisitUnitShop:
    case Tutorial::VisitSkillShop:
    case Tutorial::VisitMechanicShop: return c_fRenderUITutorial02;
    case Tutorial::FirstUnit: return c_fRenderUITutorial03;
    case Tutorial::FirstSkill: return c_fRenderUITutorial05;
    case Tutorial::FirstMechanic: return c_fRenderUITutorial07;
    case Tutorial::BaseUpgrade: return c_fRenderUITutorial10;
    case Tutorial::SceneFerrondo: return c_fRenderUISceneFerrondo;
    case Tutorial::SceneKorvath: return c_fRenderUISceneKorvath;
    case Tutorial::SceneBoss: return c_fRenderUISceneBoss01;
    }
    // All the enumerators return above, so this is reached only by a number that the enum leaves
    // out, such as 7.
    return {};
}

const char* FindStepText(Tutorial tutorial, int step) {
    for (const StepText& row : c_stepTexts) {
        if (row.tutorial == tutorial && row.step == step) return row.text;
    }
    return nullptr;
}
