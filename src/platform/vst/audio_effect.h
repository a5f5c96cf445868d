#pragma once

#include "platform/vst/abi.h"
#include "platform/vst/aeff_editor.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

namespace velmora {

/// One instance of a plug-in: its descriptor, and the host's calls as virtual operations.
///
/// Those operations never see a null pointer, and no exception that they throw reaches the host. The two process
/// operations run with denormals flushed to zero.
class AudioEffect {
public:
    /// The room that a `char* text` argument has at least, its terminator included.
    static constexpr std::size_t kTextSize = 32;

    AudioEffect(HostCallback audioMaster, int numPrograms, int numParams);
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;
    virtual ~AudioEffect() = default;

    AEffect* getAeffect() { return &descriptor; }

    /// The host's last call; the instance must be on the heap. A host may make it from within a call of ours, so the
    /// instance falls silent at once but is deleted only when no result of `keepAlive` is left.
    void close();

    /// To be held by whatever enters from outside and may call the host.
    [[nodiscard]] std::shared_ptr<void> keepAlive() const { return remains; }

    /// Destroys the editor that was set before, if any.
    void setEditor(std::unique_ptr<AEffEditor> newEditor);
    AEffEditor* getEditor() const { return editor.get(); }

    virtual std::intptr_t dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt);

    /// There is a buffer for every channel, and `frames` is positive. An output may be an input's buffer.
    virtual void processReplacing(float** inputs, float** outputs, int frames) = 0;
    virtual void process(float** inputs, float** outputs, int frames) = 0;

    virtual void setSampleRate(float sampleRate) = 0;
    virtual void resume() = 0;
    virtual void suspend() = 0;

    virtual void setParameter(int index, float value) = 0;
    virtual float getParameter(int index) const = 0;
    virtual void getParameterName(int index, char* text) const = 0;
    virtual void getParameterDisplay(int index, char* text) const = 0;
    virtual void getParameterLabel(int index, char* text) const = 0;

    /// Sets a parameter and tells the host, which may record the change.
    void setParameterAutomated(int index, float value);

    virtual void setProgram(int program) = 0;
    virtual int getProgram() const = 0;
    virtual void setProgramName(std::string_view name) = 0;
    virtual void getProgramName(char* text) const = 0;

    /// The bytes stay valid until the next call.
    virtual std::span<std::byte> getChunk(bool isPreset) = 0;
    virtual bool setChunk(std::span<const std::byte> chunk, bool isPreset) = 0;

protected:
    std::intptr_t callHost(HostOpcode opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                           float opt = 0) {
        return audioMaster(&descriptor, opcode, index, value, ptr, opt);
    }

    void reportEdit(int index, float value) { callHost(HostOpcode::Automate, index, 0, nullptr, value); }

    void setFlag(std::int32_t flag, bool on) {
        descriptor.flags = on ? descriptor.flags | flag : descriptor.flags & ~flag;
    }
    void canProcessReplacing(bool on) { setFlag(effFlagsCanReplacing, on); }
    void programsAreChunks(bool on) { setFlag(effFlagsProgramChunks, on); }

    AEffect descriptor;

private:
    std::intptr_t dispatchWithPointer(EffectOpcode opcode, int index, std::intptr_t value, void* ptr);
    std::intptr_t dispatchToEditor(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt);

    HostCallback audioMaster;
    std::unique_ptr<AEffEditor> editor;
    ERect editorRect; // the host is given its address

    /// Empty until `close` moves the instance in and lets go of it.
    std::shared_ptr<std::unique_ptr<AudioEffect>> remains = std::make_shared<std::unique_ptr<AudioEffect>>();
};

/// Writes as much of `text` as a `char* text` argument has room for.
void copyToHost(std::string_view text, char* destination);

} // namespace velmora
