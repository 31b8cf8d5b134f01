// Textures and the drawing calls, with or without a GL device behind them.
#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "host/gl_device.h"
#include "host/png.h"

namespace host {

namespace {

constexpr int c_iMaxTexturePixels = 8192;

Drawing g_eDrawing = Drawing::Off;
Blend g_eBlend = Blend::Over;
// Pictures decoded ahead, by path. TakePng removes the one it uses.
std::map<std::string, Png> g_prefetched;

// A headless run starts GL only for its first screenshot, so a texture can be older than the device.
struct FileTexture : Texture {
    ~FileTexture() override {
        // The device may be gone already, or the texture may never have been uploaded; a name of 0
        // means that.
        if (GlDevice* device = GlDevice::Find(); device && name) device->Free(name);
    }

    unsigned NameOn(GlDevice& device) const {
        if (name) return name;
        const auto png = ReadPng(path, c_iMaxTexturePixels, PngPart::Pixels);
        // A picture that can no longer be read becomes one transparent texel. It gets a name like
        // any other, so the file is not read again at each draw.
        return name = device.Upload(png ? png->image : Image{1, 1, {0, 0, 0, 0}});
    }

    std::string path;
};

std::optional<Png> TakePng(const std::string& path, int maxPixels) {
    if (auto ready = g_prefetched.extract(path)) return std::move(ready.mapped());

    // The size of an asset is enough for a run that draws nothing. A picture from elsewhere must prove that it decodes.
    const bool sizeIsEnough = !GlDevice::Find() && path.starts_with(GetSettings().assetDir + '/');
    return ReadPng(path, maxPixels, sizeIsEnough ? PngPart::Header : PngPart::Pixels);
}

}  // namespace

std::unique_ptr<Texture> LoadTexture(const std::string& path, int maxPixels) {
    const auto png = TakePng(path, maxPixels);
    if (!png) return nullptr;

    auto texture = std::make_unique<FileTexture>();
    texture->path = path;
    // Sizes are in texels: 300 pixels at 2 per texel give 150. The floor of 1 keeps a tiny picture
    // from having no size.
    texture->width = std::max(png->image.width / png->pixelsPerTexel, 1);
    texture->height = std::max(png->image.height / png->pixelsPerTexel, 1);
    if (GlDevice* device = GlDevice::Find()) texture->name = device->Upload(png->image);
    return texture;
}

void PrefetchTextures(std::span<const std::string> paths) {
    // Pictures that nobody took from the last batch are dropped.
    g_prefetched.clear();
    if (!GlDevice::Find()) return;

    std::vector<std::optional<Png>> decoded(paths.size());
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        // The atomic counter gives each index to one worker, so no two write the same element and
        // no lock is needed.
        for (std::size_t i = next++; i < paths.size(); i = next++) {
            decoded[i] = ReadPng(paths[i], c_iMaxTexturePixels, PngPart::Pixels);
        }
    };
    // hardware_concurrency may return 0. Then nothing is decoded here, and LoadTexture reads each
    // file itself.
    std::vector<std::jthread> workers(std::min<std::size_t>(std::thread::hardware_concurrency(), paths.size()));
    for (std::jthread& worker : workers) worker = std::jthread(decode);
    // Destroying a jthread joins it, so all decoding is finished before the results are read.
    workers.clear();

    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Only this thread touches the map. A picture that failed is left out, so LoadTexture
        // tries it again and reports the failure.
        if (decoded[i]) g_prefetched.emplace(paths[i], std::move(*decoded[i]));
    }
}

void SetDrawing(Drawing drawing) {
    g_eDrawing = drawing;
}

bool IsDrawing() {
    return g_eDrawing != Drawing::Off;
}

void SetBlend(Blend blend) {
    g_eBlend = blend;
}

void DrawQuad(const Texture& texture, const Quad& quad, Colour colour) {
    if (g_eDrawing != Drawing::Pixels) return;
    GlDevice& device = *GlDevice::Find();
    // The cast relies on every texture coming from LoadTexture. NameOn uploads one that was loaded
    // before the device existed.
    device.Add(static_cast<const FileTexture&>(texture).NameOn(device), g_eBlend, quad, colour);
}

void DrawSolidRect(Point from, Point to, Colour colour) {
    if (g_eDrawing != Drawing::Pixels) return;
    GlDevice& device = *GlDevice::Find();
    // A plain rectangle goes the same way as a picture, with a white texture that takes on the
    // colour. The corners run in rows: both at from.y, then both at to.y.
    device.Add(device.WhiteTexture(), g_eBlend, {{{from.x, from.y}, {to.x, from.y}, {from.x, to.y}, {to.x, to.y}}},
               colour);
}

}  // namespace host
