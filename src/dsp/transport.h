#pragma once

namespace velmora {

/// The host's song position and tempo at the start of the current block.
struct Transport {
    double ppqPos = 0; // in quarter notes
    double tempo = 120;
    bool ppqPosValid = false;
    bool tempoValid = false;
    bool playing = false;
    bool changed = false; // started, stopped or moved since the last block
};

} // namespace velmora
