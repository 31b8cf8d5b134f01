// Builds a sheet from its description and drawings. The formats are set out in docs/making-art.md.
#pragma once

#include "picture/sheet.h"

Sheet ReadSheet(JobFiles& files, const fs::path& art, const std::string& name);
