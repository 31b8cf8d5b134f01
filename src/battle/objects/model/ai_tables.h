// The ready-made patrols and waits that stage scripts hand to CXModel::SetTable.
#pragma once

#include "battle/objects/model/model_records.h"

extern const AITableBands OBAT_ENEMY_POSITION_MOVE;
extern const AITableBands OBAT_ENEMY_RECTANGLE_MOVE;
extern const AITableBands OBAT_ENEMY_RECTANGLE_MOVE02;
extern const AITableBands OBAT_ENEMY_RECTANGLE_MOVE_WHILE_TICK;
extern const AITableBands OBAT_ENEMY_RECTANGLE_MOVE02_WHILE_TICK;
extern const AITableBands OBAT_ENEMY_NONE_MOVE;
extern const AITableBands OBAT_ENEMY_NONE_MOVE_WHILE_TICK;
extern const AITableBands OBAT_ENEMY_NONE_MOVE_ZERO;
