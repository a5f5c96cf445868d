/*
 * Checks the editor over its life and its dealings with the host: opening, closing and deletion at
 * awkward moments, balanced edit gestures, the preview note, and drawing only when something has
 * changed. Changes from other threads reach the controls at the next idle, which the tests trigger
 * with pass. Tour finally visits the menus, dialogs and panels and checks at each stop that the
 * screen is up to date.
 */
#include "editor/layout/pitch_section.h"
#include "editor_test.h"
#include "params/names.h"
#include "support/screenshot.h"

#include <thread>

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(EditorTest, OpensAfreshAndSurvivesCallsInAnyOrder) {
    // The clicks below change the mod slot, the panel and the screen. After a new open the number
    // of controls must be the same, and the mod amount knob must be in place with tag 161.
    const std::size_t count = controls().size();
    click(left(kModSlotButtons[4]));
    click(left(kToArpButton));
    click(at(kAboutButton));
    open();
    EXPECT_EQ(controls().size(), count);
    EXPECT_EQ(controlAt(left(kModAmountKnob)).getTag(), 161);

    plugin.closeEditor();
    // Closing twice is allowed, and so are host changes, the wheel and keys while there is no
    // window. The value set meanwhile shows up at the next opening.
    plugin.closeEditor();
    hostSets(Param::FilterFrequency, 0.123f);
    editor().onWheel(1);
    EXPECT_FALSE(editor().onKeyDown({.virt = VirtualKey::Down}));
    EXPECT_FALSE(editor().isOpen());
    open();
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), 0.123f);
}

TEST(EditorLifetime, DeletingThePlugInEndsTheGestureOfItsOpenEditor) {
    for (const CPoint control : {CPoint{551, 74}, CPoint{825, 313}}) { // a knob and a menu
        std::vector<int> gestures;
        {
            // Built without TestEditor, so that the end of the block deletes the plug-in while its
            // editor is still open.
            host::PluginInstance host([](HostCallback callback) {
                auto* plugin = new APlugin(callback);
                plugin->setEditor(std::make_unique<uEditor>(*plugin));
                return plugin->getAeffect();
            });
            host.onBeginEdit = [&](int index) { gestures.push_back(index); };
            host.onEndEdit = [&](int index) { gestures.push_back(-index); };
            auto& editor = static_cast<uEditor&>(*static_cast<AudioEffect*>(host.effect().object)->getEditor());
            editor.open(nullptr);
            // The button is never released. The gesture begun here can therefore be ended only by
            // the deletion, and exactly two entries must be recorded, an index and its negation.
            editor.getFrame()->mouseDown(control, kLeftButton);
        }
        ASSERT_EQ(gestures.size(), 2u);
        EXPECT_EQ(gestures[0], -gestures[1]);
    }
}

TEST_F(EditorTest, TheHostMayIdleAndCloseFromWithinAnEdit) {
    // Runs inside the frame's own mouseDown, so the frame has to last until that call has returned
    // although the editor is already closed.
    plugin.onAutomate = [this](int, float) {
        plugin.idleEditor();
        plugin.closeEditor();
    };
    CFrame& closing = frame();
    closing.mouseDown(at(oscSwitchLayout[0]), kLeftButton);
    EXPECT_FALSE(editor().isOpen());
    open();
}

TEST_F(EditorTest, OnlyEditsOfParametersAreGesturesForTheHost) {
    std::vector<int> begun;
    plugin.onBeginEdit = [&](int index) { begun.push_back(index); };
    click(left(kToArpButton));
    pick(right(kFileMenu), {"Copy Preset"});
    user().drag(cutoffKnob(), {0, 10});
    // The panel button and the file menu edit no parameter. Only the drag of the cutoff knob,
    // parameter 61, begins a gesture.
    EXPECT_THAT(begun, ElementsAre(61));
}

TEST_F(EditorTest, ThePreviewSoundsUntilItsButtonIsReleasedOrTheEditorCloses) {
    // The first 48000 frames are thrown away, so that a note just released has time to fade. Only
    // the 4800 after them decide.
    const auto sounds = [this] {
        plugin.render(48000);
        return std::ranges::max(plugin.render(4800).left) > 0.001f;
    };
    plugin->initPreset();
    plugin.settle();
    frame().mouseDown(at(kPreviewButton), kLeftButton);
    EXPECT_TRUE(sounds());
    frame().mouseUp(at(kPreviewButton), kLeftButton);
    EXPECT_FALSE(sounds());
    frame().mouseDown(at(kPreviewButton), kLeftButton);
    EXPECT_TRUE(sounds());
    // Closes with the button still held, so nothing but the closing can stop the note.
    plugin.closeEditor();
    EXPECT_FALSE(sounds());
}

TEST_F(EditorTest, IdleDrawsOnlyWhatHasChanged) {
    // Hovering and one pass first, so that the effects of the mouse are drawn before the record is
    // cleared. The next pass then has nothing to do.
    user().hover(left(kToArpButton));
    pass();
    window().presented.clear();
    pass();
    EXPECT_THAT(window().presented, IsEmpty());

    hostSets(Param::FilterFrequency, 0.123f);
    // One changed value redraws two places: its knob and the button that marks the preset as
    // edited.
    EXPECT_THAT(window().presented, testing::UnorderedElementsAre(controlAt(cutoffKnob()).frameRect(),
                                                                  controlAt(right(kEditedPresetButton)).frameRect()));
}

TEST_F(EditorTest, OtherThreadsLeaveTheirChangesToIdle) {
    const float before = controlAt(cutoffKnob()).getValue();
    std::thread([this] {
        plugin.set(Param::FilterFrequency, 0.123f);
        // A pitch bend with both data bytes 0 is the lowest position. The slider must stay at 18.5
        // until the pass and then go to 0.
        plugin.sendMidi(0xE0, 0, 0);
        plugin.render(256);
    }).join();
    // The thread has been joined, so the values have arrived, yet no control may move before this
    // thread's next pass.
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), before);
    EXPECT_EQ(controlAt(at(kPitchBendSlider)).getValue(), 18.5f);
    pass();
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), 0.123f);
    EXPECT_EQ(controlAt(at(kPitchBendSlider)).getValue(), 0);
}

TEST_F(EditorTest, TheLastChangeFromTheAudioThreadIsNeverLost) {
    std::atomic<bool> done = false;
    std::thread audio([&] {
        for (int program = 1; program <= 40; ++program) {
            plugin.sendMidi(0xC0, program);
            plugin.render(512);
        }
        done = true;
    });
    while (!done)
        pass();
    audio.join();
    // The loop may end just after a pass that came too early for the last program, so one more has
    // to fetch it. Programs count from 0, hence "041 " for 40.
    pass();
    EXPECT_THAT(labelAt(right(kProgramMenu)), testing::StartsWith("041 "));
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), plugin.get(Param::FilterFrequency));
}

TEST(EditorPacing, AnEagerHostHasEverySecondQuietIdleSkipped) {
    for (const auto& [product, isPaced] : {std::pair{"Tracktion", true}, {"", true}, {"Tracktion 4", false}}) {
        TestEditor test(SkinSize::Normal, product);
        // Spoils one pixel and tells whether a pass after the given time draws it.
        const auto isServed = [&test](std::uint32_t after) {
            test.window().presented.clear();
            test.frame().invalidRect({0, 0, 1, 1});
            test.pass(after);
            return !test.window().presented.empty();
        };
        EXPECT_TRUE(isServed(40));
        // A paced host has this early idle skipped, but the next one, just as early, is served. A
        // parameter change makes the last one count although it comes sooner still.
        EXPECT_EQ(isServed(10), !isPaced) << product;
        EXPECT_TRUE(isServed(10));
        test.plugin.set(Param::MainVolume, 0.123f);
        EXPECT_TRUE(isServed(5));
    }
}

/// Goes everywhere. With VELMORA_SCREENSHOTS set, it leaves a picture of each stop.
class Tour : public BothSizes {
protected:
    // Settles the screen before checking it, so that only places nobody marked for redrawing can
    // fail.
    void stop(const std::string& name) {
        pass();
        EXPECT_TRUE(repaintsCompletely(frame())) << name;
        screenshot(frame(), name);
    }
    // Follows the titles to an open menu or dialog, stops there and cancels it, so that nothing is
    // chosen and the next stop starts without a modal view.
    void lookInto(const std::string& name, CPoint control, std::initializer_list<std::string_view> titles = {},
                  Buttons buttons = kLeftButton) {
        pick(control, titles, buttons);
        EXPECT_TRUE(frame().getModalView()) << name;
        stop(name);
        frame().cancelInteraction();
    }
};

TEST_P(Tour, LeavesNothingStaleOnScreen) {
    stop("main");
    lookInto("menu-waves", at(kOscWaveMenus[2]), {"Waves 33-64"});
    lookInto("menu-sources", left(kModSlotSourceMenu));
    lookInto("menu-destinations", left(kModSlotDestMenu), {"Free Env/LFO >>"});
    lookInto("menu-fx-destinations", at(kFxModDestMenus[1]));
    lookInto("menu-programs", right(kProgramMenu), {"Preset 1-32"});
    lookInto("menu-file", right(kFileMenu));
    lookInto("menu-parameter", cutoffKnob(), {}, kRightButton);
    lookInto("dialog-value", cutoffKnob(), {"Set Value"}, kRightButton);
    lookInto("dialog-save", right(kFileMenu), {"Save Preset"});
    // With program A at 0, the button answers with a message.
    hostChooses(Param::CrossProgramA, 0);
    lookInto("dialog-message", right(kGeneratedPresetButton));

    for (int type = 0; type < kFxTypeCount; ++type) {
        pick(fx(kFxTypeMenu), {FxTypeLongNames[type]});
        stop("fx-" + std::to_string(type));
    }

    click(right(kManagerButton));
    click(at(LayoutBox{EditorTag::NoParameter, 400, 200, 1, 1}));
    stop("manager");
    // A fresh start puts the manager away before the last panels are visited.
    open();
    click(left(kToArpButton));
    click(right(kToAdvancedButton));
    hostChooses(Param::FilterType, FilterType::Formant2);
    stop("arp-and-advanced");

    // The text switches are on the about screen. The second round goes back to the plain text, so
    // both directions are seen.
    for (const auto& [name, look] : {std::pair{"white", kWhiteTextSwitch}, {"plain", kNormalTextSwitch}}) {
        click(at(kAboutButton));
        stop(std::string("about-before-") + name);
        click(at(look));
        click(background());
        stop(std::string(name) + "-text");
    }
}

INSTANTIATE_TEST_SUITE_P(Editor, Tour, kBothSizes, sizeName);

} // namespace
} // namespace velmora::test
