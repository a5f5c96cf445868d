/*
 * Filters MIDI events by channel, splits them into message and data, and drives the play state,
 * the controllers and the host with them.
 */
#include "engine/midi_handler.h"

namespace velmora {
namespace {

enum class Message {
    NoteOff = 0x80,
    NoteOn = 0x90,
    PolyPressure = 0xA0,
    ControlChange = 0xB0,
    ProgramChange = 0xC0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

constexpr int kSustainPedal = 64;
constexpr int kAllSoundOff = 120;
constexpr int kResetControllers = 121;
constexpr int kAllNotesOff = 123;
constexpr int kIgnoredProgram = 127;

float unitValue(int data) {
    return static_cast<float>(data) / kHighestMidiValue;
}

} // namespace

MidiHandler::Outcome MidiHandler::handle(const MidiEvent& event) {
    // The low half of the status is the channel from 0: 0x93 is a note-on for channel 3.
    if (midiChannel != kOmni && midiChannel != (event.status & 0x0F))
        return Outcome::Done;

    const int data1 = event.data1 & 0x7F;
    const int data2 = event.data2 & 0x7F;
    switch (static_cast<Message>(event.status & 0xF0)) {
    // By MIDI convention, a note-on with velocity 0 is a note-off.
    case Message::NoteOn: data2 > 0 ? playState.noteOn(data1, data2) : playState.noteOff(data1); break;
    case Message::NoteOff: playState.noteOff(data1); break;
    case Message::PolyPressure: controllers.pressureChanged(ModSource::PolyAftertouch, unitValue(data2)); break;
    case Message::ChannelPressure: controllers.pressureChanged(ModSource::ChannelAftertouch, unitValue(data1)); break;
    case Message::ControlChange: controlChange(data1, unitValue(data2)); break;
    // data1 holds the low seven bits. The centre, 64 and 0, gives 8192 / 16384 = 0.5, and the top
    // stays just below 1.
    case Message::PitchBend: pitchBend(static_cast<float>(data2 * 128 + data1) / 16384); break;
    case Message::ProgramChange:
        if (data1 != kIgnoredProgram && host.selectProgramFromMidi(data1))
            return Outcome::ProgramSelected;
        break;
    }
    return Outcome::Done;
}

void MidiHandler::controlChange(int controller, float value) {
    // These three end here, so neither the controllers nor the host hear of them.
    if (controller == kAllSoundOff || controller == kResetControllers || controller == kAllNotesOff) {
        playState.resetPlayState();
        return;
    }
    // With 127 as the highest value, data 64 gives 0.504 and presses the pedal, while 63 gives
    // 0.496 and lifts it.
    if (controller == kSustainPedal)
        playState.setSustainPedal(value > 0.5f);
    controllers.controllerMoved(controller, value);
    host.controllerMoved(controller, value);
}

void MidiHandler::pitchBend(float position) {
    controllers.pitchBendMoved(position, params);
    // The position goes first, since the flag announces it.
    editorFlags.pitchBendPosition = position;
    editorFlags.pitchBendMoved.raise();
}

} // namespace velmora
