// How much tougher the enemy grows from stage to stage.
#pragma once

#include <array>

struct XStageFactor {
    float strength;  // of the enemy base
    float factor;    // on the hit points of enemies and of their other buildings
};

// One line an area, ten stages to a line.
// clang-format off
inline constexpr std::array<XStageFactor, 60> c_fStageFactor = {{
    {300, 0.82f}, {300, 0.84f}, {300, 0.86f}, {300, 0.88f}, {300, 0.90f}, {300, 0.92f}, {300, 0.94f}, {300, 0.96f}, {300, 0.98f}, {300, 1.00f},
    {300, 0.82f}, {300, 0.84f}, {300, 0.86f}, {350, 0.88f}, {350, 0.90f}, {350, 0.92f}, {350, 0.94f}, {350, 0.96f}, {350, 0.98f}, {400, 1.00f},
    {350, 0.82f}, {350, 0.84f}, {350, 0.86f}, {400, 0.88f}, {400, 0.90f}, {400, 0.92f}, {400, 0.94f}, {400, 0.96f}, {400, 0.98f}, {450, 1.00f},
    {400, 0.92f}, {400, 0.94f}, {400, 0.96f}, {450, 0.98f}, {450, 1.00f}, {450, 1.02f}, {450, 1.04f}, {450, 1.06f}, {450, 1.08f}, {500, 1.10f},
    {450, 0.96f}, {450, 0.98f}, {450, 1.00f}, {500, 1.02f}, {500, 1.04f}, {550, 1.06f}, {550, 1.08f}, {600, 1.10f}, {600, 1.12f}, {650, 1.14f},
    {650, 1.10f}, {650, 1.15f}, {700, 1.20f}, {700, 1.25f}, {700, 1.00f}, {300, 1.00f}, {300, 1.00f}, {300, 1.00f}, {300, 1.00f}, {300, 1.00f},
}};
// clang-format on

// The row of the stage being played.
const XStageFactor& GetStageFactor();
