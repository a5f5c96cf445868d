/*
 * Checks that a path splits into directory, title and extension that join up to the same path
 * again, and that numbered names count from one.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TextHelpers, SplitPaths) {
    struct Case {
        std::string directory, title, extension;
    };
    // A dot inside a folder name starts no extension, and in "take.2.AIFF" the last dot does.
    for (const Case& c : {Case{"C:\\Drums\\", "kick", ".wav"},
                          {"/home/me/.samples/", "kick", ""},
                          {"C:/Mixed\\", "take.2", ".AIFF"},
                          {"", "kick", ".wav"},
                          {"", "", ""}}) {
        const std::string path = c.directory + c.title + c.extension;
        EXPECT_EQ(fileDirectory(path), c.directory);
        EXPECT_EQ(fileTitle(path), c.title);
        EXPECT_EQ(fileExtension(path), c.extension);
        EXPECT_EQ(pathWithoutExtension(path), c.directory + c.title);
    }
}

TEST(TextHelpers, NumberNames) {
    // Numbers are padded to three digits but never cut, so index 999 gives "1000".
    for (const auto& [index, label] : {std::pair{0, "001 A"}, {9, "010 A"}, {127, "128 A"}, {999, "1000 A"}})
        EXPECT_EQ(formatNumberedName(index, "A"), label);
}

} // namespace
} // namespace velmora
