/*
 * Queues one job per sheet description, which reads the sheet, bakes its atlas to a PNG and adds
 * an SDF if there are motions.
 */
#include "picture/picture_jobs.h"

#include "picture/atlas.h"
#include "picture/description.h"
#include "picture/sdf_writer.h"
#include "picture/sheet_reader.h"

void AddPictureJobs(std::vector<Job>& jobs, const fs::path& art) {
    std::set<std::string> names;
    for (const fs::path& file : FindSheetDescriptions(art)) {
        const std::string name = file.stem();
        // Outputs are named by stem alone, so equal stems in different folders would collide.
        if (!names.insert(name).second) throw SourceError(file, 1, "another sheet has this name");
        // Captured by copy, because the job outlives this loop.
        jobs.push_back({name, [art, name](JobFiles& files) {
                            Sheet sheet = ReadSheet(files, art, name);
                            files.Write(name + ".png", EncodePng(BakeAtlas(sheet), c_iPixelsPerTexel));
                            if (!sheet.motions.empty()) files.Write(name + ".sdf", EncodeSdf(sheet));
                        }});
    }
}
