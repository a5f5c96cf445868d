/*
 * Common ground for the editor tests: a GoogleTest fixture on top of TestEditor, with short names
 * for places on the panels and access to the recorded automation. BothSizes adds the skin as a
 * test parameter; a suite built on it is instantiated with kBothSizes and sizeName.
 */
#pragma once

#include "editor/layout/about_screen.h"
#include "editor/layout/advanced_panel.h"
#include "editor/layout/arp_panel.h"
#include "editor/layout/filter_section.h"
#include "editor/layout/fx_panel.h"
#include "editor/layout/mod_panel.h"
#include "editor/layout/oscillator_section.h"
#include "editor/layout/preset_panel.h"
#include "support/test_editor.h"

#include <gmock/gmock.h>

namespace velmora::test {

using namespace layout;
using Automation = TestPlugin::Automation;

class EditorTest : public testing::Test, public TestEditor {
protected:
    using TestEditor::TestEditor;

    // The middle of a place on one of the three panels.
    CPoint left(const auto& place) const { return at(place, kLowerLeftPanel); }
    CPoint right(const auto& place) const { return at(place, kLowerRightPanel); }
    CPoint fx(const auto& place) const { return at(place, kFxPanel); }

    CPoint cutoffKnob() const { return at(filterKnobLayout[1]); }
    // A tiny box without a parameter near the top left corner, for clicks and hovers that are
    // meant for no control.
    CPoint background() const { return at(LayoutBox{EditorTag::NoParameter, 2, 2, 1, 1}); }

    int choice(Param param) const { return plugin->params().choice(param); }
    // Empties the record too, so the next check sees only later edits.
    std::vector<Automation> takeAutomation() { return std::exchange(plugin.automation, {}); }
};

/// Runs a test on each of the two skins.
class BothSizes : public EditorTest, public testing::WithParamInterface<SkinSize> {
protected:
    // GetParam is static, so it may be called before the WithParamInterface base is built.
    BothSizes() : EditorTest(GetParam()) {}
};

inline const auto kBothSizes = testing::Values(SkinSize::Normal, SkinSize::Big);

inline std::string sizeName(const testing::TestParamInfo<SkinSize>& info) {
    return info.param == SkinSize::Big ? "Big" : "Normal";
}

} // namespace velmora::test
