/*
 * Plays the host's side of the plugin interface and checks what the dispatcher answers or passes
 * on. Most calls go in as an opcode with an index, a value, a pointer and a float, the way a host
 * sends them. A mock editor shows which of them reach the editor and with what arguments. Edit
 * gestures run the other way, from the plugin out to the host's callbacks.
 */
#include "support/test_plugin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TestPlugin;
using testing::Return;

class MockEditor : public AEffEditor {
public:
    MOCK_METHOD(ERect, getRect, (), (override));
    MOCK_METHOD(bool, open, (void*), (override));
    MOCK_METHOD(void, close, (), (override));
    MOCK_METHOD(bool, isOpen, (), (const, override));
    MOCK_METHOD(void, idle, (), (override));
    MOCK_METHOD(bool, onKeyDown, (const VstKeyCode&), (override));
    MOCK_METHOD(bool, onWheel, (float), (override));
};

TEST(HostCalls, DescribeTheOutputsAndCapabilities) {
    TestPlugin synth;
    VstPinProperties pin;
    EXPECT_EQ(synth.dispatch(EffectOpcode::GetOutputProperties, 1, 0, &pin), 1);
    // Outputs are numbered 0 and 1. The label and flags checked below still come from output 1, so
    // a refused call must leave the host's structure alone.
    for (const int index : {-1, 2})
        EXPECT_EQ(synth.dispatch(EffectOpcode::GetOutputProperties, index, 0, &pin), 0);
    EXPECT_STREQ(pin.label, "Velmora-7NX 2");
    EXPECT_EQ(pin.flags, 3);

    EXPECT_EQ(synth->canDo("receiveVstMidiEvent"), 1);
    EXPECT_EQ(synth->canDo("ReceiveVstMidiEvent"), 0);
    EXPECT_EQ(synth.text(EffectOpcode::GetParameterName, 129), "Free Envelope Amount Control");
    EXPECT_EQ(synth.text(EffectOpcode::GetParameterLabel, 1), " ");
}

TEST(HostCalls, NullPointersAndWildIndicesDoNothing) {
    // The product name matters: a host that is not offered chunks gets an empty one, and comparing
    // two empty chunks would show nothing.
    TestPlugin synth("REAPER");
    const std::vector<std::byte> before = synth.getChunk();
    for (const int index : {-1, 800, 1 << 30}) {
        for (int opcode = 2; opcode < 80; ++opcode)
            synth.dispatch(static_cast<EffectOpcode>(opcode), index, index, nullptr, 48000);
        // These calls supply a text buffer, so here the index alone is wild.
        for (const auto opcode : {EffectOpcode::GetParameterName, EffectOpcode::GetParameterDisplay})
            synth.text(opcode, index);
        EXPECT_EQ(synth.text(EffectOpcode::GetProgramNameIndexed, index), "");
    }
    EXPECT_EQ(synth.getChunk(), before);
}

TEST(HostCalls, ReachTheEditor) {
    TestPlugin synth;
    const auto turnWheel = [&](const char(&code)[5]) {
        return synth.dispatch(EffectOpcode::VendorSpecific, fourCharacterCode("stCA"), fourCharacterCode(code), nullptr,
                              -2);
    };
    EXPECT_EQ(turnWheel("Whee"), 0);
    EXPECT_FALSE(synth.editorRect());

    // A strict mock fails on any call without an expectation, isOpen included. The expectations
    // are set first because the plugin takes ownership of the editor below.
    auto editor = std::make_unique<testing::StrictMock<MockEditor>>();
    EXPECT_CALL(*editor, getRect).WillOnce(Return(ERect{0, 0, 600, 1000}));
    // The address of synth merely serves as a recognisable window pointer.
    EXPECT_CALL(*editor, open(&synth)).WillOnce(Return(true));
    EXPECT_CALL(*editor, idle);
    EXPECT_CALL(*editor, onWheel(-2)).WillOnce(Return(true));
    EXPECT_CALL(*editor, onKeyDown(testing::FieldsAre('a', VirtualKey::Up, kVstModifierShift))).WillOnce(Return(true));
    EXPECT_CALL(*editor, close);
    synth->setEditor(std::move(editor));

    EXPECT_EQ(synth.editorRect().value().right, 1000);
    EXPECT_TRUE(synth.openEditor(&synth));
    synth.idleEditor();
    EXPECT_EQ(turnWheel("Whee"), 1);
    // An unknown code must not reach onWheel, which is expected just once.
    EXPECT_EQ(turnWheel("Nope"), 0);
    // The index carries the character, the value the virtual key and the float the modifiers;
    // together they must arrive as the key code expected above.
    EXPECT_EQ(synth.dispatch(EffectOpcode::EditorKeyDown, 'a', 12, nullptr, 1), 1);
    synth.closeEditor();
}

TEST(HostCalls, AnEditGestureIsKnownToHostAndEditor) {
    TestPlugin synth;
    testing::MockFunction<void(int)> began, ended;
    EXPECT_CALL(began, Call(61));
    EXPECT_CALL(ended, Call(61));
    synth.onBeginEdit = began.AsStdFunction();
    synth.onEndEdit = ended.AsStdFunction();

    // The edited parameter is 61 while the gesture lasts and -1 when there is none.
    synth->beginEdit(61);
    EXPECT_EQ(synth->editorFlags().editedParameter, 61);
    synth->endEdit(61);
    EXPECT_EQ(synth->editorFlags().editedParameter, -1);
}

} // namespace
} // namespace velmora
