/*
 * Finds a sheet's files by name and turns them into a bitmap or a sprite's motions. OnPNG hands
 * the result of LoadPNG to a shared list that owns it, while direct callers of LoadPNG own theirs.
 */
#include "frame/sprite/texture_loader.h"

_MyBitmap* CXTextureLoader::OnPNG(const std::string& name) {
    return AddMyBitmapManager(LoadPNG(name));
}

std::unique_ptr<_MyBitmap> CXTextureLoader::LoadPNG(const std::string& name, int maxPixels) {
    const std::string path = host::FindFile(name + ".png");
    std::unique_ptr<host::Texture> texture = path.empty() ? nullptr : host::LoadTexture(path, maxPixels);
    if (!texture) return nullptr;

    auto bitmap = std::make_unique<_MyBitmap>();
    bitmap->width = static_cast<float>(texture->width);
    bitmap->height = static_cast<float>(texture->height);
    bitmap->texture = std::move(texture);
    return bitmap;
}

bool CXTextureLoader::On2D(const std::string& name, _tVXSPRITE& sprite) {
    sprite.name = name;
    sprite.motions.clear();

    const std::string path = host::FindFile(name + ".sdf");
    const auto file = path.empty() ? std::nullopt : host::ReadFile(path);
    // A missing file is no cause for a warning; only one that was read but does not parse is
    // reported.
    if (!file) return false;
    if (ParseSprite(*file, sprite)) return true;

    host::Warn(path + " is empty or damaged");
    return false;
}

_MyBitmap* CXTextureLoader::AddMyBitmapManager(std::unique_ptr<_MyBitmap> bitmap) {
    // The list may move its unique_ptrs as it grows, but the bitmaps stay put, so the returned
    // pointer holds until Release.
    return bitmap ? m_vecMyBitmapManager.emplace_back(std::move(bitmap)).get() : nullptr;
}
