#pragma once

#include "params/param_id.h"
#include "params/relaxed.h"

#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

/// The parameters that changed since they were last looked at. Any thread marks; one thread takes.
class ChangedParameters {
public:
    void mark(Param param) {
        const auto index = static_cast<unsigned>(indexOf(param));
        words[index / kWordBits].fetch_or(1u << index % kWordBits, std::memory_order_release);
    }

    /// Calls `visit(Param)` for each marked parameter, lowest first, and unmarks it.
    template <typename Visit>
    void takeEach(Visit visit) {
        for (int word = 0; word < kWordCount; ++word) {
            if (words[word].load(std::memory_order_relaxed) == 0)
                continue;
            for (auto bits = words[word].exchange(0, std::memory_order_acquire); bits != 0; bits &= bits - 1)
                visit(static_cast<Param>(word * kWordBits + std::countr_zero(bits)));
        }
    }

private:
    static constexpr int kWordBits = 32;
    static constexpr int kWordCount = (kParameterCount + kWordBits - 1) / kWordBits;
    std::array<std::atomic<std::uint32_t>, kWordCount> words{};
};

/// All that the core and the engine tell the editor. They never call a view: they leave word here, from whatever
/// thread, and the editor's idle serves it.
struct EditorFlags {
    ChangedParameters changedParameters;
    Request refreshAllControls;
    Request namesChanged;
    Request arpDisplayChanged;
    Request pitchBendMoved;

    Relaxed<float> pitchBendPosition = 0.5f; // 0..1
    Relaxed<int> currentArpStep = 0;
    Relaxed<int> editedParameter = -1; // between beginEdit and endEdit

    // Written by the step display and by step entry from the keyboard.
    Relaxed<int> arpSelectionStart = 0;
    Relaxed<int> arpSelectionEnd = 0;
};

} // namespace velmora
