ardour { ["type"] = "dsp", name = "Test Listener", description = "Sums the energy of a take in some frequency bands." }

local kChannelCount = 2
local kBandCentres = { 150, 400, 1000, 2500, 6000 }
local kBandQ = 2
local kLongestBlock = 8192

local bands = {}
local scratch
local take = 0

function dsp_ioconfig()
    return { { audio_in = kChannelCount, audio_out = kChannelCount } }
end

function dsp_params()
    local ports = { { ["type"] = "input", name = "Take", min = 0, max = 100, default = 0 } }
    for band = 1, kChannelCount * #kBandCentres do
        table.insert(ports, { ["type"] = "output", name = "Energy " .. band, min = 0, max = 1e9 })
    end
    return ports
end

function dsp_init(rate)
    scratch = ARDOUR.DSP.DspShm(kLongestBlock)
    for channel = 1, kChannelCount do
        for _, centre in ipairs(kBandCentres) do
            local filter = ARDOUR.DSP.Biquad(rate)
            filter:compute(ARDOUR.DSP.BiquadType.BandPass0dB, centre, kBandQ, 0)
            table.insert(bands, { channel = channel, filter = filter, energy = 0 })
        end
    end
end

local function energyOf(input, frames, filter)
    local buffer = scratch:to_float(0)
    ARDOUR.DSP.copy_vector(buffer, input, frames)
    filter:run(buffer, frames)
    local samples, energy = buffer:array(), 0
    for frame = 1, frames do
        energy = energy + samples[frame] ^ 2
    end
    return energy
end

function dsp_run(inputs, _, frames)
    local ports = CtrlPorts:array()
    local isNewTake = ports[1] ~= take
    take = ports[1]
    for index, band in ipairs(bands) do
        band.energy = (isNewTake and 0 or band.energy) + energyOf(inputs[band.channel], frames, band.filter)
        ports[1 + index] = band.energy
    end
end
