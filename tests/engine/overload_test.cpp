/*
 * Drives the engine with extreme and random settings, tunings, sample rates, inputs and MIDI, and
 * checks that its output stays finite and that it recovers. Each sample rate gets one rig for a
 * hundred rounds of scrambling, sending and rendering, so damage can build up from round to round.
 * The rig then goes back to plain settings and must sound a full set of held keys.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

/// Mostly the ends of the range, where things break.
float extremeValue(Random& random) {
    const int kind = random.next() % 4;
    return kind < 2 ? static_cast<float>(kind) : random.randomUnit();
}

void scramble(EngineRig& rig, Random& random) {
    for (int index = 0; index < kParameterCount; ++index)
        rig.set(static_cast<Param>(index), extremeValue(random));
    // Few random values name a source or a destination, so those are chosen. Slots pile up on one destination.
    const auto crowded = static_cast<ModDest>(random.next() % kModDestCount);
    for (int slot = 0; slot < kModSlotCount; ++slot) {
        const auto dest = random.next() % 2 ? crowded : static_cast<ModDest>(random.next() % kModDestCount);
        rig.route(static_cast<ModSource>(random.next() % 42), dest, toBipolar(extremeValue(random)), slot);
        rig.choose(modSlotParams(slot).modSource, random.next() % 42);
        // The first loop has drawn values for the bypass knobs too, so they are cleared last to
        // keep the slots in play.
        rig.set(Param::ModBypass + slot, 0);
    }
    rig.choose(Param::PlayMode, random.next() % 10);
    rig.choose(Param::ArpMode, random.next() % 11);
    rig.choose(Param::Oversampling, random.next() % 3);
}

void sendRandomMidi(EngineRig& rig, Random& random) {
    // Repeated entries are weights: three in nine messages are note-ons and two are note-offs, so
    // notes tend to pile up.
    constexpr int kStatuses[] = {0x90, 0x90, 0x90, 0x80, 0x80, 0xA0, 0xB0, 0xD0, 0xE0};
    constexpr int kData[] = {0, 1, 2, 60, 61, 64, 127};
    for (int event = 0; event < 30; ++event)
        rig.send(kStatuses[random.next() % 9], kData[random.next() % 7], random.next() % 128, random.next() % 2000);
}

TEST(Overload, AnyValuesGiveFiniteOutputAndLeaveNoVoiceBroken) {
    const ProgramValues plainSine = EngineRig().params.all();
    Random random(7);
    for (const float rate : {std::numeric_limits<float>::max(), 500.0f, 8000.0f, 44100.0f, 384000.0f}) {
        EngineRig rig;
        rig.engine->setSampleRate(rate);
        rig.sample = {32767, -32768, 5};
        TuningTable tuning = equalTemperament();
        tuning[0] = -3e38f;
        tuning[127] = 3e38f;
        rig.engine->setTuning(tuning);
        for (int round = 0; round < 100; ++round) {
            scramble(rig, random);
            // Odd rounds skip this, so their new settings reach an engine that is already running.
            if (round % 2 == 0)
                rig.start();
            rig.input = std::array{0.0f, NAN, 3e38f, -1.0f}[random.next() % 4];
            rig.song->tempo = std::array{0.0, 120.0, 1e9}[random.next() % 3];
            sendRandomMidi(rig, random);
            const Audio audio = rig.render(3000);
            ASSERT_TRUE(std::isfinite(peakOf(audio.left) + peakOf(audio.right))) << rate << " Hz, round " << round;
        }

        rig.params.storeAll(plainSine);
        rig.engine->setSampleRate(kRate);
        rig.flags.programApplyPending = true;
        rig.control(64, 0);
        rig.control(7, 127);
        // The wheel's 14-bit value is 64 * 128 + 0 = 8192, its centre; any other would shift the
        // keys heard below.
        rig.send(0xE0, 0, 64);
        rig.render(ms(2000));
        Keys keys;
        // Keys 90 to 120 in steps of two make sixteen, one for each voice, so a single stuck voice
        // shows as a missing key.
        for (int key = 90; key < 122; key += 2)
            keys.push_back(key);
        rig.pressAll(keys);
        EXPECT_EQ(rig.soundingKeys(), keys) << rate;
    }
}

} // namespace
} // namespace velmora::test
