/*
 * An equalizer whose two channels have filter banks of their own, as these keep state, but share
 * one set of gains.
 */
#pragma once

#include "effects/band_pass_bank.h"
#include "effects/effect.h"

namespace velmora {

/// The sum of five fixed band-passes, each with a gain.
class Equalizer final : public Effect {
public:
    void setSampleRate(float rate) override;
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext&) override {
        return {mixBands(left, in.left), mixBands(right, in.right)};
    }

private:
    using Bank = BandPassBank<5>;
    // In Hz. The order is that of the knobs a to e, which fill `gains` by position.
    static constexpr Bank::Bands kCentres{60, 200, 600, 2000, 8000};

    float mixBands(Bank& bank, float in) const;

    Bank::Bands gains{};
    Bank left;
    Bank right;
};

} // namespace velmora
