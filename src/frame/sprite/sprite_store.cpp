/*
 * Turns a table of sheets into sprites that can be looked up by id. LoadSheets prefetches the
 * pictures, then loads and registers each row; MakeAppendSdf afterwards builds the index that the
 * static lookups read. The store only points at its bitmaps, which CXTextureLoader owns.
 */
#include "frame/sprite/sprite_store.h"

#include <algorithm>

#include "frame/sprite/texture_loader.h"

CVxSprite::~CVxSprite() {
    // The sprites go first because they point at bitmaps that the next call destroys.
    Release();
    CXTextureLoader::Release();
}

void CVxSprite::LoadSheets(std::span<const SheetEntry> sheets) {
    std::vector<std::string> paths;
    for (const SheetEntry& sheet : sheets) {
        if (!sheet.name || FindRegistered(sheet.id) || m_sharedBitmaps.contains(sheet.name)) continue;
        std::string path = host::FindFile(std::string(sheet.name) + ".png");
        if (!path.empty() && std::ranges::count(paths, path) == 0) paths.push_back(std::move(path));
    }
    host::PrefetchTextures(paths);

    for (const SheetEntry& sheet : sheets) {
        // Checked again because an id may be repeated within the table, and its picture would be
        // loaded for nothing.
        if (!sheet.name || FindRegistered(sheet.id)) continue;
        AppendSDF(sheet.id, LoadOrShareBitmap(sheet.name), sheet.pictureOnly ? nullptr : sheet.name);
    }
}

_tVXSPRITE* CVxSprite::AppendSDF(int id, _MyBitmap* bitmap, const char* name) {
    if (!bitmap || FindRegistered(id)) return nullptr;

    // A deque does not move its elements when it grows at the end, so pointers to earlier sprites
    // stay valid.
    _tVXSPRITE& sprite = m_listSprites.emplace_back(_tVXSPRITE{.id = id, .bitmap = bitmap});
    sprite.drawable = name && CXTextureLoader::On2D(name, sprite);
    return &sprite;
}

void CVxSprite::MakeAppendSdf(int count) {
    // An id with no sprite gets a null entry, and sprites added later stay out of the index until
    // the next call.
    m_vIndex.clear();
    for (int id = 0; id < count; ++id) m_vIndex.push_back(FindRegistered(id));
}

void CVxSprite::Release() {
    m_vIndex.clear();
    m_listSprites.clear();
    m_sharedBitmaps.clear();
}

_MyBitmap* CVxSprite::GetBitmap(int id) {
    const _tVXSPRITE* sprite = GetAppendSDF(id);
    return sprite ? sprite->bitmap : nullptr;
}

int CVxSprite::GetFrameCount(int id, int motion) {
    const _tVXSPRITE* sprite = GetAppendSDF(id);
    return sprite ? sprite->GetFrameCount(motion) : 0;
}

_tVXSPRITE* CVxSprite::FindRegistered(int id) {
    const auto found = std::ranges::find(m_listSprites, id, &_tVXSPRITE::id);
    return found == m_listSprites.end() ? nullptr : &*found;
}

_MyBitmap* CVxSprite::LoadOrShareBitmap(const char* name) {
    const auto [entry, isNew] = m_sharedBitmaps.try_emplace(name);
    // A failed load is remembered as null, so the same name is not tried twice.
    if (isNew) entry->second = CXTextureLoader::OnPNG(name);
    return entry->second;
}
