#pragma once

#include "params/param_values.h"

namespace velmora {

/// The settings that cannot change under a sounding note: after any change of them the play state is reset.
struct Modes {
    static Modes decode(const ParamValues& params, bool arpKeyEntryOn) {
        // A snapshot holds these with the pattern.
        Modes modes{
            .watched = {params.getDisplayParameter(Param::Oversampling), params.getDisplayParameter(Param::PlayMode),
                        params.getDisplayParameter(Param::PortMode), params.getDisplayParameter(Param::ArpMode)},
            .oversampling = params.displayChoice(Param::Oversampling),
            .playMode = params.displayChoice<PlayMode>(Param::PlayMode),
            .portMode = params.displayChoice<PortMode>(Param::PortMode),
            .arpMode = params.displayChoice<ArpMode>(Param::ArpMode)};
        if (params.snapshotMode == SnapshotMode::Frozen)
            modes.playMode = PlayMode::Arp;
        else if (arpKeyEntryOn)
            modes.playMode = PlayMode::Poly;
        return modes;
    }

    /// 1 to 32, and at most 8 at the high rates.
    int oversamplingFactor(float sampleRate) const {
        constexpr float kHighRate = 50000;
        const int factor = 1 << oversampling;
        return sampleRate > kHighRate && factor > 8 ? 8 : factor;
    }

    bool operator==(const Modes&) const = default;

    std::array<float, 4> watched{}; // the values as they were read
    int oversampling = 0;
    PlayMode playMode = PlayMode::Poly;
    PortMode portMode = PortMode::Off;
    ArpMode arpMode = ArpMode::Up;
};

} // namespace velmora
