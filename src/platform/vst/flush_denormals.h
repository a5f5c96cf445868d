#pragma once

#include <cstdint>

namespace velmora {

/// While it lives, the thread's arithmetic takes denormal numbers as zero, rounds to nearest and never traps.
/// Decaying filters would otherwise become very slow. The mode that the host had is put back afterwards.
class FlushDenormals {
public:
    FlushDenormals() : hostMode(readMode()) { writeMode(kAudioMode); }
    FlushDenormals(const FlushDenormals&) = delete;
    FlushDenormals& operator=(const FlushDenormals&) = delete;
    ~FlushDenormals() { writeMode(hostMode); }

private:
#if defined(__SSE2__)
    using Mode = std::uint32_t;
    static constexpr Mode kFlushToZero = 0x8000;
    static constexpr Mode kDenormalsAreZero = 0x40;
    static constexpr Mode kTrapsMasked = 0x1F80;
    static constexpr Mode kAudioMode = kFlushToZero | kDenormalsAreZero | kTrapsMasked;

    static Mode readMode() {
        return __builtin_ia32_stmxcsr();
    }
    static void writeMode(Mode mode) {
        __builtin_ia32_ldmxcsr(mode);
    }
#elif defined(__aarch64__)
    using Mode = std::uint64_t;
    static constexpr Mode kAudioMode = 1 << 24;

    static Mode readMode() {
        return __builtin_aarch64_get_fpcr64();
    }
    static void writeMode(Mode mode) {
        __builtin_aarch64_set_fpcr64(mode);
    }
#else
#error "Build for x86 with SSE2 arithmetic (-msse2 -mfpmath=sse) or for AArch64."
#endif

    Mode hostMode;
};

} // namespace velmora
