/*
 * Runs the fuzz targets as ordinary tests over whole seeds, shortened seeds and stored fixtures,
 * where a broken promise shows as an exception from `read`.
 */
#include "fuzz/targets.h"
#include "platform/os/files.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace velmora::fuzz {
namespace {

class FuzzTarget : public testing::TestWithParam<Target> {};

TEST_P(FuzzTarget, TakesItsSeedsAndSurvivesThemCutShort) {
    for (const std::string& seed : GetParam().seeds()) {
        EXPECT_TRUE(GetParam().read(seed)) << seed.substr(0, 40);
        // The step grows with the size, so short cuts are tried densely and long files stay quick:
        // 0, 1, 2, 3, 4, 6, 8, 11, 14, 18.
        for (std::size_t size = 0; size < seed.size(); size += 1 + size / 4)
            GetParam().read(seed.substr(0, size));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzTarget, testing::ValuesIn(targets().begin(), targets().end()),
                         [](const auto& test) { return std::string(test.param.name); });

/// A fixture is named for its target and for what is wrong with it: wav-huge-data-size.
TEST(FuzzFixtures, DoNoHarm) {
    for (const auto& fixture : std::filesystem::directory_iterator(VELMORA_FUZZ_FIXTURES)) {
        const std::string name = fixture.path().filename();
        // `wav-huge-data-size` gives `wav`, so a target's name can't contain a dash itself.
        const auto target = std::ranges::find(targets(), name.substr(0, name.find('-')), &Target::name);
        ASSERT_NE(target, targets().end()) << name;
        EXPECT_NO_THROW(target->read(readFile(fixture.path(), 1 << 20).value())) << name;
    }
}

} // namespace
} // namespace velmora::fuzz
