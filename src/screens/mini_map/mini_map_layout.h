// The mini map's sheets, and where the stages lie on each area's picture.
#pragma once

#include <array>

#include "frame/app/game_state.h"
#include "frame/geometry/vectors.h"

namespace MiniMapSprite {
constexpr int HeroIcons = 4, UnitIcons = 5, MechanicIcons = 6, SkillIcons = 7;
constexpr int PopUp = 11, FrameButtons = 12, GoldPacks = 13, UpgradeWindow = 14;
constexpr int Area = 15;   // From its top left corner. The size of its first part bounds the scrolling.
constexpr int Nodes = 16;  // "worldmap_ui", about their centres.
constexpr int Bar = 17;    // From its bottom left corner.
// Plain pictures, each stretched from one node to the next.
constexpr int TravelledPath = 19, UntravelledPath = 20;
constexpr int TutorialHighlight = 21;
constexpr int Count = 22;
}  // namespace MiniMapSprite

namespace NodeMotion {
constexpr int Newest = 1, Unreached = 2, Cleared = 3;
constexpr int Fight = 4, FightPressed = 5;
constexpr int Boss = 6, TimeAttack = 7;
}  // namespace NodeMotion

struct MapNode {
    PVRTVec2 position;
    int motion = 0;  // A special stage keeps this look whatever its state.
};

struct AreaMap {
    std::array<MapNode, c_iStagesPerArea> nodes;
    PVRTVec2 arena;
};

const AreaMap& GetAreaMap(int area);
