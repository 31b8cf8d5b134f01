// A unit of baking, and the record of the files it touched that lets an unchanged job be skipped.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

// A fault in a source, worded like a compiler's so that editors can jump to it.
struct SourceError : std::runtime_error {
    SourceError(const fs::path& file, size_t line, std::string_view what);
};

// Every read and write of a job goes through here.
class JobFiles {
public:
    explicit JobFiles(fs::path assets) : m_assets(std::move(assets)) {}

    std::string Read(const fs::path& file);
    void Write(const std::string& asset, std::string_view bytes);

    // One line for each file touched: its hash and its path.
    const std::set<std::string>& Stamp() const { return m_stamp; }

private:
    fs::path m_assets;
    std::set<std::string> m_stamp;
};

struct Job {
    std::string name;
    std::function<void(JobFiles&)> bake;
};

// The files below `folder` with that extension, in a fixed order.
std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension);

// Bakes the jobs that are out of date, in parallel. A failure is printed and does not stop the others.
bool RunJobs(const std::vector<Job>& jobs, const fs::path& assets, unsigned threads);
