/*
 * Plays the host's part of the VST 2 interface for one plug-in instance: it creates and configures
 * the instance, feeds it MIDI, song time and silence, and answers its callbacks. Each block
 * delivers the queued events, lets the plug-in fill the outputs, empties the queue and moves the
 * song on, in that order. A plug-in that asks for the time while it processes therefore sees the
 * position of the block's first frame. Callbacks find their instance through the descriptor, or
 * through a thread-local pointer while the plug-in is still being made.
 */
#include "host/plugin_instance.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::host {
namespace {

// The terminating zero comes on top, so at most 64 bytes are written.
constexpr std::size_t kProductStringLength = 63;

// A plug-in calls back while it is being made, before its descriptor can point to us.
thread_local PluginInstance* instanceBeingCreated = nullptr;

// The plug-in gets the same answer whether or not anyone listens.
template <typename... Arguments>
std::intptr_t report(const std::function<void(Arguments...)>& listener, Arguments... arguments) {
    if (listener)
        listener(arguments...);
    return 1;
}

} // namespace

// The silent buffer takes its size from `host`, since `hostSettings` has been moved from by then.
// The transport is set before the plug-in is made, so that a question about the time during
// creation finds an answer.
PluginInstance::PluginInstance(PluginEntry entry, HostSettings hostSettings)
    : host(std::move(hostSettings)), silence(static_cast<std::size_t>(host.blockSize)) {
    setTransport(SongPosition{});
    create(entry);
    dispatch(EffectOpcode::Open);
    // `renderInto` passes two channel pointers each way, and a plug-in with more channels would
    // read past those arrays.
    if (descriptor->numInputs > 2 || descriptor->numOutputs > 2 || !descriptor->processReplacing) {
        // The destructor does not run when a constructor throws, so the opened plug-in has to be
        // closed here.
        dispatch(EffectOpcode::Close);
        throw std::runtime_error("the plug-in does not process stereo audio in place");
    }
    // Rate and block size are announced before `resume`, while the plug-in is not yet processing.
    dispatch(EffectOpcode::SetSampleRate, 0, 0, nullptr, host.sampleRate);
    dispatch(EffectOpcode::SetBlockSize, 0, host.blockSize);
    if (host.resumed)
        resume();
}

PluginInstance::~PluginInstance() {
    suspend();
    dispatch(EffectOpcode::Close);
}

void PluginInstance::create(PluginEntry entry) {
    instanceBeingCreated = this;
    descriptor = entry(hostCallback);
    instanceBeingCreated = nullptr;
    // The magic number is checked before any other field of the descriptor is used.
    if (!descriptor || descriptor->magic != kEffectMagic)
        throw std::runtime_error("the plug-in made no instance");
    descriptor->user = this;
}

std::intptr_t PluginInstance::dispatch(EffectOpcode opcode, int index, std::intptr_t value, void* ptr,
                                       float opt) const {
    return descriptor->dispatcher(descriptor, opcode, index, value, ptr, opt);
}

std::string PluginInstance::text(EffectOpcode opcode, int index) const {
    // Zeroed, so that a plug-in which writes nothing yields an empty string. The search for the
    // terminator stops at the end of the buffer.
    std::array<char, 256> buffer{};
    dispatch(opcode, index, 0, buffer.data());
    return {buffer.begin(), std::ranges::find(buffer, '\0')};
}

std::vector<std::byte> PluginInstance::getChunk(bool isPreset) const {
    std::byte* bytes = nullptr;
    // The plug-in points `bytes` at memory of its own, so the result is a copy that the caller may
    // keep.
    const std::intptr_t size = dispatch(EffectOpcode::GetChunk, isPreset, 0, &bytes);
    if (!bytes || size <= 0)
        return {};
    return {bytes, bytes + size};
}

bool PluginInstance::setChunk(std::span<const std::byte> chunk, bool isPreset) {
    return dispatch(EffectOpcode::SetChunk, isPreset, std::ssize(chunk), const_cast<std::byte*>(chunk.data())) != 0;
}

void PluginInstance::setTransport(std::optional<SongPosition> position) {
    timeInfo.reset();
    if (!position)
        return;
    const std::int32_t state = position->playing ? kVstTransportPlaying : 0;
    // Quarter notes become frames: position 4 at tempo 120 and 48000 Hz is 4 * 60 / 120 * 48000 =
    // 96000.
    timeInfo = VstTimeInfo{.samplePos = position->ppqPos * 60 / position->tempo * host.sampleRate,
                           .sampleRate = host.sampleRate,
                           .ppqPos = position->ppqPos,
                           .tempo = position->tempo,
                           .flags = kVstPpqPosValid | kVstTempoValid | kVstTransportChanged | state};
}

void PluginInstance::advanceTransport(int frames) {
    if (!timeInfo)
        return;
    // The change is announced for one block only, the first after `setTransport`.
    timeInfo->flags &= ~kVstTransportChanged;
    if (timeInfo->flags & kVstTransportPlaying) {
        timeInfo->samplePos += frames;
        // At tempo 120 and 48000 Hz, a block of 256 frames adds 256 / 48000 * 120 / 60, about
        // 0.0107 quarter notes.
        timeInfo->ppqPos += frames / timeInfo->sampleRate * timeInfo->tempo / 60;
    }
}

void PluginInstance::sendMidi(int status, int data1, int data2, int deltaFrames) {
    const auto slot = static_cast<std::size_t>(eventList.head.numEvents);
    if (slot == kEventCapacity)
        throw std::length_error("too many MIDI events for one block");
    const auto byte = [](int number) { return static_cast<std::uint8_t>(number); };
    midiEvents[slot] = {.deltaFrames = deltaFrames, .midiData = {byte(status), byte(data1), byte(data2)}};
    // The list holds pointers into `midiEvents`, a fixed array, so they stay valid until the block
    // has been processed.
    eventList.events[slot] = &midiEvents[slot];
    ++eventList.head.numEvents;
}

void PluginInstance::deliverMidi() {
    if (eventList.head.numEvents > 0)
        dispatch(EffectOpcode::ProcessEvents, 0, 0, &eventList);
}

void PluginInstance::process(float** inputs, float** outputs, int frames) {
    deliverMidi();
    descriptor->processReplacing(descriptor, inputs, outputs, frames);
    eventList.head.numEvents = 0; // not before: a plug-in may read the list while it processes
    advanceTransport(frames);
}

void PluginInstance::renderInto(std::span<float> left, std::span<float> right) {
    // No block exceeds the length of `silence`, which both inputs share: 600 frames at a block
    // size of 256 become 256, 256 and 88.
    for (std::size_t start = 0; start < left.size(); start += silence.size()) {
        float* inputs[] = {silence.data(), silence.data()};
        float* outputs[] = {&left[start], &right[start]};
        process(inputs, outputs, static_cast<int>(std::min(silence.size(), left.size() - start)));
    }
}

StereoAudio PluginInstance::render(std::size_t frames) {
    StereoAudio audio(frames);
    renderInto(audio.left, audio.right);
    return audio;
}

std::optional<ERect> PluginInstance::editorRect() const {
    // Stays null if there is no editor or the plug-in supplies no rectangle; otherwise the
    // plug-in's own rectangle is copied.
    ERect* rect = nullptr;
    if (descriptor->flags & effFlagsHasEditor)
        dispatch(EffectOpcode::EditorGetRect, 0, 0, &rect);
    return rect ? std::optional(*rect) : std::nullopt;
}

std::intptr_t PluginInstance::hostCallback(AEffect* effect, HostOpcode opcode, std::int32_t index, std::intptr_t,
                                           void* ptr, float opt) {
    // Needs no instance, so it is answered before one is looked for.
    if (opcode == HostOpcode::Version)
        return kVstVersion;
    // The pointer set during creation goes first, because the descriptor's `user` field is filled
    // only after the entry function has returned.
    PluginInstance* instance = instanceBeingCreated;
    if (!instance && effect)
        instance = static_cast<PluginInstance*>(effect->user);
    return instance ? instance->answer(opcode, index, ptr, opt) : 0;
}

std::intptr_t PluginInstance::answer(HostOpcode opcode, int index, void* ptr, float opt) {
    switch (opcode) {
    case HostOpcode::Automate: return report(onAutomate, index, opt);
    case HostOpcode::BeginEdit: return report(onBeginEdit, index);
    case HostOpcode::EndEdit: return report(onEndEdit, index);
    // The plug-in gets the address of the live member, which changes after each block, or 0 when
    // no position is set.
    case HostOpcode::GetTime: return timeInfo ? reinterpret_cast<std::intptr_t>(&*timeInfo) : 0;
    case HostOpcode::GetProductString: {
        auto* name = static_cast<char*>(ptr);
        // `copy` returns the number of characters copied, which is just where the terminator
        // belongs.
        name[host.productString.copy(name, kProductStringLength)] = '\0';
        return 1;
    }
    case HostOpcode::WantMidi: return 1;
    case HostOpcode::UpdateDisplay: return report(onUpdateDisplay);
    default: return 0;
    }
}

} // namespace velmora::host
