// PNG decoding for the texture cache.
#pragma once

#include <optional>
#include <string>

#include "host/headless.h"

namespace host {

struct Png {
    Image image;  // Premultiplied.
    int pixelsPerTexel = 1;
};

enum class PngPart { Header, Pixels };

std::optional<Png> ReadPng(const std::string& path, int maxPixels, PngPart part);

}  // namespace host
