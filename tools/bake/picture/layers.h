// The layers of a motion: a piece, or a swarm of it, with keyed position, angle, size and opacity.
#pragma once

#include "picture/description.h"
#include "picture/pieces.h"

// One copy of a layer on one frame.
struct LayerState {
    int age = 0;          // Frames since it appeared.
    double progress = 0;  // From 0 up to, but never reaching, 1.
    Placement placement;
    Variation variation;
};

std::vector<LayerState> AnimateLayer(const Settings& layer, int frame, int frames, bool loops);
