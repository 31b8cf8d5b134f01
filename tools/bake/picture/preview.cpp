// A contact sheet for the artist, drawn from the packed atlas and the rounded part records so that it shows what the
// game will: a cross marks the origin and a red box the attack rectangle.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "picture/atlas.h"
#include "picture/picture_jobs.h"
#include "picture/sdf_writer.h"
#include "picture/sheet_reader.h"

namespace {

constexpr int c_iPageWidth = 1800;
constexpr int c_iLabelHeight = 14;
constexpr int c_iGap = 4;

struct Cell {
    std::string label;
    Canvas picture;
};

// Covers all the frames of a motion, so that its cells share one size and the origin stays put
// from cell to cell.
Rect BoundsOf(const Sheet& sheet, const std::vector<Frame>& frames) {
    // Starting at 4 units each way leaves room for the origin cross, which reaches 3, even in an
    // empty frame.
    Point low = {-4, -4}, high = {4, 4};
    const auto include = [&](Point point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    };
    for (const Frame& frame : frames) {
        include({1.0 * frame.attack.x, 1.0 * frame.attack.y});
        include({1.0 * frame.attack.Right(), 1.0 * frame.attack.Bottom()});
        for (const Part& part : frame.parts) {
            const Picture& picture = sheet.pictures[part.picture];
            const Rect& box = picture.ink.bounds;
            for (const double x : {box.x, box.Right()}) {
                // Ink is measured at the picture's detail, so dividing by it returns to sheet
                // units before the part is placed.
                for (const double y : {box.y, box.Bottom()})
                    include(part.placement.Apply(Point{x, y} * (1 / picture.detail)));
            }
        }
    }
    // One unit of margin per side: -4 to 4 becomes a start of -5 and a size of 10.
    return {Round(low.x) - 1, Round(low.y) - 1, Round(high.x - low.x) + 2, Round(high.y - low.y) + 2};
}

// Maps a unit square onto the part's quad, clips to it, and then paints the atlas through it,
// shifted and scaled so that just the part's source shows. The quad is described in the part's
// turned frame, because the rotation is applied to the context first.
void DrawPart(cairo_t* context, const Canvas& atlas, const Part& part, const PartRecord& record) {
    const Rect& source = record.source;
    const double width = source.w * record.scalePercent / 100.0, height = source.h * record.scalePercent / 100.0;
    const Point centre = {record.offsetX + width / 2, record.offsetY + height / 2};
    // The top edge rises straight up the screen, whichever way the part is turned.
    const Point down = Point{0, height} + Rotate({0, 1}, -record.rotation);
    // A negative width mirrors the picture: the quad then starts at its right edge and runs left.
    const double across = part.placement.flip ? -width : width;
    // The bottom edge stays where the record puts it and the top edge moves. With height 20 and no
    // rotation, down is {0, 21}, so the quad reaches one unit above the record's box.
    const cairo_matrix_t quad = {
        across, 0, down.x, down.y, centre.x - across / 2 - down.x, centre.y + height / 2 - down.y};
    // A flat quad has no invertible matrix, which would put the cairo context into an error state,
    // and a source under 3 has no inside, making the divisor below zero or negative.
    if (std::abs(down.y) < 0.01 || source.w < 3 || source.h < 3) return;

    cairo_save(context);
    cairo_rotate(context, Radians(record.rotation));
    cairo_transform(context, &quad);
    cairo_rectangle(context, 0, 0, 1, 1);
    cairo_clip(context);
    // Leaves out one texel at each edge: a source 34 wide shows its inner 32. The clip is already
    // set, so this scale does not affect it.
    cairo_scale(context, 1.0 / ((source.w - 2) * c_iPixelsPerTexel), 1.0 / ((source.h - 2) * c_iPixelsPerTexel));
    cairo_set_source_surface(context, atlas.Surface(), -(source.x + 1) * c_iPixelsPerTexel,
                             -(source.y + 1) * c_iPixelsPerTexel);
    // The filter belongs to the source pattern, so it has to follow the call that sets the source.
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(context, part.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint(context);
    cairo_restore(context);
}

Canvas MakeBackdrop(int width, int height) {
    Canvas canvas(width, height);
    cairo_set_source_rgb(canvas.Context(), 0.40, 0.38, 0.48);
    cairo_paint(canvas.Context());
    return canvas;
}

Canvas DrawFrame(const Sheet& sheet, const Canvas& atlas, const Frame& frame, const Rect& bounds, double zoom) {
    Canvas canvas = MakeBackdrop(Round(bounds.w * zoom), Round(bounds.h * zoom));
    cairo_t* context = canvas.Context();
    // Scaling before translating lets everything below use sheet units, with the corner of the
    // bounds at the canvas corner.
    cairo_scale(context, zoom, zoom);
    cairo_translate(context, -bounds.x, -bounds.y);
    for (const Part& part : frame.parts) DrawPart(context, atlas, part, MakePartRecord(sheet, part));

    // Dividing by the zoom keeps lines one pixel thick.
    cairo_set_line_width(context, 1 / zoom);
    cairo_set_source_rgb(context, 0.3, 1, 1);
    // Rectangles without height or width are stroked as plain lines, which form the cross.
    cairo_rectangle(context, -3, 0, 6, 0);
    cairo_rectangle(context, 0, -3, 0, 6);
    // Stroking also clears the path, so the cross is not drawn again in red.
    cairo_stroke(context);
    cairo_set_source_rgb(context, 1, 0.2, 0.2);
    if (!frame.attack.IsEmpty())
        cairo_rectangle(context, frame.attack.x, frame.attack.y, frame.attack.w, frame.attack.h);
    cairo_stroke(context);
    return canvas;
}

void AddCells(std::vector<Cell>& cells, const std::string& name, Sheet sheet, const PreviewOptions& options) {
    const Canvas atlas = BakeAtlas(sheet);
    fmt::print("{}: {} x {} pixels\n", name, atlas.Width(), atlas.Height());
    std::string title = name + " ";
    // Paintings belong to no motion, so asking for particular motions leaves them out. They appear
    // as the whole atlas, unaffected by the zoom.
    if (!sheet.paintings.empty() && options.motions.empty()) {
        cells.push_back({name, MakeBackdrop(atlas.Width(), atlas.Height())});
        cells.back().picture.Paste(atlas, 0, 0);
    }
    for (int number = 0; number < std::ssize(sheet.motions); ++number) {
        if (!options.motions.empty() && !std::ranges::count(options.motions, number)) continue;
        const std::vector<Frame>& frames = sheet.motions[number].frames;
        // A frame past the end shows the last one: 9 in a motion of 4 frames becomes 3. A negative
        // number stays negative and selects them all.
        const int only = std::min<int>(options.frame, std::ssize(frames) - 1);
        for (int i = 0; i < std::ssize(frames); ++i) {
            if (only >= 0 && i != only) continue;
            // The exchange empties the title after its first use, so just the first motion cell of
            // a sheet carries the name: "name 0/0", then "0/1".
            cells.push_back({fmt::format("{}{}/{}", std::exchange(title, ""), number, i),
                             DrawFrame(sheet, atlas, frames[i], BoundsOf(sheet, frames), options.zoom)});
        }
    }
}

// Fills rows from left to right and finds all the corners first, because the page size is known
// only after the last cell.
Canvas LayOut(const std::vector<Cell>& cells) {
    std::vector<Point> corners;
    // Starting right and bottom at 1 gives a valid page even without cells.
    int x = 0, y = 0, right = 1, bottom = 1;
    for (const Cell& cell : cells) {
        // The test for x > 0 lets a cell wider than the page have a row to itself. After a cell of
        // 1000, one of 900 would end at 1904 and so wraps.
        if (x > 0 && x + cell.picture.Width() > c_iPageWidth) {
            x = 0;
            // The next row starts below the tallest cell so far.
            y = bottom;
        }
        corners.push_back({1.0 * x, 1.0 * y + c_iLabelHeight});
        x += cell.picture.Width() + c_iGap;
        right = std::max(right, x);
        bottom = std::max(bottom, y + c_iLabelHeight + cell.picture.Height());
    }

    Canvas page(right, bottom);
    cairo_t* context = page.Context();
    cairo_paint(context);
    cairo_set_font_size(context, c_iLabelHeight - 3);
    for (size_t i = 0; i < cells.size(); ++i) {
        page.Paste(cells[i].picture, Round(corners[i].x), Round(corners[i].y));
        cairo_set_source_rgb(context, 1, 1, 1);
        // Text is placed by its baseline, here 3 pixels above the picture and inside the label
        // strip.
        cairo_move_to(context, corners[i].x, corners[i].y - 3);
        cairo_show_text(context, cells[i].label.c_str());
    }
    return page;
}

}  // namespace

// The jobs serve just for their names: each sheet is read afresh and drawn here, without running
// the job.
void PreviewSheets(const std::vector<Job>& jobs, const fs::path& art, const PreviewOptions& options) {
    std::vector<Cell> cells;
    for (const Job& job : jobs) {
        JobFiles files({});
        AddCells(cells, job.name, ReadSheet(files, art, job.name), options);
    }
    // The temporary page lives until the end of the full expression, so its surface is still valid
    // during the write.
    if (cairo_surface_write_to_png(LayOut(cells).Surface(), options.file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("{}: cannot be written", options.file.string()));
    }
}
