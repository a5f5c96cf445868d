#pragma once

#include "platform/vst/audio_effect.h"

#include <string>

namespace velmora {

/// What version 2 of the interface adds: MIDI, time, names and edit gestures.
class AudioEffectX : public AudioEffect {
public:
    using AudioEffect::AudioEffect;

    std::intptr_t dispatcher(EffectOpcode opcode, int index, std::intptr_t value, void* ptr, float opt) override;

    /// Asks the host for MIDI.
    void resume() override { callHost(HostOpcode::WantMidi, 0, 1); }

    /// An entry of the list may be null.
    virtual int processEvents(const VstEvents& events) = 0;

    virtual bool getProgramNameIndexed(int program, char* text) const = 0;
    virtual bool getOutputProperties(int index, VstPinProperties& properties) const = 0;
    virtual bool getEffectName(char* text) const = 0;
    virtual bool getVendorString(char* text) const = 0;
    virtual bool getProductString(char* text) const = 0;
    virtual int getVendorVersion() const = 0;
    virtual int canDo(std::string_view capability) const = 0;

    /// `ptr` is passed on as it comes.
    virtual std::intptr_t vendorSpecific(int index, std::intptr_t value, void* ptr, float opt) = 0;

    virtual bool beginEdit(int index) { return callHost(HostOpcode::BeginEdit, index) != 0; }
    virtual bool endEdit(int index) { return callHost(HostOpcode::EndEdit, index) != 0; }

    /// Has the host read names and values again.
    void updateDisplay() { callHost(HostOpcode::UpdateDisplay); }

    /// Null if the host keeps no time.
    const VstTimeInfo* getTimeInfo(std::int32_t wantedFlags);

    /// Empty if the host does not answer.
    std::string getHostProductString();

protected:
    void isSynth(bool on) { setFlag(effFlagsIsSynth, on); }
};

} // namespace velmora
