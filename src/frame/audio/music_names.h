// Which music plays on which screen and in which stage.
#pragma once

#include <array>

// The values count from 0 in the order of c_strViewMusic below: Logo is 0 and pairs with music01,
// WorldMap is 4 and pairs with music_loop. A value added or moved here needs the same change
// there. The stage table is laid out like CSStageSystem::GetIndex: area 5, mini stage 4 gives row
// 54, which is music06.
enum class ViewMusic { Logo, Title, ShopAndStory, MiniMap, WorldMap };

// clang-format off
inline constexpr std::array<const char*, 6> c_strViewMusic = {
    "music01", "music_loop", "music_loop", "music_loop", "music_loop", "music09",
};

// By area * 10 + mini stage.
inline constexpr std::array<const char*, 60> c_strStageMusic = {
    "music03", "music02", "music02", "music01", "music06", "music01", "music02", "music04", "music05", "music02",
    "music03", "music01", "music02", "music07", "music03", "music05", "music02", "music06", "music01", "music02",
    "music08", "music07", "music06", "music02", "music04", "music02", "music07", "music10", "music01", "music02",
    "music05", "music09", "music06", "music02", "music01", "music07", "music02", "music10", "music01", "music02",
    "music01", "music03", "music06", "music09", "music02", "music10", "music04", "music05", "music07", "music02",
    "music01", "music02", "music04", "music02", "music06", "music01", "music01", "music01", "music01", "music01",
};
// clang-format on
