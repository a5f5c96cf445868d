ardour { ["type"] = "dsp", name = "Test Player", description = "Plays a phrase whenever a new take is asked for." }

local kNoteOn, kNoteOff = 0x90, 0x80
local kPhraseSeconds = 1.6
local kPhrase = {
    { second = 0.2, data = { kNoteOn, 48, 100 } },
    { second = 0.6, data = { kNoteOff, 48, 0 } },
    { second = 0.7, data = { kNoteOn, 67, 80 } },
    { second = 1.1, data = { kNoteOff, 67, 0 } },
}
local kWantedTake, kFinishedTake = 1, 2

local rate
local frame = 0

function dsp_ioconfig()
    return { { midi_in = 1, midi_out = 1, audio_in = 0, audio_out = 0 } }
end

function dsp_params()
    return {
        { ["type"] = "input", name = "Wanted take", min = 0, max = 100, default = 0 },
        { ["type"] = "output", name = "Finished take", min = 0, max = 100 },
    }
end

function dsp_init(sampleRate)
    rate = sampleRate
end

function dsp_run(_, _, frames)
    local ports = CtrlPorts:array()
    if ports[kWantedTake] == ports[kFinishedTake] then
        return
    end
    for _, event in ipairs(kPhrase) do
        local offset = math.floor(event.second * rate) - frame
        if offset >= 0 and offset < frames then
            table.insert(midiout, { time = offset + 1, data = event.data })
        end
    end
    frame = frame + frames
    if frame >= kPhraseSeconds * rate then
        frame = 0
        ports[kFinishedTake] = ports[kWantedTake]
    end
end
