/*
 * Holds movement scripts as flat lists of numbers and wraps each one in a table with a single hit
 * point band, so that it runs whatever the model's health. A record consists of a tick, an action,
 * the number of arguments and the arguments, and a tick of -1 ends the script. The endless patrols
 * are views into the timed scripts, so an edit to a timed route changes both.
 */
#include "battle/objects/model/ai_tables.h"

namespace {

// The actions are stored as floats because they share one array with ticks and speeds.
constexpr float Stop = static_cast<float>(ScriptAction::Idle);
constexpr float WalkTo = static_cast<float>(ScriptAction::WalkToPoint);
constexpr float Move = static_cast<float>(ScriptAction::Move);
constexpr float MoveUntil = static_cast<float>(ScriptAction::MoveUntil);
constexpr float Hold = static_cast<float>(ScriptAction::Hold);
constexpr float Loop = static_cast<float>(ScriptAction::Loop);

// clang-format off
constexpr float OBAS_ENEMY_POSITION_MOVE[] = {
    0, WalkTo, 3, 1500, 0, 416,
    300, Stop, 0,
    -1,
};

// The four moving legs cancel out: -0.4 + 0.8 + 0.4 - 0.8 across and 0.8 - 0.8 in depth. With 100
// ticks for each leg the patrol ends where it began, so looping does not make it drift.
constexpr float OBAS_ENEMY_RECTANGLE_MOVE_WHILE_TICK[] = {
    0, MoveUntil, 4, 0, 0, 0, 3000,
    0, Move, 3, -0.4f, 0, 0.8f,
    100, Move, 3, 0.8f, 0, 0,
    200, Move, 3, 0, 0, 0,
    300, Move, 3, 0.4f, 0, -0.8f,
    400, Move, 3, -0.8f, 0, 0,
    500, Loop, 1, 0,
    -1,
};

constexpr float OBAS_ENEMY_RECTANGLE_MOVE02_WHILE_TICK[] = {
    0, MoveUntil, 4, 0, 0, 0, 3000,
    0, Move, 3, -0.8f, 0, 0,
    100, Move, 3, -0.4f, 0, -0.8f,
    200, Move, 3, 0, 0, 0,
    300, Move, 3, 0.8f, 0, 0,
    400, Move, 3, 0.4f, 0, 0.8f,
    500, Loop, 1, 0,
    -1,
};

constexpr float OBAS_ENEMY_NONE_MOVE[] = {
    0, Move, 3, 0, 0, 0,
    200, Loop, 1, 0,
    -1,
};

constexpr float OBAS_ENEMY_NONE_MOVE_WHILE_TICK[] = {
    0, MoveUntil, 4, 0, 0, 0, 2400,
    200, Loop, 1, 0,
    -1,
};

constexpr float OBAS_ENEMY_NONE_MOVE_ZERO[] = {
    0, Hold, 4, 0, 0, 0, 1200,
    200, Loop, 1, 0,
    -1,
};
// clang-format on

// The endless patrols are the timed ones without the first record, which sets the end tick.
constexpr std::size_t c_iEndTickRecordLength = 7;
// Skips seven numbers, the three leading ones and four arguments of MoveUntil, so the view begins
// at the first Move record. Another record length there would make it start in the middle of a
// record.
constexpr Script OBAS_ENEMY_RECTANGLE_MOVE =
    Script(OBAS_ENEMY_RECTANGLE_MOVE_WHILE_TICK).subspan(c_iEndTickRecordLength);
constexpr Script OBAS_ENEMY_RECTANGLE_MOVE02 =
    Script(OBAS_ENEMY_RECTANGLE_MOVE02_WHILE_TICK).subspan(c_iEndTickRecordLength);

// One band that runs the script at any hit points.
template <const auto& script>
constexpr XModelHpBand c_always[1] = {{0, 100, script}};

}  // namespace

// With constinit these tables are ready before any dynamic initialisation, so other files' static
// objects can use them.
constinit const AITableBands OBAT_ENEMY_POSITION_MOVE = c_always<OBAS_ENEMY_POSITION_MOVE>;
constinit const AITableBands OBAT_ENEMY_RECTANGLE_MOVE = c_always<OBAS_ENEMY_RECTANGLE_MOVE>;
constinit const AITableBands OBAT_ENEMY_RECTANGLE_MOVE02 = c_always<OBAS_ENEMY_RECTANGLE_MOVE02>;
constinit const AITableBands OBAT_ENEMY_RECTANGLE_MOVE_WHILE_TICK = c_always<OBAS_ENEMY_RECTANGLE_MOVE_WHILE_TICK>;
constinit const AITableBands OBAT_ENEMY_RECTANGLE_MOVE02_WHILE_TICK = c_always<OBAS_ENEMY_RECTANGLE_MOVE02_WHILE_TICK>;
constinit const AITableBands OBAT_ENEMY_NONE_MOVE = c_always<OBAS_ENEMY_NONE_MOVE>;
constinit const AITableBands OBAT_ENEMY_NONE_MOVE_WHILE_TICK = c_always<OBAS_ENEMY_NONE_MOVE_WHILE_TICK>;
constinit const AITableBands OBAT_ENEMY_NONE_MOVE_ZERO = c_always<OBAS_ENEMY_NONE_MOVE_ZERO>;
