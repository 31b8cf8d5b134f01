// Bakes art/ and data/ into the flat asset folder that the game loads.
#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "job.h"
#include "picture/picture_jobs.h"

namespace {

// Each text file is copied unchanged and loses its subfolders, so data/a/x.txt becomes x.txt,
// baked by the job x. The path is captured by value because the job runs long after this loop.
void AddDataJobs(std::vector<Job>& jobs, const fs::path& folder) {
    for (const fs::path& file : FindSources(folder, ".txt")) {
        jobs.push_back({file.stem(), [file](JobFiles& files) { files.Write(file.filename(), files.Read(file)); }});
    }
}

// Each kind of source adds its jobs here.
std::vector<Job> ListJobs(const fs::path& root) {
    std::vector<Job> jobs;
    AddPictureJobs(jobs, root / "art");
    AddDataJobs(jobs, root / "data");
    return jobs;
}

// The result follows the order of the patterns, and a job matched by several is taken once: with
// "a*" and "*", the jobs in a come first and the others after them. A pattern that matches nothing
// throws, so a mistyped name is reported instead of quietly baking nothing.
std::vector<Job> SelectJobs(const std::vector<Job>& jobs, const std::vector<std::string>& patterns) {
    if (patterns.empty()) return jobs;
    std::vector<Job> selected;
    std::set<std::string> taken;
    for (const std::string& pattern : patterns) {
        bool found = false;
        for (const Job& job : jobs) {
            if (fnmatch(pattern.c_str(), job.name.c_str(), 0) != 0) continue;
            found = true;
            if (taken.insert(job.name).second) selected.push_back(job);
        }
        if (!found) throw std::runtime_error(fmt::format("No source is named {}", pattern));
    }
    return selected;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = SOURCE_DIR, assets = ASSET_DIR;
    std::vector<std::string> names;
    // May be 0 when the number is not known; RunJobs then uses one thread.
    unsigned threads = std::thread::hardware_concurrency();
    PreviewOptions preview;

    CLI::App app("Bakes the game's assets");
    app.add_option("names", names, "Only these, without extension; wildcards are allowed");
    app.add_option("--root", root, "The folder that holds art/ and data/");
    app.add_option("--assets", assets, "Where the baked files go");
    app.add_option("-j,--jobs", threads, "How many to bake at once");
    app.add_option("-p,--preview", preview.file, "Lay the named sheets out in this PNG instead of baking");
    // The comma splits one argument into several motions, as in "-m walk,run".
    app.add_option("-m,--motions", preview.motions, "Preview only these motions")->delimiter(',');
    app.add_option("-f,--frame", preview.frame, "Preview only this frame of each motion");
    app.add_option("-z,--zoom", preview.zoom, "Pixels of the preview for each design unit");
    // Returns from main by itself after a help request or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    try {
        // Inside the try block because an unmatched name throws.
        const std::vector<Job> jobs = SelectJobs(ListJobs(root), names);
        // Without a preview file the jobs are baked, and one failure is enough for exit code 1.
        // With one, the same selection of jobs goes to the preview and RunJobs is not called.
        if (preview.file.empty()) return RunJobs(jobs, assets, threads) ? 0 : 1;
        PreviewSheets(jobs, root / "art", preview);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
