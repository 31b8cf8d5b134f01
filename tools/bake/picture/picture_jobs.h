// The baker's picture half: every description below art/, other than a rig, becomes a sheet of its name.
#pragma once

#include "job.h"

struct PreviewOptions {
    fs::path file;
    std::vector<int> motions;  // Empty for all of them.
    int frame = -1;            // Negative for all of them.
    double zoom = 2;
};

void AddPictureJobs(std::vector<Job>& jobs, const fs::path& art);
void PreviewSheets(const std::vector<Job>& jobs, const fs::path& art, const PreviewOptions& options);
