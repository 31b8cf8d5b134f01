// Settings, the log and files.
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "host/headless.h"
#include "host/host.h"

namespace host {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Answers true only once the bytes have left both the stdio buffer and the system's cache.
// ReplaceFile relies on this: a rename before that could leave the final name on an incomplete
// file after a power cut.
bool WriteThrough(const std::string& path, std::span<const std::uint8_t> bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

Settings& GetSettings() {
    static Settings settings;
    return settings;
}

Record& GetRecord() {
    static Record record;
    return record;
}

long CalendarTime() {
    // A calendar time in the settings takes the place of the clock.
    return GetSettings().calendarTime.value_or(std::time(nullptr));
}

void Log(std::string_view line) {
    if (GetSettings().verbose) Warn(line);
}

void Warn(std::string_view line) {
    fmt::print(stderr, "{}{}", line, line.ends_with('\n') ? "" : "\n");
}

std::string WritableDirectory() {
    const std::filesystem::path folder = std::filesystem::absolute(GetSettings().saveDir);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Joining an empty name adds the closing separator, so callers can append a file name
    // directly.
    return (folder / "").string();
}

std::string FindFile(const std::string& name) {
    const std::string path = (std::filesystem::path(GetSettings().assetDir) / name).string();
    if (FileExists(path)) return path;
    // The caller gets an empty path, and the name stays in the record as missing.
    GetRecord().missingFiles.insert(name);
    return {};
}

bool FileExists(const std::string& path) {
    // A file that cannot be looked at may well be there, and must not be taken for missing and written over.
    return access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The size is asked for first, and a failure there leaves the file unopened. An empty file
    // gives an empty vector, not nullopt.
    const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::vector<std::uint8_t> bytes(size);
    if (size > 0 && std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

// Writes beside the target and renames over it, so the path holds either the old contents or the
// new, never half of them. If either step fails, the old file stays as it was.
bool ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string temporary = path + ".tmp";
    if (WriteThrough(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;

    // The warning reads errno before unlink can change it.
    Warn(fmt::format("Could not write {}: {}", path, std::strerror(errno)));
    unlink(temporary.c_str());
    return false;
}

}  // namespace host
