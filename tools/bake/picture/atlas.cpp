#include "picture/atlas.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The costume rules know a part by its corner alone. Those corners that a sheet need not pin all lie off this grid,
// so no loose picture is hidden by accident.
constexpr int c_iGrid = 4;

int UpToGrid(int value) {
    return (value + c_iGrid - 1) / c_iGrid * c_iGrid;
}

std::vector<Rect> PlacePinned(Sheet& sheet) {
    std::vector<Rect> taken;
    for (const Painting& painting : sheet.paintings) taken.push_back(painting.place);
    for (Picture& picture : sheet.pictures) {
        if (!picture.pin) continue;
        const Rect place = {Round(picture.pin->x), Round(picture.pin->y), picture.ink.bounds.w, picture.ink.bounds.h};
        picture.place = place;
        if (picture.markup.empty()) continue;
        for (const Rect& other : taken) {
            if (!place.Overlaps(other)) continue;
            picture.source.Fail(fmt::format("pinned, its {} x {} texels overlap the {} x {} at {}, {}", place.w,
                                            place.h, other.w, other.h, other.x, other.y));
        }
        taken.push_back(place);
    }
    // Blank pins may overlap anything, but loose pictures still keep off them.
    for (const Picture& picture : sheet.pictures) {
        if (picture.pin && picture.markup.empty()) taken.push_back(picture.place);
    }
    return taken;
}

// The highest, then leftmost, free place.
Rect FindRoom(const std::vector<Rect>& taken, Rect wanted, int width) {
    std::set<int> tops = {0};
    for (const Rect& rect : taken) tops.insert(UpToGrid(rect.Bottom()));
    for (const int top : tops) {
        for (wanted.x = 0, wanted.y = top; wanted.Right() <= width;) {
            const auto obstacle = std::ranges::find_if(taken, [&](const Rect& rect) { return rect.Overlaps(wanted); });
            if (obstacle == taken.end()) return wanted;
            wanted.x = UpToGrid(obstacle->Right());
        }
    }
    return wanted;
}

// Answers the whole atlas, in texels.
Rect Pack(Sheet& sheet) {
    std::vector<Rect> taken = PlacePinned(sheet);
    std::vector<Picture*> loose;
    double area = 0;
    int width = sheet.size ? Round(sheet.size->x) : 0;
    for (const Rect& rect : taken) width = std::max(width, rect.Right());
    for (Picture& picture : sheet.pictures) {
        const Rect& bounds = picture.ink.bounds;
        if (picture.pin || bounds.IsEmpty()) continue;
        loose.push_back(&picture);
        area += UpToGrid(bounds.w) * UpToGrid(bounds.h);
        width = std::max(width, bounds.w);
    }
    if (!sheet.size) width = std::max(width, Round(std::sqrt(area * 1.1)));

    std::ranges::stable_sort(loose, std::greater(), [](const Picture* picture) { return picture->ink.bounds.h; });
    for (Picture* picture : loose) {
        picture->place = FindRoom(taken, picture->ink.bounds, width);
        taken.push_back(picture->place);
    }

    Rect used = {0, 0, c_iGrid, c_iGrid};
    for (const Rect& rect : taken) used = {0, 0, std::max(used.w, rect.Right()), std::max(used.h, rect.Bottom())};
    if (!sheet.size) return used;
    if (used.w > sheet.size->x || used.h > sheet.size->y) {
        throw SourceError(sheet.file, 1, fmt::format("the pictures need a size of {} x {}", used.w, used.h));
    }
    return {0, 0, Round(sheet.size->x), Round(sheet.size->y)};
}

void Draw(Canvas& atlas, const std::string& markup, const Rect& place, Point origin, Point scale) {
    if (markup.empty() || place.IsEmpty()) return;
    Canvas canvas(place.w * c_iPixelsPerTexel, place.h * c_iPixelsPerTexel);
    canvas.DrawSvg(markup, origin * c_iPixelsPerTexel, scale * c_iPixelsPerTexel);
    atlas.Paste(canvas, place.x * c_iPixelsPerTexel, place.y * c_iPixelsPerTexel);
}

// The game samples a rectangle less a texel on each side, and raises the quad's top edge by one unit. The picture
// is shrunk by just as much, so that on screen it has the size it was drawn at.
void DrawPicture(Canvas& atlas, const Picture& picture) {
    const Rect& bounds = picture.ink.bounds;
    if (bounds.IsEmpty()) return;
    const Point scale = {(bounds.w - 2.0) / bounds.w, (bounds.h - 2.0) / (bounds.h + picture.detail)};
    const Point origin = {1 - bounds.x * scale.x, 1 - (bounds.y - picture.detail) * scale.y};
    Draw(atlas, picture.markup, picture.place, origin, scale);
}

}  // namespace

Canvas BakeAtlas(Sheet& sheet) {
    const Rect size = Pack(sheet);
    Canvas atlas(size.w * c_iPixelsPerTexel, size.h * c_iPixelsPerTexel);
    for (const Painting& painting : sheet.paintings) {
        const Rect& place = painting.place;
        Draw(atlas, painting.markup, place, {painting.origin.x - place.x, painting.origin.y - place.y}, {1, 1});
    }
    for (const Picture& picture : sheet.pictures) DrawPicture(atlas, picture);
    if (sheet.tint) atlas.Tint(*sheet.tint);
    return atlas;
}
