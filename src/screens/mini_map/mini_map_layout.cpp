/*
 * Holds one constant row for each area: its nodes in stage order, with a motion on the special
 * ones, and the place of its arena. Positions are in the picture's own coordinates; the screen
 * adds its scroll offset before it draws or tests a touch.
 */
#include "screens/mini_map/mini_map_layout.h"

namespace {

using NodeMotion::Boss;
using NodeMotion::TimeAttack;

// clang-format off
constexpr std::array<AreaMap, c_iAreaCount> c_areaMaps = {{
    {.nodes = {{{{237, 181}}, {{204, 284}}, {{202, 387}}, {{257, 475}}, {{375, 466}, TimeAttack},
                {{506, 443}}, {{484, 318}}, {{487, 197}}, {{590, 190}}, {{696, 188}, Boss}}},
     .arena = {337, 231}},
    {.nodes = {{{{162, 133}}, {{192, 225}}, {{237, 341}}, {{394, 403}}, {{539, 397}},
                {{610, 295}}, {{546, 196}}, {{664, 155}, TimeAttack}, {{767, 233}}, {{784, 118}, Boss}}},
     .arena = {262, 183}},
    {.nodes = {{{{289, 426}}, {{294, 341}}, {{299, 274}, TimeAttack}, {{445, 272}, Boss}, {{591, 272}},
                {{578, 172}}, {{696, 168}}, {{726, 265}, TimeAttack}, {{772, 398}}, {{607, 408}, Boss}}},
     .arena = {389, 476}},
    {.nodes = {{{{616, 155}}, {{616, 229}}, {{415, 215}, TimeAttack}, {{233, 218}}, {{204, 315}},
                {{235, 437}}, {{328, 415}, Boss}, {{495, 425}, TimeAttack}, {{627, 385}}, {{766, 412}, Boss}}},
     .arena = {716, 205}},
    {.nodes = {{{{147, 374}}, {{239, 365}}, {{313, 409}, TimeAttack}, {{423, 412}}, {{464, 337}},
                {{572, 340}, TimeAttack}, {{680, 335}}, {{679, 410}}, {{784, 364}}, {{854, 305}, Boss}}},
     .arena = {247, 424}},
    {.nodes = {{{{462, 478}}, {{586, 386}}, {{494, 348}}, {{445, 288}}, {{474, 198}, Boss}}},
     .arena = {562, 528}},
}};
// clang-format on

}  // namespace

// The index goes into the table unchecked, so area must lie from 0 to c_iAreaCount - 1. The last
// area fills in five nodes; loops must stop at the area's stage count, not at the array's size.
const AreaMap& GetAreaMap(int area) {
    return c_areaMaps[area];
}
