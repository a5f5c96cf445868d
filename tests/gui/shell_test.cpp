#include "platform/os/files.h"
#include "platform/os/shell.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// The opener here stays until the test lets it go, so a call that waited for it would never find its arguments.
TEST(Shell, HandsOverOneArgumentWithoutWaitingOrLeavingAChild) {
    const test::TemporaryFolder folder;
    replaceFile(folder / "xdg-open", R"(#!/bin/sh
cd "${0%/*}"
for try in $(seq 1000); do
    if [ -e go ]; then printf '[%s]' "$@" > draft; exec mv draft arguments; fi
    sleep 0.01
done)");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", (folder.path() + ':' + searchPath).c_str(), 1);
    openWithShell("-my $(manual); v2.pdf");
    setenv("PATH", searchPath.c_str(), 1);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);

    replaceFile(folder / "go", "");
    for (int tries = 0; tries < 1000 && !isReadableFile(folder / "arguments"); ++tries)
        usleep(10'000);
    EXPECT_EQ(readFile(folder / "arguments", 100), "[./-my $(manual); v2.pdf]");
}

} // namespace
} // namespace velmora
