// Replacing a file is all or nothing, even when the process dies in the middle.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <vector>

#include "host/host.h"
#include "playtest/temp_dir.h"

namespace {

// Shows that host::ReplaceFile leaves either the old contents or the new, never a mixture. A
// forked child rewrites one file without pause until the parent kills it at a varying moment, and
// the parent then reads the file back. Two contents of different size and fill byte make a partial
// or mixed write visible. A second test covers a target that cannot be written and an empty file.
std::vector<std::uint8_t> Filled(std::size_t size, std::uint8_t value) {
    return std::vector<std::uint8_t>(size, value);
}

TEST(ReplaceFileTest, KilledWriterLeavesTheOldFileOrTheNew) {
    const TempDir folder;
    const std::string path = folder / "xfile_stages.xpp";
    // Large enough that a write takes a while, so that the kills land inside one.
    const std::vector<std::uint8_t> contents[] = {Filled(1 << 20, 'a'), Filled(3 << 19, 'b')};
    ASSERT_TRUE(host::ReplaceFile(path, contents[0]));

    // The fixed seed gives the same row of delays on each run, though where a kill lands still
    // depends on the scheduler.
    std::mt19937 random(7);
    int changed = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it cannot run on into the test's checks. It
            // starts with contents[1], which differs from what the parent wrote.
            for (int i = 1;; ++i) host::ReplaceFile(path, contents[i % 2]);
        }
        usleep(200 + random() % 20000);
        kill(writer, SIGKILL);
        // Waiting until the child is gone makes sure that nothing is still writing when the file
        // is read.
        waitpid(writer, nullptr, 0);

        const auto now = host::ReadFile(path);
        ASSERT_TRUE(now) << "trial " << trial;
        ASSERT_TRUE(*now == contents[0] || *now == contents[1]) << "trial " << trial << ": " << now->size() << " bytes";
        changed += *now == contents[1];
    }
    EXPECT_GT(changed, 0) << "the writer never finished a write, so nothing was shown";
}

TEST(ReplaceFileTest, WriteIntoAMissingFolderFailsAndSaysSo) {
    const TempDir folder;
    EXPECT_FALSE(host::ReplaceFile(folder / "no/such/folder", Filled(4, 0)));
    EXPECT_TRUE(host::ReplaceFile(folder / "empty", {}));
    // The one-byte fallback makes a missing file fail here, as its size would be 1 and not 0.
    EXPECT_EQ(host::ReadFile(folder / "empty").value_or(Filled(1, 0)).size(), 0u);
}

}  // namespace
