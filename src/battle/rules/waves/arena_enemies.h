// Which enemies the endless waves are drawn from.
#pragma once

enum class WaveStyle { Arena, TimeAttack, LongTimeAttack };

constexpr int c_iArenaRowLength = 24;

// 0 for an entry that brings nobody.
int GetArenaEnemy(WaveStyle style, int area, int entry);
