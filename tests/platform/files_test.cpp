/*
 * Checks on a real file system that replacing a file changes its content and nothing else around
 * it, that special files are refused, and that stored drive-letter paths map to the home folder.
 */
#include "platform/os/files.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacingKeepsLinksAndPermissionsAndLeavesNothingBehind) {
    const test::TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder / "file", "a long first text"));
    fs::permissions(folder / "file", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(folder / "file", folder / "link");

    // The length is given because the zero byte would otherwise end the text.
    const std::string bytes("a\0b", 3);
    ASSERT_TRUE(replaceFile(folder / "link", bytes));
    EXPECT_EQ(readFile(folder / "file", 100), bytes);
    // The limit cuts the content short instead of making the read fail.
    EXPECT_EQ(readFile(folder / "file", 1), "a");
    EXPECT_EQ(fs::status(folder / "file").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The file and its link, with no temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST(Files, OnlyRegularFilesAreReadOrReplaced) {
    const test::TemporaryFolder folder;
    // Opening a pipe that has no other end blocks, so a missing check would show as a test that
    // hangs.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {folder / "pipe", folder.path(), folder / "missing/file", std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(isReadableFile(path));
        EXPECT_FALSE(readFile(path, 100));
        EXPECT_FALSE(replaceFile(path, "text"));
    }
    EXPECT_FALSE(readFile("/dev/zero", 100));
}

TEST(Files, StoredNamesBecomeNativePaths) {
    setenv("HOME", "/home/me", 1);
    EXPECT_EQ(nativePath("C:"), "/home/me");
    EXPECT_EQ(nativePath("C:\\Drums\\kick"), "/home/me/Drums/kick");
    // A drive counts when it stands alone or a backslash follows it, and only at the start.
    EXPECT_EQ(nativePath("C:major"), "C:major");
    EXPECT_EQ(nativePath("/srv/C:/kick"), "/srv/C:/kick");
}

} // namespace
} // namespace velmora
