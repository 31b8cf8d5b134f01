// The shop's display of one item: its moving preview, status bars, name and description.
#pragma once

#include "battle/ui/loadout/loadout_panel.h"

// Draws nothing for a catalogue number that is not for sale.
void DrawPlayer(int number, ItemState state, int ticks);
