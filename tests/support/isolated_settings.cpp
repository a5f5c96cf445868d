#include "support/temporary_settings.h"

#include <gtest/gtest.h>
#include <optional>

namespace velmora::test {
namespace {

/// Gives each test settings of its own, and the code between tests too.
class SettingsIsolation : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override { settings.emplace(); }
    void OnTestStart(const testing::TestInfo&) override { settings.emplace(); }
    void OnTestProgramEnd(const testing::UnitTest&) override { settings.reset(); }

    std::optional<TemporarySettings> settings;
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SettingsIsolation);
    return true;
}();

} // namespace
} // namespace velmora::test
