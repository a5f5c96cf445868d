/*
 * Connects the C function pointers of an AEffect descriptor to the virtual methods of an
 * AudioEffect. The host calls an entry function, guarded recovers the instance from the
 * descriptor's object field and stops exceptions, and the dispatcher sorts requests into plain
 * ones, ones for the editor and ones that need a pointer. Closing is handled apart from the
 * dispatcher, because the instance then takes ownership of itself and must survive until the calls
 * still running in it have returned.
 */
#include "platform/vst/audio_effect.h"

#include "platform/vst/flush_denormals.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

/// As much of a name as is read from the host; a host may leave out the terminator.
constexpr std::size_t kLongestHostName = 255;

/// Runs one call from the host; a failure answers 0.
template <typename Call>
auto guarded(AEffect* descriptor, Call call) noexcept {
    using Result = decltype(call(std::declval<AudioEffect&>()));
    try {
        // The constructor stored an AudioEffect pointer as object, so the cast back from void*
        // must name that same type.
        return descriptor ? call(*static_cast<AudioEffect*>(descriptor->object)) : Result();
    } catch (...) {
        return Result();
    }
}

// One null channel is enough to refuse; processEntry then skips the whole block and leaves the
// outputs untouched.
bool hasBuffers(float** channels, int count) {
    return channels && std::find(channels, channels + count, nullptr) == channels + count;
}

template <void (AudioEffect::*Process)(float**, float**, int)>
void processEntry(AEffect* descriptor, float** inputs, float** outputs, std::int32_t frames) {
    const FlushDenormals flushDenormals;
    guarded(descriptor, [&](AudioEffect& effect) {
        if (frames > 0 && hasBuffers(inputs, descriptor->numInputs) && hasBuffers(outputs, descriptor->numOutputs))
            (effect.*Process)(inputs, outputs, frames);
    });
}

std::intptr_t dispatcherEntry(AEffect* descriptor, EffectOpcode opcode, std::int32_t index, std::intptr_t value,
                              void* ptr, float opt) {
    return guarded(descriptor, [&](AudioEffect& effect) -> std::intptr_t {
        // Taken before close empties remains. The instance is deleted when the last such holder
        // goes, so a Close nested in another dispatcher call waits for the outer one.
        const auto alive = effect.keepAlive();
        if (opcode != EffectOpcode::Close)
            return effect.dispatcher(opcode, index, value, ptr, opt);
        effect.close();
        return 1;
    });
}

void setParameterEntry(AEffect* descriptor, std::int32_t index, float value) {
    guarded(descriptor, [&](AudioEffect& effect) { effect.setParameter(index, value); });
}

float getParameterEntry(AEffect* descriptor, std::int32_t index) {
    return guarded(descriptor, [&](AudioEffect& effect) { return effect.getParameter(index); });
}

VstKeyCode keyCode(int character, std::intptr_t virtualKey, float modifiers) {
    // Converting a float outside the byte's range would be undefined, so such values become 0, as
    // does NaN, which fails both comparisons. A value of 5 gives Shift and Command.
    const bool fitsByte = modifiers >= 0 && modifiers <= 255;
    return {character, static_cast<VirtualKey>(virtualKey), static_cast<std::uint8_t>(fitsByte ? modifiers : 0)};
}

} // namespace

AudioEffect::AudioEffect(HostCallback audioMaster, int numPrograms, int numParams) : audioMaster(audioMaster) {
    descriptor.dispatcher = dispatcherEntry;
    descriptor.process = processEntry<&AudioEffect::process>;
    descriptor.processReplacing = processEntry<&AudioEffect::processReplacing>;
    descriptor.setParameter = setParameterEntry;
    descriptor.getParameter = getParameterEntry;
    descriptor.numPrograms = numPrograms;
    descriptor.numParams = numParams;
    // The descriptor now points back at this address, so the instance must never be copied or
    // moved.
    descriptor.object = this;
}

void AudioEffect::close() {
    // Emptying remains makes a second close return early. It also avoids a cycle: an instance
    // still holding the pointer that owns it would never be deleted.
    const auto last = std::exchange(remains, nullptr);
    if (!last)
        return;
    last->reset(this);
    if (editor)
        editor->close(); // the host still hears the end of a gesture
    // Later calls to the host end in this stand-alone function, which answers 0. When last goes
    // out of scope and nobody else holds it, the instance is deleted, so nothing may touch members
    // after this.
    audioMaster = [](auto...) -> std::intptr_t { return 0; };
}

void AudioEffect::setEditor(std::unique_ptr<AEffEditor> newEditor) {
    editor = std::move(newEditor);
    setFlag(effFlagsHasEditor, editor != nullptr);
}

void AudioEffect::setParameterAutomated(int index, float value) {
    // Set before reporting, so that a host reading the parameter back during the report gets the
    // new value.
    setParameter(index, value);
    reportEdit(index, value);
}

std::intptr_t AudioEffect::dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) {
    using enum EffectOpcode;
    switch (opcode) {
    case SetProgram:
        // An index outside the program list is ignored, so setProgram needn't expect one from
        // here.
        if (value >= 0 && value < descriptor.numPrograms)
            setProgram(static_cast<int>(value));
        return 0;
    case GetProgram: return getProgram();
    case SetSampleRate: setSampleRate(opt); return 0;
    case MainsChanged: value ? resume() : suspend(); return 0;
    case EditorGetRect:
    case EditorOpen:
    case EditorClose:
    case EditorIdle:
    case EditorKeyDown:
    case EditorKeyUp:
    case SetKnobMode: return editor ? dispatchToEditor(opcode, index, value, ptr, opt) : 0;
    // Requests that carry no pointer, such as SetBlockSize, answer 0 here; a subclass that
    // supports them has to override dispatcher.
    default: return ptr ? dispatchWithPointer(opcode, index, value, ptr) : 0;
    }
}

std::intptr_t AudioEffect::dispatchWithPointer(EffectOpcode opcode, int index, std::intptr_t value, void* ptr) {
    using enum EffectOpcode;
    char* const text = static_cast<char*>(ptr);
    switch (opcode) {
    case SetProgramName: setProgramName({text, strnlen(text, kLongestHostName)}); return 0;
    case GetProgramName: getProgramName(text); return 0;
    case GetParameterLabel: getParameterLabel(index, text); return 0;
    case GetParameterDisplay: getParameterDisplay(index, text); return 0;
    case GetParameterName: getParameterName(index, text); return 0;
    case GetChunk: {
        // The host gets the address and size of the effect's own bytes, not a copy.
        const std::span<std::byte> chunk = getChunk(index != 0);
        *static_cast<void**>(ptr) = chunk.data();
        return std::ssize(chunk);
    }
    case SetChunk:
        // The size is checked before the cast, which would turn a negative value into a huge
        // length.
        return value > 0 && setChunk({static_cast<const std::byte*>(ptr), static_cast<std::size_t>(value)}, index != 0);
    default: return 0;
    }
}

// Relies on dispatcher having checked that there is an editor.
std::intptr_t AudioEffect::dispatchToEditor(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) {
    using enum EffectOpcode;
    switch (opcode) {
    case EditorGetRect:
        if (!ptr)
            return 0;
        // Kept in a member because the host reads the rectangle after this call has returned.
        editorRect = editor->getRect();
        *static_cast<ERect**>(ptr) = &editorRect;
        return 1;
    case EditorOpen: return ptr && editor->open(ptr);
    case EditorClose: editor->close(); return 0;
    case EditorIdle: editor->idle(); return 0;
    case EditorKeyDown: return editor->onKeyDown(keyCode(index, value, opt));
    case EditorKeyUp: return editor->onKeyUp(keyCode(index, value, opt));
    case SetKnobMode: return editor->setKnobMode(static_cast<int>(value));
    default: return 0;
    }
}

void copyToHost(std::string_view text, char* destination) {
    // copy returns the number of characters written, which is where the terminator goes. A text of
    // 40 characters is cut to 31 with the terminator at index 31; an empty one writes only the
    // terminator.
    destination[text.copy(destination, AudioEffect::kTextSize - 1)] = '\0';
}

} // namespace velmora
