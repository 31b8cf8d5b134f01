/*
 * Reads PNG files into premultiplied RGBA pixels and writes images back as PNG, both through
 * libspng. ReadPng takes the whole file into memory, checks the header against the caller's limit,
 * decodes only when pixels are wanted, and then looks for a text entry that gives the texture's
 * density. WritePng encodes into memory first, so ReplaceFile is reached only with a complete
 * picture.
 */
#include "host/png.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {

constexpr std::string_view c_strDensityKeyword = "PixelsPerTexel";
constexpr long c_iMaxDensity = 16;
constexpr std::size_t c_iMaxChunkBytes = 1 << 20;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

int ReadDensity(spng_ctx* context) {
    std::uint32_t count = 0;
    // The first call only asks for the count; the second fills a vector of that size. A file
    // without text ends here with density 1.
    if (spng_get_text(context, nullptr, &count) != 0) return 1;
    std::vector<spng_text> texts(count);
    if (spng_get_text(context, texts.data(), &count) != 0) return 1;

    for (const spng_text& text : texts) {
        if (text.keyword != c_strDensityKeyword || !text.text) continue;
        // The first entry with the keyword decides. "2" gives 2, "40" is held to 16, and a text
        // that is no number reads as 0 and becomes 1.
        return static_cast<int>(std::clamp(std::strtol(text.text, nullptr, 10), 1L, c_iMaxDensity));
    }
    return 1;
}

void Premultiply(std::vector<std::uint8_t>& rgba) {
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        const unsigned alpha = rgba[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value instead of down: a colour of 100 at alpha 130
        // gives 13127 / 255 = 51, where plain division would give 50.
        for (std::size_t i = pixel; i < pixel + 3; ++i)
            rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
    }
}

}  // namespace

std::optional<Png> ReadPng(const std::string& path, int maxPixels, PngPart part) {
    const auto bytes = ReadFile(path);
    const Context context(spng_ctx_new(0), spng_ctx_free);
    if (!bytes || bytes->empty() || !context) return std::nullopt;

    // The limit holds for each side, and must be set before the header is read, so that an
    // oversized picture fails there and no memory is taken for its pixels.
    spng_set_image_limits(context.get(), maxPixels, maxPixels);
    spng_set_chunk_limits(context.get(), c_iMaxChunkBytes, c_iMaxChunkBytes);
    spng_set_png_buffer(context.get(), bytes->data(), bytes->size());
    spng_ihdr header{};
    if (spng_get_ihdr(context.get(), &header) != 0) return std::nullopt;

    Png png{.image = {.width = static_cast<int>(header.width), .height = static_cast<int>(header.height)}};
    if (part == PngPart::Pixels) {
        std::vector<std::uint8_t>& rgba = png.image.rgba;
        // The product is worked out in size_t, since two large sides times 4 could overflow 32
        // bits.
        rgba.resize(std::size_t{header.width} * header.height * 4);
        if (spng_decode_image(context.get(), rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
            return std::nullopt;
        }
        Premultiply(rgba);
    }
    png.pixelsPerTexel = ReadDensity(context.get());
    return png;
}

bool WritePng(const Image& image, const std::string& path) {
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    spng_ihdr header{.width = static_cast<std::uint32_t>(image.width),
                     .height = static_cast<std::uint32_t>(image.height),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    if (!context || spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1) != 0 ||
        spng_set_ihdr(context.get(), &header) != 0 ||
        spng_encode_image(context.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) !=
            0) {
        return false;
    }

    std::size_t size = 0;
    int error = 0;
    // The encoder hands its buffer over to the caller, who must release it with free.
    const std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(context.get(), &size, &error),
                                                             std::free);
    return buffer && ReplaceFile(path, {static_cast<const std::uint8_t*>(buffer.get()), size});
}

}  // namespace host
