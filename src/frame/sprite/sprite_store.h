// The running screen's sprites, under the small ids that its loader gives them.
#pragma once

#include <deque>
#include <map>
#include <span>
#include <vector>

#include "frame/app/singleton.h"
#include "frame/sprite/sprite.h"

// A row of a loader's table: the PNG and the sprite description file of this name.
struct SheetEntry {
    int id = 0;
    const char* name = nullptr;
    bool pictureOnly = false;  // There is no description file.
};

class CVxSprite : public CSingleton<CVxSprite> {
public:
    ~CVxSprite();

    // Decodes the sheets side by side and registers them. A name that is listed again shares its picture.
    void LoadSheets(std::span<const SheetEntry> sheets);
    // Null, registering nothing, without a bitmap or for an id that is taken.
    _tVXSPRITE* AppendSDF(int id, _MyBitmap* bitmap, const char* name);
    // Makes the ids below count known to GetAppendSDF. For the end of a screen's loader.
    void MakeAppendSdf(int count);
    void Release();

    // Null for an id that this screen has not registered.
    static _tVXSPRITE* GetAppendSDF(int id) {
        const CVxSprite* store = Find();
        return store && id >= 0 && id < std::ssize(store->m_vIndex) ? store->m_vIndex[id] : nullptr;
    }
    static _MyBitmap* GetBitmap(int id);
    static int GetFrameCount(int id, int motion);

private:
    _tVXSPRITE* FindRegistered(int id);
    _MyBitmap* LoadOrShareBitmap(const char* name);

    std::deque<_tVXSPRITE> m_listSprites;
    std::vector<_tVXSPRITE*> m_vIndex;
    std::map<std::string, _MyBitmap*> m_sharedBitmaps;
};
