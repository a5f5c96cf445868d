/*
 * Feeds arbitrary bytes to the program's readers and checks what they promise about the result. A
 * target returns false for refused input; preset, ecs and arp also print what was accepted and
 * read it back. A broken promise goes through `require`, whose exception ends the fuzzer's run or
 * fails the replaying test. `kTargets` ties the readers to names and seeds for both drivers.
 */
#include "fuzz/targets.h"

#include "core/bank_chunk.h"
#include "core/files/arp_file.h"
#include "core/files/ecs_file.h"
#include "core/files/program_file.h"
#include "core/files/sample_file.h"
#include "core/files/tuning_file.h"
#include "core/sample_name.h"
#include "core/settings.h"
#include "fuzz/seeds.h"
#include "params/value_text.h"
#include "support/temporary_settings.h"

#include <cmath>
#include <memory>
#include <sstream>

namespace velmora::fuzz {
namespace {

void require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(promise);
}

// Exactly one of content and problem must be there: both or neither breaks the promise.
template <typename Content>
bool isTaken(const ReadResult<Content>& result) {
    require(result.content.has_value() == result.problem.empty(), "a file is either taken or refused with a reason");
    return result.content.has_value();
}

// NaN fails too, since both comparisons with it are false.
void requireUnitValues(std::span<const float> values) {
    for (const float value : values)
        require(value >= 0 && value <= 1, "values lie in 0..1");
}

void requireControllerTargets(const CcMap& targets) {
    for (const Param target : targets)
        require(isParameterIndex(indexOf(target)), "controllers drive parameters that exist");
}

/// Spells out all that the host and the editor show of a program.
void show(const ProgramValues& values) {
    requireUnitValues(values);
    ParamValues params;
    params.storeAll(values);
    for (int index = 0; index < kParameterCount; ++index) {
        // The text itself is dropped; the calls are there to run the code behind it.
        parameterName(index, params);
        parameterText(index, params);
    }
    SampleName::storedIn(params).displayText();
}

// The reader is a template argument, so that an instance is a plain function whose address fits
// `Target::read`.
template <ReadResult<SampleBuffer> (*Read)(std::streambuf&)>
bool sample(std::string_view input) {
    std::stringbuf file{std::string(input)};
    const auto result = Read(file);
    if (!isTaken(result))
        return false;
    // Keeps a header from claiming more than the file holds: 100 bytes may not yield 101 frames.
    require(result.content->frames.size() <= input.size(), "a sample has no more frames than its file has bytes");
    require(result.content->sampleFileRate >= 5000 && result.content->sampleFileRate <= 190000, "its rate is usable");
    return true;
}

bool tuning(std::string_view input) {
    const auto table = readTuning(input);
    for (const float pitch : table.value_or(TuningTable{}))
        require(std::isfinite(pitch), "pitches are finite");
    return table.has_value();
}

/// Only chunks of the full size reach the reader, so the input is repeated to fill one.
bool chunk(std::string_view input) {
    if (input.empty())
        return false;
    std::string bytes(input);
    // Doubling an empty string would never end, hence the early return. Three bytes grow to 6, 12,
    // 24 and so on, and `first` drops what lies beyond the chunk.
    while (bytes.size() < kBankChunkSize)
        bytes += bytes;
    // Built on the first input and reused for later ones.
    static const auto bank = std::make_unique<ProgramBank>();
    readBankChunk(std::as_bytes(std::span(bytes)).first<kBankChunkSize>(), *bank);
    show(bank->source(0));
    return true;
}

bool bank(std::string_view input) {
    const auto result = readBankFile(input);
    if (!isTaken(result))
        return false;
    require(result.content->size() == kProgramCount, "a bank is complete");
    for (const Program& program : *result.content)
        requireUnitValues(program.values);
    return true;
}

bool preset(std::string_view input) {
    const auto result = readPresetFile(input);
    if (!isTaken(result))
        return false;
    show(result.content->values);
    const auto again = readPresetFile(printPresetFile(*result.content)).content;
    // `again` is tested first because a refused copy has no values to compare.
    require(again && again->values == result.content->values && again->name == result.content->name.view(),
            "a preset comes back as it was saved");
    return true;
}

bool ecs(std::string_view input) {
    const auto result = readEcsFile(input);
    if (!isTaken(result))
        return false;
    requireControllerTargets(*result.content);
    // Both sides are optionals, so a refusal of the printed map fails here as well.
    require(readEcsFile(printEcsFile(*result.content)).content == result.content, "a map comes back as it was saved");
    return true;
}

bool arp(std::string_view input) {
    const auto result = readArpFile(input);
    if (!isTaken(result))
        return false;
    requireUnitValues(*result.content);
    require(readArpFile(printArpFile(*result.content)).content == result.content,
            "a pattern comes back as it was saved");
    return true;
}

bool settings(std::string_view input) {
    const test::TemporarySettings fresh;
    test::TemporarySettings::write(input);

    Settings read;
    const int channel = read.readMidiChannel();
    const CcMap targets = ControllerMap().all();
    require(read.a4Reference() >= 10 && read.a4Reference() <= 10000, "A4 is in range");
    require(channel >= 0 && channel <= 16, "the channel is in range");
    requireControllerTargets(targets);

    // 415 lies within the range checked above, so it must come back unchanged, and through a
    // second object rather than the one that set it.
    read.setA4Reference(415);
    Settings again;
    require(again.a4Reference() == 415, "a setting is kept");
    require(again.readMidiChannel() == channel && ControllerMap().all() == targets &&
                again.folder(Folder::Sample) == read.folder(Folder::Sample),
            "writing one setting leaves the others");
    return true;
}

// The name is also the command-line option and the prefix of fixture files, so renaming a target
// means renaming its fixtures.
constexpr Target kTargets[] = {
    {"wav", sample<loadWavSample>, wavSeeds},
    {"aiff", sample<loadAiffSample>, aiffSeeds},
    {"tuning", tuning, tuningSeeds},
    {"chunk", chunk, chunkSeeds},
    {"bank", bank, bankSeeds},
    {"preset", preset, presetSeeds},
    {"ecs", ecs, ecsSeeds},
    {"arp", arp, arpSeeds},
    {"settings", settings, settingsSeeds},
};

} // namespace

// The table is static, so the fuzzer may keep a pointer to an entry for the whole run.
std::span<const Target> targets() {
    return kTargets;
}

} // namespace velmora::fuzz
