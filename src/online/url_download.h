// Fetches a picture from the advertisement server into the save folder.
#pragma once

#include <memory>
#include <string>

#include "frame/sprite/sprite.h"

// The picture of the title's bottom bar, kept for the run once it has loaded.
inline std::unique_ptr<_MyBitmap> g_pBmp;

class CXLayerUrlDownload {
public:
    // Blocks for three seconds at most. A failed download gives the picture of an earlier one, or null.
    static std::unique_ptr<_MyBitmap> Load(const std::string& name);
    // The same for a whole address, kept in the save folder as "adv_1522.png". Nothing shows it yet.
    static std::unique_ptr<_MyBitmap> create(const char* url);
};
