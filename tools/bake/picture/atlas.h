// Packs a sheet's pictures around its pinned ones and draws them.
#pragma once

#include "picture/sheet.h"

// Sets the place of every picture.
Canvas BakeAtlas(Sheet& sheet);
