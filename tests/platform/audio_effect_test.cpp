/*
 * Calls a plug-in through the C structure that a host sees and checks what the layer between that
 * structure and the virtual methods guarantees. The effect behind it is a mock, so a test can
 * throw from a callback, look at the floating-point state inside it, or prove that it was not
 * called.
 */
#include "platform/vst/audio_effect.h"

#include <cfenv>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace velmora {
namespace {

using testing::Throw;

class MockEffect : public AudioEffect {
public:
    // One channel each way, to match the single pointer in the fixture's channel array.
    MockEffect() : AudioEffect(nullptr, 4, 4) { descriptor.numInputs = descriptor.numOutputs = 1; }

    MOCK_METHOD(void, processReplacing, (float**, float**, int), (override));
    MOCK_METHOD(void, process, (float**, float**, int), (override));
    MOCK_METHOD(void, setSampleRate, (float), (override));
    MOCK_METHOD(void, resume, (), (override));
    MOCK_METHOD(void, suspend, (), (override));
    MOCK_METHOD(void, setParameter, (int, float), (override));
    MOCK_METHOD(float, getParameter, (int), (const, override));
    MOCK_METHOD(void, getParameterName, (int, char*), (const, override));
    MOCK_METHOD(void, getParameterDisplay, (int, char*), (const, override));
    MOCK_METHOD(void, getParameterLabel, (int, char*), (const, override));
    MOCK_METHOD(void, setProgram, (int), (override));
    MOCK_METHOD(int, getProgram, (), (const, override));
    MOCK_METHOD(void, setProgramName, (std::string_view), (override));
    MOCK_METHOD(void, getProgramName, (char*), (const, override));
    MOCK_METHOD(std::span<std::byte>, getChunk, (bool), (override));
    MOCK_METHOD(bool, setChunk, (std::span<const std::byte>, bool), (override));
};

class BinaryInterface : public testing::Test {
protected:
    // Strict, so a call without an expectation fails the test. Declared before the effect pointer,
    // which is taken from it.
    testing::StrictMock<MockEffect> mock;
    AEffect* effect = mock.getAeffect();
    float sample = 0;
    float* channels[1] = {&sample};
};

// The volatile makes the division happen at run time in the current floating-point mode. Half the
// smallest normal number is a denormal, which becomes 0 when denormals are flushed.
float halfOfSmallestNormal() {
    volatile float number = std::numeric_limits<float>::min();
    number = number / 2;
    return number;
}

TEST_F(BinaryInterface, NoExceptionReachesTheHost) {
    // The types differ on purpose: an int is no std::exception, so a handler for that class alone
    // would let it through.
    EXPECT_CALL(mock, getProgram).WillOnce(Throw(std::bad_alloc()));
    EXPECT_CALL(mock, setParameter).WillOnce(Throw(1));
    EXPECT_CALL(mock, getParameter).WillOnce(Throw(1));
    EXPECT_CALL(mock, process).WillOnce(Throw(1));

    EXPECT_EQ(effect->dispatcher(effect, EffectOpcode::GetProgram, 0, 0, nullptr, 0), 0);
    effect->setParameter(effect, 0, 0);
    EXPECT_EQ(effect->getParameter(effect, 0), 0);
    effect->process(effect, channels, channels, 1);
}

TEST_F(BinaryInterface, DenormalsAreFlushedOnlyWhileProcessing) {
    EXPECT_CALL(mock, processReplacing).WillOnce([&] { sample = halfOfSmallestNormal(); });
    // Starts from 1, so that the 0 expected below can only come from the callback.
    sample = 1;
    // Rounding upwards, 1 + 1e-20 gives the next float above 1; rounding to nearest, it gives 1.
    // The sum thus tells whether the call put the host's mode back.
    std::fesetround(FE_UPWARD);
    effect->processReplacing(effect, channels, channels, 1);
    volatile float tiny = 1e-20f;
    volatile float sum = 1 + tiny;
    std::fesetround(FE_TONEAREST);

    EXPECT_EQ(sample, 0);
    EXPECT_GT(halfOfSmallestNormal(), 0);
    EXPECT_GT(+sum, 1) << "the host's rounding mode is lost";
}

TEST_F(BinaryInterface, MissingBuffersAndEmptyBlocksAreNotProcessed) {
    // The array of channels is there, but the channel in it is null. No call is expected in this
    // test, so the strict mock reports any that gets through.
    float* missing[1] = {nullptr};
    effect->processReplacing(effect, nullptr, channels, 1);
    effect->processReplacing(effect, channels, missing, 1);
    effect->processReplacing(effect, channels, channels, -1);
    effect->processReplacing(nullptr, channels, channels, 1);
}

} // namespace
} // namespace velmora
