// The pictures and places of the map frame. A button's frames are up and pressed.
#pragma once

#include "frame/input/button.h"

// The motions of "shop_button", all anchored at their top left corner.
namespace FrameMotion {
constexpr int GoldBar = 0;
constexpr int BuyGold = 1;
constexpr int Shop = 3;
constexpr int Options = 4;
constexpr int BackToWorldMap = 5;
constexpr int BackToTitle = 6;
constexpr int WorldMapTitle = 7;
constexpr int AreaTitle = 8;  // a frame for each area
constexpr int ShopTitle = 9;
constexpr int BackFromShop = 10;
}  // namespace FrameMotion

// The motions of "shop_popup", all anchored at their centre.
namespace GoldPackMotion {
constexpr int Panel = 0;
constexpr int FirstPack = 1;  // one for each of the six packs
constexpr int Close = 7;
}  // namespace GoldPackMotion

namespace FrameLayout {

struct Piece {
    TouchArea area;
    PVRTVec2 picture;
    int motion;
};

constexpr Piece GoldCounter = {TouchArea::Rect(300, 3, 148, 30), {300, 3}, FrameMotion::GoldBar};
constexpr Piece BuyGold = {TouchArea::Rect(451, 3, 30, 30), {451, 3}, FrameMotion::BuyGold};
constexpr Piece Shop = {TouchArea::Rect(358, 260, 50, 55), {358, 260}, FrameMotion::Shop};
constexpr Piece Options = {TouchArea::Rect(423, 260, 50, 55), {415, 265}, FrameMotion::Options};
constexpr Piece WorldMapBack = {TouchArea::Rect(0, 276, 92, 40), {0, 276}, FrameMotion::BackToTitle};
constexpr Piece MiniMapBack = {TouchArea::Rect(0, 258, 80, 62), {5, 262}, FrameMotion::BackToWorldMap};
constexpr Piece ShopBack = {TouchArea::Rect(0, 276, 92, 40), {0, 276}, FrameMotion::BackFromShop};
constexpr PVRTVec2 GoldAmount = {440, 9};

constexpr Piece ClosePacks = {TouchArea::Circle({420, 53}, 20), {420, 53}, GoldPackMotion::Close};

// Two rows of three.
constexpr Piece GoldPack(int pack) {
    const PVRTVec2 centre = {110 + 130.0f * (pack % 3), 124 + 105.0f * (pack / 3)};
    return {TouchArea::Box(centre, {130, 105}), centre, GoldPackMotion::FirstPack + pack};
}

}  // namespace FrameLayout
