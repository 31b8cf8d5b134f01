// Turns drawn pieces into the pictures of a sheet, each different picture once.
#pragma once

#include "picture/sheet.h"

// The game can move, turn, flip and scale a part, but cannot fade or squash it: those are further pictures.
struct Variation {
    double opacity = 1;
    Point stretch = {1, 1};
    double detail = 1;
    bool keepPin = true;
};

class Pieces {
public:
    Pieces(Sheet& sheet, Drawings& drawings) : m_sheet(sheet), m_drawings(drawings) {}

    // Nothing if the piece is invisible in that look.
    std::optional<Part> MakePart(Element piece, const Look& look, const Placement& placement, Variation variation);
    Painting MakePainting(Element piece, const Look& look, Point origin);
    const Picture& PictureOf(const Part& part) const { return m_sheet.pictures[part.picture]; }

private:
    size_t AddPicture(Element piece, const Look& look, const Variation& variation);

    Sheet& m_sheet;
    Drawings& m_drawings;
    std::map<std::pair<pugi::xml_node, std::string>, size_t> m_known;
};
