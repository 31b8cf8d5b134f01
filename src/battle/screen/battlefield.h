// Lays out the battlefield on the battle's first frame.
#pragma once

// The ground tiles and both sides' building plots.
void MakeTerrain();

// The bases, the starting depots, the camera, the sky and the scenery.
void MakeSystems();
