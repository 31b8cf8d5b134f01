// Lays out every frame of a baked sheet, as the game's own loader reads it and its sprite drawing shows it: a row a
// motion, with each frame's origin in cyan and its attack rectangle in red.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "frame/render/render_2d.h"
#include "frame/sprite/texture_loader.h"
#include "playtest/command.h"
#include "playtest/driver.h"

namespace {

constexpr PVRTVec3 c_vGround = {70, 74, 96};
constexpr PVRTVec3 c_vOrigin = {84, 230, 255};
constexpr PVRTVec3 c_vAttack = {255, 70, 70};
constexpr int c_iMargin = 4;  // Pixels around the frames' common bounds.
constexpr int c_iGap = 2;     // Pixels between cells.

struct SheetOptions {
    std::string name, output, assetDir;
    int zoom = 2;
    // x and y are in design units, not output pixels. Lay multiplies them by the zoom to find the
    // origin in the picture.
    float scale = 1, x = 240, y = 250;
} g_options;

void Declare(Flags& flags) {
    flags.Add("name", g_options.name, "The sheet, without extension");
    flags.Add("output", g_options.output, "The PNG to write");
    flags.Add("--asset-dir", g_options.assetDir, "Folder of the assets (default: the build's)");
    flags.Add("--zoom", g_options.zoom, "Pixels for each design unit, 1 to 8");
    flags.Add("--scale", g_options.scale, "Draws the sprite this much larger, for the largest sheets");
    flags.Add("--x", g_options.x, "Where the origin stands across the design screen, 480 wide");
    flags.Add("--y", g_options.y, "Where the origin stands down the design screen, 320 high");
}

// Both edges are inclusive, so a width is right - left + 1. The default right of -1 lies below
// left and marks the box as empty.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool IsEmpty() const { return right < left; }
    void Add(int x, int y) {
        // The first point replaces the whole box. Merging it instead would keep the default left
        // and top of 0 and stretch the box to the picture's corner.
        if (IsEmpty()) {
            *this = {x, y, x, y};
            return;
        }
        left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
};

// Draws each frame twice, once to keep and once bare to measure, then crops the kept pictures with
// one box common to all of them. Sharing the box keeps the origin at the same place in each cell.
// It holds references, so the host and the sprite must outlive it.
class SheetLayout {
public:
    SheetLayout(host::Headless& host, const _tVXSPRITE& sprite) : m_host(host), m_sprite(sprite) {}

    host::Image Lay() {
        std::vector<std::vector<host::Image>> rows;
        Box bounds;
        for (int motion = 0; motion < m_sprite.GetMotionCount(); ++motion) {
            // Run skips the same motions when it prints its list, so its row numbers match the
            // rows of the picture.
            if (m_sprite.GetFrameCount(motion) == 0) continue;
            std::vector<host::Image>& row = rows.emplace_back();
            for (int frame = 0; frame < m_sprite.GetFrameCount(motion); ++frame) {
                // The kept picture has a coloured ground, on which Grow would count every pixel;
                // that is why the extent comes from a second, bare drawing.
                row.push_back(Render(motion, frame, false));
                Grow(bounds, Render(motion, frame, true));
            }
        }
        const int zoom = g_options.zoom;
        const PVRTVec2 origin{g_options.x * static_cast<float>(zoom), g_options.y * static_cast<float>(zoom)};
        // Adding the origin keeps its cross in view when the frames lie away from it, and gives
        // the box a point even if no pixel was drawn.
        bounds.Add(static_cast<int>(origin.x), static_cast<int>(origin.y));
        // The margin can push the box past the picture's edge: a left of 2 becomes -2. Paste skips
        // such positions.
        bounds = {bounds.left - c_iMargin, bounds.top - c_iMargin, bounds.right + c_iMargin, bounds.bottom + c_iMargin};

        // Without any rows the height is 0 and the pixel array stays empty, which Run takes as a
        // failure.
        std::size_t columns = 1;
        for (const auto& row : rows) columns = std::max(columns, row.size());
        // The 1 is there because the edges are inclusive: bounds from 100 to 149 are 50 pixels
        // wide, which with the gap makes cells start 52 pixels apart.
        const int cellWidth = bounds.right - bounds.left + 1 + c_iGap;
        const int cellHeight = bounds.bottom - bounds.top + 1 + c_iGap;
        host::Image sheet{static_cast<int>(columns) * cellWidth, static_cast<int>(rows.size()) * cellHeight, {}};
        // Zeros mean clear pixels. The gaps, the unused ends of short rows and the parts of cells
        // beyond the picture stay that way.
        sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4, 0);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                Paste(sheet, rows[r][c], bounds, static_cast<int>(c) * cellWidth, static_cast<int>(r) * cellHeight);
        return sheet;
    }

private:
    // One frame on a clear ground, or, with `bare`, alone on black so that its extent can be measured.
    host::Image Render(int motion, int frame, bool bare) {
        const int zoom = g_options.zoom;
        // The target grows with the zoom while the drawing calls below keep to design units. At
        // zoom 2 the picture is 960 by 640, and an origin at x 240 falls on pixel 480.
        m_host.BeginFrame(host::Drawing::Pixels, 480 * zoom, 320 * zoom);
        if (!bare) CXRender2D::FillScreen(c_vGround, Fill::Solid);
        const PVRTVec3 at{g_options.x, g_options.y, 600};
        const float scale = g_options.scale;
        CXRender2D::DrawSpriteSDF(&m_sprite, at, {}, {scale, scale, 1}, {.motion = motion, .frame = frame});
        // The marks come after the sprite so that they lie on top of it. The result of FindFrame
        // is dereferenced at once, so motion and frame must be a pair that the sprite has, as
        // those from Lay's loops are.
        if (!bare) Mark(*m_sprite.FindFrame(motion, frame), at);
        m_host.EndFrame();
        return m_host.ReadPixels();
    }

    static void Mark(const _tVXSPRITEFRAME& frame, PVRTVec3 at) {
        host::SetBlend(host::Blend::Over);
        const float scale = g_options.scale;
        // A rectangle without width or height is not drawn. Its edges are offsets from the origin
        // and grow with the scale: an attackLeft of 10 at scale 2, with the origin at 240, gives
        // 260.
        if (frame.attackRight > frame.attackLeft && frame.attackBottom > frame.attackTop) {
            const float left = at.x + static_cast<float>(frame.attackLeft) * scale;
            const float right = at.x + static_cast<float>(frame.attackRight) * scale;
            const float top = at.y + static_cast<float>(frame.attackTop) * scale;
            const float bottom = at.y + static_cast<float>(frame.attackBottom) * scale;
            // The outline is four strips half a design unit thick, which is one pixel at the
            // default zoom of 2. The bottom and right strips are moved in by their thickness so
            // that the outline stays inside the rectangle.
            CXRender2D::DrawRect(left, top, right - left, 0.5f, c_vAttack, Fill::Solid);
            CXRender2D::DrawRect(left, bottom - 0.5f, right - left, 0.5f, c_vAttack, Fill::Solid);
            CXRender2D::DrawRect(left, top, 0.5f, bottom - top, c_vAttack, Fill::Solid);
            CXRender2D::DrawRect(right - 0.5f, top, 0.5f, bottom - top, c_vAttack, Fill::Solid);
        }
        // Half the length and half the thickness are subtracted, so that the two bars of the cross
        // centre on the origin.
        CXRender2D::DrawRect(at.x - 3, at.y - 0.25f, 6, 0.5f, c_vOrigin, Fill::Solid);
        CXRender2D::DrawRect(at.x - 0.25f, at.y - 3, 0.5f, 6, c_vOrigin, Fill::Solid);
    }

    static void Grow(Box& bounds, const host::Image& image) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * image.width + x) * 4)];
                // Only the colour channels count, whatever the alpha, since the bare drawing
                // stands on black.
                if (pixel[0] | pixel[1] | pixel[2]) bounds.Add(x, y);
            }
    }

    static void Paste(host::Image& sheet, const host::Image& cell, Box from, int left, int top) {
        for (int y = from.top; y <= from.bottom; ++y) {
            // The box may reach beyond the picture because of its margin, and reading there would
            // leave the pixel array.
            if (y < 0 || y >= cell.height) continue;
            for (int x = from.left; x <= from.right; ++x) {
                if (x < 0 || x >= cell.width) continue;
                const auto source = static_cast<std::size_t>((y * cell.width + x) * 4);
                const auto target =
                    static_cast<std::size_t>(((top + y - from.top) * sheet.width + left + x - from.left) * 4);
                std::copy_n(&cell.rgba[source], 4, &sheet.rgba[target]);
                // Pasted pixels become opaque whatever alpha the drawing left, which sets the
                // cells off from the clear gaps.
                sheet.rgba[target + 3] = 255;
            }
        }
    }

    host::Headless& m_host;
    const _tVXSPRITE& m_sprite;
};

int Run() {
    if (g_options.name.empty() || g_options.output.empty()) {
        std::cerr << "Name a sheet and a PNG to write\n";
        return EXIT_FAILURE;
    }
    // A zoom out of range is moved to the nearest limit, so 0 becomes 1 and 20 becomes 8. This has
    // to come before Lay, which sizes its pictures by it.
    g_options.zoom = std::clamp(g_options.zoom, 1, 8);
    host::Settings settings;
    settings.assetDir = g_options.assetDir.empty() ? GetBuiltAssetDir() : g_options.assetDir;
    host::Headless host(settings);

    _tVXSPRITE sprite{.name = g_options.name};
    sprite.bitmap = CXTextureLoader::OnPNG(g_options.name);
    // On2D runs only once there is a bitmap, and one message serves both failures.
    if (!sprite.bitmap || !CXTextureLoader::On2D(g_options.name, sprite)) {
        std::cerr << "No sheet " << g_options.name << " in " << settings.assetDir << "\n";
        return EXIT_FAILURE;
    }
    // An empty frame finds out whether drawing works at all, because Render does not look at
    // BeginFrame's answer.
    if (!host.BeginFrame(host::Drawing::Pixels)) {
        std::cerr << "No OpenGL ES 2 to draw with\n";
        return EXIT_FAILURE;
    }
    host.EndFrame();

    // Motions without frames get no row.
    for (int motion = 0, row = 0; motion < sprite.GetMotionCount(); ++motion) {
        if (sprite.GetFrameCount(motion) == 0) continue;
        std::cout << fmt::format("row {}: motion {}, {} frames of {} ticks\n", row++, motion,
                                 sprite.GetFrameCount(motion), sprite.GetTicksPerFrame(motion));
    }
    const host::Image image = SheetLayout(host, sprite).Lay();
    // By now the layout has been copied into image, so the textures are no longer needed, whether
    // or not the writing succeeds.
    CXTextureLoader::Release();
    if (image.rgba.empty() || !host::WritePng(image, g_options.output)) {
        std::cerr << "Could not write " << g_options.output << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

const Command c_sheet("sheet", "Lay out a sheet's motions and frames as the game draws them", Declare, Run);

}  // namespace
