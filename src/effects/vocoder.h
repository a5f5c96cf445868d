#pragma once

#include "effects/band_pass_bank.h"
#include "effects/effect.h"
#include "effects/tone_filter.h"

namespace velmora {

/// A mono vocoder of 32 bands between the slot's left input and the sample or the host's audio input.
class Vocoder final : public Effect {
public:
    /// The speed factor of the sample player for "In Pitch": an octave down to an octave up, in cents.
    static float samplePitch(const FxKnobs& knobs) { return std::exp2(std::trunc(knobs.h * 2400.9f - 1200) / 1200); }

    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    static constexpr std::size_t kBandCount = 32;
    using Bank = BandPassBank<kBandCount>;

    struct Layout {
        float bandwidth = 0; // as a share of a band's centre frequency
        float shift = 0;     // a factor for all centre frequencies
        float sampleRate = 0;

        bool operator==(const Layout&) const = default;
    };

    /// A bank that is designed again only when its layout changes.
    struct Filters {
        void setLayout(const Layout& next);

        Layout layout;
        Bank bank;
    };

    float vocode(float modulator, float carrier);

    float directShare = 0;
    float boost = 1;
    float inputGain = 1;
    bool lowPassOn = false;
    FxToneFilter tone;
    Filters analysis;
    Filters synthesis;
    Bank::Bands envelopes{};
};

} // namespace velmora
