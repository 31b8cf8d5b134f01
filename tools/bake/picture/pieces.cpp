/*
 * Resolves drawn pieces to indices into the sheet's picture list. MakePart rounds the variation
 * and looks up node, look and variation; on a miss AddPicture cuts the piece and still reuses a
 * picture whose result is the same. Parts hold plain indices, so the list may grow but must not be
 * reordered. MakePainting skips this sharing and returns its markup for a fixed place.
 */
#include "picture/pieces.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "picture/description.h"

namespace {

// Coarse steps keep a fade or a squash to a handful of pictures.
constexpr double c_fOpacitySteps = 6;
constexpr double c_fStretchSteps = 20;
// The smallest rectangle that still has an inside once the game has taken a texel off each edge.
constexpr Rect c_blankPicture = {0, 0, 3, 3};

// An opacity of 0.4 in 6 steps is 2.4, rounded to 2, which gives 0.333; 0.08 falls to 0 and hides
// the part.
double Quantise(double value, double steps) {
    return std::round(value * steps) / steps;
}

// A missing attribute skips the count check, so callers can read an empty list as "not given".
std::vector<double> NumbersOf(Element piece, const char* attribute, size_t count) {
    const std::vector<double> numbers = ParseNumbers(piece.Attribute(attribute));
    if (piece.node.attribute(attribute) && numbers.size() != count) {
        piece.Fail(fmt::format("{} takes {} numbers", attribute, count));
    }
    return numbers;
}

// A written data-box beats measuring. It is in the drawing's own units, so it needs the scale
// already present in the markup: a width of 20 at scale 2 becomes 40.
Ink InkOf(Element piece, const std::string& markup, Point scale) {
    const std::vector<double> box = NumbersOf(piece, "data-box", 4);
    if (box.empty()) return MeasureInk(markup);
    return {{Round(box[0] * scale.x), Round(box[1] * scale.y), Round(box[2] * scale.x), Round(box[3] * scale.y)}};
}

}  // namespace

std::optional<Part> Pieces::MakePart(Element piece, const Look& look, const Placement& placement, Variation variation) {
    variation.opacity = Quantise(std::min(variation.opacity, 1.0), c_fOpacitySteps);
    variation.stretch = {Quantise(variation.stretch.x, c_fStretchSteps),
                         Quantise(variation.stretch.y, c_fStretchSteps)};
    variation.detail *= piece.node.attribute("data-detail").as_double(1);
    // Tested after rounding, so a nearly faded copy costs no picture.
    if (std::min({variation.opacity, variation.stretch.x, variation.stretch.y, placement.scale}) < 0.01) return {};

    // The placement stays out of the key, so copies that differ only in position, angle, size or
    // flip share a picture.
    const std::string key =
        fmt::format("{} {} {} {} {} {} {} {}", look.colours, look.recolour, look.tags, variation.opacity,
                    variation.stretch.x, variation.stretch.y, variation.detail, variation.keepPin);
    const auto [known, isNew] = m_known.try_emplace({piece.node, key});
    if (isNew) known->second = AddPicture(piece, look, variation);

    const Part part = {known->second, placement, piece.Attribute("data-blend") == "add"};
    // A piece hidden by its tags is remembered too, as a picture with empty bounds, and is dropped
    // here each time.
    if (PictureOf(part).ink.bounds.IsEmpty()) return {};
    return part;
}

Painting Pieces::MakePainting(Element piece, const Look& look, Point origin) {
    const std::string markup = m_drawings.Cut(piece, look);
    const Rect box = InkOf(piece, markup, {1, 1}).bounds;
    return {markup, origin, {box.x + Round(origin.x), box.y + Round(origin.y), box.w, box.h}};
}

size_t Pieces::AddPicture(Element piece, const Look& look, const Variation& variation) {
    Picture picture = {.source = piece, .detail = variation.detail};
    // Detail enlarges the picture, not the part: whoever places it divides by the detail again, as
    // BoundsOf does in the preview.
    const Point scale = variation.stretch * variation.detail;
    const std::string cut = m_drawings.Cut(piece, look);
    if (!cut.empty()) {
        picture.markup = fmt::format(R"svg(<g transform="scale({} {})" opacity="{}">{}</g>)svg", scale.x, scale.y,
                                     variation.opacity, cut);
        const std::vector<double> pin = NumbersOf(piece, "data-pin", 2);
        if (!pin.empty() && variation.keepPin) picture.pin = Point{pin[0], pin[1]};
    }

    // Different looks can yield the same markup, for example when a recolour names a colour that
    // the piece lacks.
    const auto same = std::ranges::find_if(m_sheet.pictures, [&](const Picture& other) {
        const bool isSameCut = other.source.Attribute("data-box") == piece.Attribute("data-box") &&
                               other.source.Attribute("data-pin") == piece.Attribute("data-pin");
        // Comparing the presence of a pin is enough, as the data-pin texts are already known to
        // match.
        return isSameCut && other.markup == picture.markup && other.pin.has_value() == picture.pin.has_value();
    });
    if (same != m_sheet.pictures.end()) return same - m_sheet.pictures.begin();

    // Measured only once the picture has proved to be new.
    if (!cut.empty()) picture.ink = InkOf(piece, picture.markup, scale);
    // A pinned piece without ink gets a small blank picture; with empty bounds MakePart would drop
    // the part and its pin with it.
    if (picture.pin && picture.ink.bounds.IsEmpty()) {
        picture.markup.clear();
        picture.ink.bounds = c_blankPicture;
    }
    m_sheet.pictures.push_back(std::move(picture));
    return m_sheet.pictures.size() - 1;
}
