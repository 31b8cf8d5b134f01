// The game's one source of chance. Every screen seeds it when it starts.
#pragma once

void SeedRandom(long seed);

// A whole number from 0 to range - 1. An empty range gives 0 and still uses up its draw.
int Random(int range);
