#pragma once

#include "support/edit_log.h"
#include "support/screenshot.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace velmora::test {

/// An empty frame of the editor's size; the parameter is its scale.
struct ScaledFrame : testing::TestWithParam<float> {
    int scaled(int length) const { return static_cast<int>(static_cast<float>(length) * GetParam()); }

    void SetUp() override { frame.setBackground(&background); }

    CBitmap background{scaled(1000), scaled(600), {44, 42, 48}};
    EditLog log;
    CFrame frame{background.bounds(), nullptr, &log, GetParam()};
    User user{frame};
};

} // namespace velmora::test
