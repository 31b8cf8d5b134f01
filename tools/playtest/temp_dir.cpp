/*
 * Makes a uniquely named folder under the system's temporary one and removes it with its contents
 * on destruction.
 */
#include "playtest/temp_dir.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

TempDir::TempDir() : m_strPath(std::filesystem::temp_directory_path() / "zelkorin2-XXXXXX") {
    // mkdtemp writes the chosen name over the X's in place, so m_strPath then holds the real path.
    if (!mkdtemp(m_strPath.data())) throw std::system_error(errno, std::generic_category(), m_strPath);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_strPath, ignored);
}
