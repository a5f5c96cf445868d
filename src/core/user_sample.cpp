/*
 * Brings the named sample from its file to the audio thread through `handOver`. Either
 * `offerNamedSample()` reads it ahead and `takeOffer()` picks it up if the program still names it,
 * or `loadVocoderSample()` reads it on the spot. Failures yield an empty sample and at most one
 * message until `allowNextMessage()`.
 */
#include "core/user_sample.h"

#include "platform/os/files.h"

#include <fstream>
#include <new>

namespace velmora {
namespace {

bool usesVocoder(const ParamValues& params) {
    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        if (params.choice<FxType>(Param::FxType + slot) == FxType::Vocoder)
            return true;
    }
    return false;
}

} // namespace

void UserSample::offerNamedSample() {
    const SampleName name = SampleName::storedIn(params);
    // An empty buffer is offered as well, under the current name, so that it can take the place of
    // an earlier sample.
    handOver.offer({name, usesVocoder(params) && !name.empty() ? read(name) : SampleBuffer{}});
}

bool UserSample::isOutOfDate() const {
    const NamedSample* held = handOver.current();
    return usesVocoder(params) && (!held || held->name != SampleName::storedIn(params));
}

std::optional<SampleView> UserSample::takeOffer() {
    // Another program may have been selected while the file was being read.
    const auto isStillNamed = [this](const NamedSample& sample) { return sample.name == SampleName::storedIn(params); };
    const NamedSample* sample = handOver.takeOffer(isStillNamed);
    return sample ? std::optional(sample->view()) : std::nullopt;
}

SampleView UserSample::loadVocoderSample() try {
    // Letting go comes first so that `collect()` below can free the old sample before the new one
    // is read.
    handOver.letGo();
    const SampleName name = SampleName::storedIn(params);
    if (name.empty())
        return {};
    handOver.collect(); // or samples would pile up under a host that calls us on no other thread
    // A failed read is held too, as an empty sample under its name, so `isOutOfDate()` does not
    // ask for the same file again.
    return handOver.hold({name, read(name)}).view();
} catch (const std::bad_alloc&) {
    return {};
}

SampleBuffer UserSample::read(const SampleName& name) try {
    const std::string path = name.path(sampleFolder);
    std::filebuf file;
    if (!isReadableFile(path) || !file.open(path, std::ios::in | std::ios::binary)) {
        report(MessageQueue::Message("Problem finding file ") + path);
        return {};
    }
    auto [sample, problem] = name.isAiff() ? loadAiffSample(file) : loadWavSample(file);
    if (!sample)
        report(problem);
    return std::move(sample).value_or(SampleBuffer{});
} catch (const std::exception&) { // memory ran out, or the disk failed
    report("Problem with Sample");
    return {};
}

void UserSample::report(const MessageQueue::Message& problem) {
    // The exchange sets the flag and tests it in one step, so two threads that fail together still
    // post one message.
    if (!sampleErrorShown.exchange(true))
        messages.post(problem);
}

} // namespace velmora
