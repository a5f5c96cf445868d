#pragma once

#include "core/files/sample_file.h"
#include "core/hand_over.h"
#include "core/message_queue.h"
#include "core/sample_name.h"
#include "engine/engine_host.h"

namespace velmora {

/// The vocoder's sample: reads the file that the program names, and keeps it for as long as the engine may play it.
class UserSample {
public:
    UserSample(const ParamValues& values, std::string folder, MessageQueue& queue)
        : params(values), sampleFolder(std::move(folder)), messages(queue) {}

    /// Reads the named sample if an effect slot holds the vocoder, and offers it, or none, to the audio thread.
    void offerNamedSample();

    /// Frees the samples that the audio thread has let go of.
    void freeRetired() { handOver.collect(); }

    /// Only one problem is reported for each selected program.
    void allowNextMessage() { sampleErrorShown = false; }

    /// Whether the vocoder is in use with another sample than the named one. For the audio thread.
    bool isOutOfDate() const;

    // For the audio thread. A view is valid until either of them gives the next.
    std::optional<SampleView> takeOffer();

    /// Neither allocates nor frees if the program names no sample.
    SampleView loadVocoderSample();

private:
    struct NamedSample {
        SampleName name;
        SampleBuffer sampleBuffer;

        SampleView view() const { return {sampleBuffer.frames, sampleBuffer.sampleFileRate}; }
    };

    SampleBuffer read(const SampleName& name);
    void report(const MessageQueue::Message& problem);

    const ParamValues& params;
    const std::string sampleFolder;
    MessageQueue& messages;
    HandOver<NamedSample> handOver;
    std::atomic<bool> sampleErrorShown = false;
};

} // namespace velmora
