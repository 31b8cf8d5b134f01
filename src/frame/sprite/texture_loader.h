// Loads PNG sheets and the sprite description files (.sdf) that go with them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame/sprite/sprite.h"

class CXTextureLoader {
public:
    // Names come without their extension. This picture is kept until the next screen change; null when it is missing.
    static _MyBitmap* OnPNG(const std::string& name);
    // The same for a picture that outlives the screen: the caller keeps it.
    static std::unique_ptr<_MyBitmap> LoadPNG(const std::string& name, int maxPixels = 8192);

    // False, leaving the sprite without motions, for a file that is missing, empty or damaged.
    static bool On2D(const std::string& name, _tVXSPRITE& sprite);
    static bool ParseSprite(std::span<const std::uint8_t> file, _tVXSPRITE& sprite);

    static _MyBitmap* AddMyBitmapManager(std::unique_ptr<_MyBitmap> bitmap);
    static void Release() { m_vecMyBitmapManager.clear(); }

private:
    static inline std::vector<std::unique_ptr<_MyBitmap>> m_vecMyBitmapManager;
};
