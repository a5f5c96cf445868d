/*
 * Checks that the faceplate refuses layouts whose captions collide or are missing. Collisions are
 * reported by finish(), once everything is placed, while knobs() rejects a table with a missing
 * caption at once. All tests start from one volume knob with its caption.
 */
#include "faceplate.h"

#include <gtest/gtest.h>

namespace velmora::skin {
namespace {

using namespace layout;

class FaceplateTest : public testing::Test {
protected:
    FaceplateTest() { face.control({Param::MainVolume, 100, 100, SkinImage::Knob}, {"VOLUME"}); }

    Faceplate face{SkinSize::Normal};
};

TEST_F(FaceplateTest, AcceptsCaptionsThatAreClear) {
    face.control({Param::MainPanning, 145, 100, SkinImage::Knob}, {"PAN"});
    EXPECT_NO_THROW(face.finish());
}

TEST_F(FaceplateTest, RefusesCaptionsThatTouch) {
    // The same position as in the test before; the longer caption alone makes the difference.
    face.control({Param::MainPanning, 145, 100, SkinImage::Knob}, {"A VERY LONG CAPTION"});
    EXPECT_THROW(face.finish(), std::runtime_error);
}

TEST_F(FaceplateTest, RefusesAKnobOfATableWithoutACaptionOfItsOwn) {
    const auto table = std::to_array<LayoutEntry>({{Param::FxMod1Amount, 300, 100, SkinImage::SmallCentredAmountKnob},
                                                   {Param::FxMod2Amount, 300, 140, SkinImage::SmallCentredAmountKnob}});
    EXPECT_NO_THROW(face.knobs(table, {{Param::FxMod1Amount, "AMOUNT 1"}, {Param::FxMod2Amount, "AMOUNT 2"}}));
    // An empty caption is refused just like one that is absent from the list.
    EXPECT_THROW(face.knobs(table, {{Param::FxMod1Amount, "AMOUNT"}, {Param::FxMod2Amount, ""}}), std::runtime_error);
    EXPECT_THROW(face.knobs(table, {{Param::FxMod1Amount, "AMOUNT"}}), std::runtime_error);
}

TEST_F(FaceplateTest, RefusesAPanelWhoseControlCoversACaptionOfTheScreen) {
    Faceplate panel = face.forPanel({100, 135, 200, 200});
    // The panel's origin is (100, 135) on the screen, so this control lands just below the volume
    // knob, on its caption.
    panel.display({Param::PlayMode, 0, 0, 44});
    EXPECT_THROW(panel.finish(), std::runtime_error);
}

} // namespace
} // namespace velmora::skin
