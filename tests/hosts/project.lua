-- Usage: ardour7-lua project.lua save|reopen FOLDER
-- "save" makes a project with an edited sound and takes a note of it; "reopen" holds the project against that note.
-- The track is player.lua, the plug-in, listener.lua. A take is counted in frames, so a busy machine only takes longer.

local step, folder = arg[1], arg[2]
local kProjectFolder = folder .. "/project"
local kNotePath = folder .. "/note.lua"

local kProgram = 18
local kMainVolume = 1
local kSameDecibels = 0.1 -- a semitone of detuning makes about 0.6
local kDifferentDecibels = 6
local kSilentEnergy = 1e-3
local kAudibleDecibels = 30 -- above silence

-- By parameter name. Whatever the program holds, these leave a resonant saw on the left that is the same in every take.
local kEdits = {
    ["Main Volume"] = 0.8, ["Main Panning"] = 0.1, ["Play Mode"] = 0, ["Port Mode"] = 0, ["Analog Drift"] = 0,
    ["Osc 1 On"] = 1, ["Osc 2 On"] = 0, ["Osc 3 On"] = 0, ["Osc 1 Type"] = 0.012, ["Osc 1 Volume"] = 0.8,
    ["Osc 1 Semi"] = 0.57, ["Osc 1 Spread"] = 0, ["Osc 1 PWM"] = 0, ["Osc 1 Free Running"] = 0,
    ["Filter Type"] = 0.48, ["Filter Frequency"] = 0.7, ["Filter Resonance"] = 0.5, ["Filter LFO Amt"] = 0.5,
    ["Volume Envelope Attack"] = 0, ["Volume Envelope Decay"] = 0.9, ["Volume Envelope Release"] = 0.2,
    ["Pitch LFO Amt"] = 0, ["Bypass Mod"] = 1, ["Bypass LFO 1"] = 1, ["Bypass LFO 2"] = 1, ["FX Bypass"] = 1,
}

local function say(...)
    print(string.format(...))
    io.stdout:flush()
end

local function expect(condition, ...)
    if not condition then
        error(string.format(...), 0)
    end
end

local function pluginOf(processor)
    return processor:to_insert():plugin(0)
end

--- What the plug-in itself answers, not what Ardour remembers. Parameter 0 is at position 1.
local function valuesOf(processor)
    local values = {}
    for index = 0, pluginOf(processor):parameter_count() - 1 do
        values[index + 1] = ARDOUR.LuaAPI.get_processor_param(processor, index, false)
    end
    return values
end

local function setValue(processor, index, value)
    expect(ARDOUR.LuaAPI.set_processor_param(processor, index, value), "Ardour cannot set parameter %d", index)
end

local function largestDifference(a, b)
    local largest, where = 0, 1
    for position = 1, #a do
        local difference = math.abs(a[position] - b[position])
        if difference > largest then
            largest, where = difference, position
        end
    end
    return largest, where
end

local Track = {}

function Track.of(route)
    local track = { player = route:nth_plugin(0), synth = route:nth_plugin(1), listener = route:nth_plugin(2) }
    track.take = 0
    return setmetatable(track, { __index = Track })
end

function Track.create()
    local info = ARDOUR.LuaAPI.new_plugin_info("Velmora-7NX", ARDOUR.PluginType.LXVST)
    expect(not info:isnil() and info:is_instrument(), "Ardour does not list the plug-in as an instrument")
    local midi = ARDOUR.ChanCount(ARDOUR.DataType("midi"), 1)
    local stereo = ARDOUR.ChanCount(ARDOUR.DataType("audio"), 2)
    local route = Session:new_midi_track(midi, stereo, true, info, nil, nil, 1, "Synth",
        ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front()
    route:add_processor_by_index(ARDOUR.LuaAPI.new_luaproc(Session, "Test Player"), 0, nil, true)
    route:add_processor_by_index(ARDOUR.LuaAPI.new_luaproc(Session, "Test Listener"), 2, nil, true)
    return Track.of(route)
end

function Track:playTake(take)
    self.take = take
    setValue(self.listener, 0, take)
    setValue(self.player, 0, take)
    while valuesOf(self.player)[2] ~= take do
        ARDOUR.LuaAPI.usleep(20000)
    end
end

--- Plays the phrase, and returns its decibels above silence in each of the listener's bands.
function Track:listen()
    self:playTake(self.take + 1)
    local levels = {}
    for band, energy in ipairs({ table.unpack(valuesOf(self.listener), 2) }) do
        expect(energy < math.huge, "the sound is not finite")
        levels[band] = 10 * math.log(1 + energy / kSilentEnergy, 10)
    end
    expect(math.max(table.unpack(levels)) > kAudibleDecibels, "the notes cannot be heard")
    return levels
end

function Track:selectProgram(program)
    local plugin = pluginOf(self.synth)
    setValue(self.synth, kMainVolume, 0) -- nothing is heard unless the program is really loaded
    expect(plugin:load_preset(plugin:get_info():get_presets():table()[program + 1]), "Ardour cannot select a program")
    self:playTake(self.take + 1)
end

function Track:edit(edits)
    local plugin, found = pluginOf(self.synth), {}
    for index = 0, plugin:parameter_count() - 1 do
        local name = plugin:parameter_label(index)
        if edits[name] then
            setValue(self.synth, index, edits[name])
            found[name] = true
        end
    end
    for name in pairs(edits) do
        expect(found[name], "there is no parameter '%s'", name)
    end
    self:playTake(self.take + 1) -- what the unedited sound left ringing ends here
end

local function writeNote(values, levels)
    local file = assert(io.open(kNotePath, "w"))
    file:write("return {", table.concat(values, ","), "}, {", table.concat(levels, ","), "}\n")
    file:close()
end

local steps = {}

function steps.save()
    expect(create_session(kProjectFolder, "project", 48000), "Ardour cannot create a project")
    local track = Track.create()
    track:selectProgram(kProgram)
    local unedited = track:listen()
    track:edit(kEdits)
    local edited = track:listen()
    local change = largestDifference(unedited, edited)
    expect(change > kDifferentDecibels, "the edits change the sound by only %.2f dB", change)
    say("ok      Ardour plays program %d, and editing it changes the sound by %.1f dB", kProgram, change)

    track:playTake(0) -- so that the reopened project waits for its first take
    expect(Session:save_state("", false, false, false, false, false) == 0, "Ardour cannot save the project")
    writeNote(valuesOf(track.synth), edited)
end

function steps.reopen()
    local savedValues, savedLevels = dofile(kNotePath)
    expect(load_session(kProjectFolder, "project"), "Ardour cannot reopen the project")
    local track = Track.of(Session:route_by_name("Synth"))
    local levels = track:listen()

    -- Read after playing: a plug-in can still lose restored values when it applies its program.
    local values = valuesOf(track.synth)
    local drift, position = largestDifference(savedValues, values)
    expect(drift < 1e-6, "parameter %d was %g and is %g", position - 1, savedValues[position], values[position])
    local change = largestDifference(savedLevels, levels)
    expect(change < kSameDecibels, "the reopened sound differs by %.2f dB", change)
    say("ok      reopened, it has the same %d parameters, and the same sound within %.2f dB", #values, change)
end

AudioEngine:set_backend("None (Dummy)", "", "")
steps[step]()
close_session()
