/*
 * Couples three effects to a tape line that each one owns, so that a change of delay bends the
 * pitch. Setting the sample rate empties the tape and stops it, and it needs a new time before it
 * sounds again.
 */
#pragma once

#include "effects/chorus.h"
#include "effects/tape_delay_line.h"

namespace velmora {

/// Enough for 50 ms and the widest offset at any usual rate.
inline constexpr float kMaxTapeSweepFrames = 20480;

class TapeDelay final : public Effect {
public:
    void setSampleRate(float rate) override { tape.setSampleRate(rate); }
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override { wobble.restart(); }

private:
    Stereo timeKnobs{};
    Stereo offsets{};
    Wobble wobble;
    TapeDelayLine tape;
};

class TapeFlanger final : public FlangerBase {
public:
    void setSampleRate(float rate) override { tape.setSampleRate(rate); }
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    // Longer times are cut to this limit, which bounds the marks in use but not the size of the
    // object.
    TapeDelayLine tape{kMaxTapeSweepFrames};
};

class TapeChorus final : public ChorusBase {
public:
    void setSampleRate(float rate) override { tape.setSampleRate(rate); }
    Stereo process(Stereo in, const FxContext& context) override;

private:
    // Nothing here sets a feedback, so a sound passes the tape only once.
    TapeDelayLine tape{kMaxTapeSweepFrames};
};

} // namespace velmora
