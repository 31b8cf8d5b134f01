/*
 * Runs the baking jobs on several threads and skips those whose files have not changed. While a
 * job runs, JobFiles notes a hash and path for each file it reads or writes, and RunJobs saves
 * these lines under one for the baker itself. The next run hashes the same files again and bakes
 * the job if any line differs. The stamp is written only after the job succeeds, so a failed job
 * does not get a fresh one.
 */
#include "job.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

// An empty file gives an empty string, and only one that cannot be opened gives nullopt.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed before the check, so that an error held back by the buffer still shows.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::string StampLine(const fs::path& file, std::string_view bytes) {
    return fmt::format("{:x} {}", std::hash<std::string_view>{}(bytes), file.string());
}

bool IsUpToDate(const fs::path& stampFile, const std::string& bakerLine) {
    std::ifstream stamp(stampFile);
    std::string line;
    if (!std::getline(stamp, line) || line != bakerLine) return false;
    while (std::getline(stamp, line)) {
        // Only the first space divides hash from path, so a path may contain spaces itself.
        const fs::path file = line.substr(line.find(' ') + 1);
        // Written assets are listed as well as sources, so deleting or editing an asset also makes
        // its job run again.
        const auto bytes = ReadFile(file);
        if (!bytes || StampLine(file, *bytes) != line) return false;
    }
    return true;
}

}  // namespace

SourceError::SourceError(const fs::path& file, size_t line, std::string_view what)
    : std::runtime_error(fmt::format("{}:{}: error: {}", file.string(), line, what)) {}

std::string JobFiles::Read(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) throw SourceError(file, 1, "cannot be read");
    m_stamp.insert(StampLine(file, *bytes));
    return std::move(*bytes);
}

void JobFiles::Write(const std::string& asset, std::string_view bytes) {
    WriteFile(m_assets / asset, bytes);
    m_stamp.insert(StampLine(m_assets / asset, bytes));
}

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration promises no order, so sorting is what fixes it.
    std::ranges::sort(files);
    return files;
}

bool RunJobs(const std::vector<Job>& jobs, const fs::path& assets, unsigned threads) {
    // A changed baker may bake anything differently, so it heads every stamp.
    const fs::path baker = "/proc/self/exe";
    const std::string bakerLine = StampLine(baker, ReadFile(baker).value_or(""));
    // A sibling of the asset folder: assets in "out" have their stamps in "out-stamps", apart from
    // what the game loads.
    const fs::path stamps = assets.string() + "-stamps";

    std::atomic<size_t> next = 0;
    std::atomic<int> baked = 0, failed = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker alone, and a worker stops at the first
        // index past the end.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            if (IsUpToDate(stamps / job.name, bakerLine)) continue;
            try {
                JobFiles files(assets);
                job.bake(files);
                WriteFile(stamps / job.name, fmt::format("{}\n{}\n", bakerLine, fmt::join(files.Stamp(), "\n")));
                ++baked;
            } catch (const std::exception& error) {
                fmt::print(stderr, "{} (baking {})\n", error.what(), job.name);
                ++failed;
            }
        }
    };
    {
        // The threads join when this block closes, so the counts below are final.
        std::vector<std::jthread> workers;
        // The thread count may be zero, and at least one worker has to run.
        for (unsigned i = 0; i < std::max(threads, 1u); ++i) workers.emplace_back(work);
    }
    if (baked || failed) fmt::print("Baked {} of {}, {} failed\n", baked.load(), jobs.size(), failed.load());
    return failed == 0;
}
