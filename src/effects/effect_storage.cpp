/*
 * Constructs effects of any type in one block of memory that is allocated once. A table built at
 * compile time pairs each type with the size of its class and a function that constructs it in
 * place; the largest size sets the allocation. `create` looks up the type and builds over whatever
 * the block held before, so a pointer it returned earlier must not be used after the next call.
 */
#include "effects/effect_storage.h"

#include "effects/amplifiers.h"
#include "effects/chorus.h"
#include "effects/compressor.h"
#include "effects/delays.h"
#include "effects/distortions.h"
#include "effects/equalizer.h"
#include "effects/filter_effects.h"
#include "effects/phasers.h"
#include "effects/reverb_effect.h"
#include "effects/stereo_effects.h"
#include "effects/tape_effects.h"
#include "effects/vocoder.h"

#include <new>
#include <type_traits>

namespace velmora {
namespace {

struct Registration {
    FxType type;
    std::size_t size;
    Effect* (*construct)(void* memory);
};

// `create` runs no destructor before it reuses the block, so a class with anything to release must
// not compile here. The alignment limit is what `new` guarantees for an array of bytes.
template <typename Class>
constexpr Registration registered(FxType type) {
    static_assert(std::is_trivially_destructible_v<Class> && alignof(Class) <= alignof(std::max_align_t));
    // With parentheses after `Class`, the constructor would first fill its delay lines with zeros.
    return {type, sizeof(Class), [](void* memory) -> Effect* { return new (memory) Class; }};
}

// A new effect type needs its entry here. The order is free, because entries are found by type,
// and a larger class raises the allocation by itself.
constexpr std::array kEffects{
    registered<MonoDelay>(FxType::MonoDelay),
    registered<StereoDelay>(FxType::StereoDelay),
    registered<CombPair>(FxType::Comb),
    registered<ReverbEffect>(FxType::Reverb),
    registered<Chorus>(FxType::Chorus),
    registered<ChorusDelay>(FxType::ChorusDelay),
    registered<Flanger>(FxType::Flanger),
    registered<Phaser>(FxType::Phaser),
    registered<WahDelay>(FxType::WahDelay),
    registered<Distort>(FxType::Distort),
    registered<LowFi>(FxType::LowFi),
    registered<AmpSim>(FxType::AmpSim),
    registered<Waveshaper>(FxType::Waveshaper),
    registered<Widener>(FxType::Widener),
    registered<AutoPan>(FxType::AutoPan),
    registered<Trelk>(FxType::Trelk),
    registered<Vocoder>(FxType::Vocoder),
    registered<FxFilter>(FxType::FxFilter),
    registered<Equalizer>(FxType::Equalizer),
    registered<Compressor>(FxType::Compressor),
    registered<Ensemble>(FxType::Ensemble),
    registered<Cabinet>(FxType::Cabinet),
    registered<MultiDistort>(FxType::MultiDistort),
    registered<AutoWah>(FxType::AutoWah),
    registered<TapeDelay>(FxType::TapeDelay),
    registered<TapeFlanger>(FxType::TapeFlanger),
    registered<AnaloguePhaser>(FxType::AnaloguePhaser),
    registered<TapeChorus>(FxType::TapeChorus),
    registered<ClipperDistortion>(FxType::ClipDistort),
};
static_assert(kEffects.size() == kFxTypeCount - 1, "every type but None needs a class");

constexpr std::size_t kLargestSize = std::ranges::max(kEffects, {}, &Registration::size).size;

/// The most that any constructor writes to: the four filters of an amplifier.
constexpr std::size_t kInitialisedSize = sizeof(Cabinet);

} // namespace

// The block is left uninitialised, so memory beyond the part filled below is not touched yet.
// `Cabinet` is itself in the table, so that part cannot exceed the block.
EffectStorage::EffectStorage() : memory(std::make_unique_for_overwrite<std::byte[]>(kLargestSize)) {
    // Paid for now, the page faults and the tables do not hold up the first program change.
    std::fill_n(memory.get(), kInitialisedSize, std::byte{});
    lookupTables();
}

// `FxType::None` has no entry, so the search ends in null and the block stays as it was.
Effect* EffectStorage::create(FxType type) {
    const auto entry = std::ranges::find(kEffects, type, &Registration::type);
    return entry == kEffects.end() ? nullptr : entry->construct(memory.get());
}

} // namespace velmora
