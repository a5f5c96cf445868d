/*
 * Compiles the text of a bank into the values and names of its factory programs. Each heading
 * closes the program before it and opens the next, whose settings are then applied to `params` on
 * top of the values it starts from. A program is checked against its final state when it ends, and
 * stored only after that. Banks have to be compiled in order, as each call takes the next bank
 * number and a program may start from an earlier one.
 */
#include "bank_compiler.h"

#include "params/names.h"
#include "params/value_text.h"
#include "words.h"

namespace velmora::banks {
namespace {

constexpr std::size_t kLongestName = 24;
constexpr auto kNotFound = std::string_view::npos;

} // namespace

void BankCompiler::compileBank(std::istream& text, const std::string& fileName) {
    ++bank;
    // Means that no program has begun: endProgram() then does nothing, readSettings() refuses
    // settings, and the first heading counts up to 0.
    program = -1;
    line = 0;
    try {
        for (std::string content; std::getline(text, content);) {
            ++line;
            readLine(trimmed(content));
        }
        // No heading follows the last program to close it.
        endProgram();
        if (program != kProgramCount - 1)
            throw Mistake("the bank ends before program 127");
    } catch (const Mistake& mistake) {
        throw Mistake(fileName + ':' + std::to_string(line) + ": error: " + mistake.what());
    }
}

void BankCompiler::readLine(std::string_view text) {
    // Headings are told apart before comments are cut off, so a name may contain '#'.
    if (text.starts_with('[')) {
        endProgram();
        beginProgram(text);
    } else if (const auto content = trimmed(text.substr(0, text.find('#'))); !content.empty()) {
        readSettings(content);
    }
}

void BankCompiler::beginProgram(std::string_view heading) {
    const std::size_t numberEnd = heading.find("] \"");
    const std::size_t nameEnd = heading.rfind('"');
    // In `[5] "Pad"` the first mark is at 2 and the last quote at 8, so the name starts at 5 and
    // has 8 - 2 - 3 = 3 characters. A lone opening quote, at 4, is refused here.
    if (numberEnd == kNotFound || nameEnd < numberEnd + 3)
        throw Mistake("a program begins with [number] \"name\"");
    if (integerIn(heading.substr(1, numberEnd - 1), 0, kProgramCount - 1) != ++program)
        throw Mistake("program " + std::to_string(program) + " is due here");

    const std::string_view name = heading.substr(numberEnd + 3, nameEnd - numberEnd - 3);
    if (name.empty() || name.size() > kLongestName)
        throw Mistake("a name has 1 to 24 characters");
    std::ranges::copy(name, compiled->factoryProgramNames[bank][program].begin());

    const std::string_view origin = trimmed(heading.substr(nameEnd + 1));
    inherited = origin.empty() ? defaultProgramValues() : earlierProgram(origin);
    params.storeAll(inherited);
    // Stored after the inherited values, which may carry the number of another bank.
    params.store(Param::FactoryBank, kFactoryBankSelector.value(bank));
    settings.clear();
}

// For program 5 of bank 1, "from 4" and "from 0:127" are valid but "from 5" is not, as only
// programs that are already stored can be copied.
const ProgramValues& BankCompiler::earlierProgram(std::string_view reference) const {
    constexpr std::string_view keyword = "from ";
    const auto numbers = split(reference.substr(std::min(keyword.size(), reference.size())), ':');
    if (!reference.starts_with(keyword) || numbers.empty() || numbers.size() > 2)
        throw Mistake("only \"from PROGRAM\" or \"from BANK:PROGRAM\" may follow the name");
    const int fromBank = numbers.size() == 2 ? integerIn(numbers.front(), 0, bank) : bank;
    return compiled
        ->factoryBanks[fromBank][integerIn(numbers.back(), 0, fromBank == bank ? program - 1 : kProgramCount - 1)];
}

void BankCompiler::readSettings(std::string_view text) {
    if (program < 0)
        throw Mistake("a setting stands before the first program");

    std::string section;
    // A colon after the first '=' is part of a value and starts no section.
    if (const std::size_t colon = text.find(':'); colon < text.find('=')) {
        section = std::string(text.substr(0, colon)) + ' ';
        text.remove_prefix(colon + 1);
    }
    for (const std::string_view part : split(text, ';')) {
        const auto sides = split(part, '=');
        if (sides.size() != 2)
            throw Mistake(quoted(part) + " is not of the form name = value");
        const std::string name = section + std::string(sides[0]);
        // Each setting is stored before the next is read, because readSetting() interprets a text
        // in the light of `params`. The meaning is kept for checkUnitsHeld().
        settings.push_back({name, std::string(sides[1]), line, readSetting(name, sides[1], params)});
        for (const auto& [param, value] : settings.back().meaning)
            params.store(param, value);
    }
}

void BankCompiler::endProgram() {
    if (program < 0)
        return;
    // The checks point `line` at the setting that they are looking at.
    const int nextLine = line;
    checkUnitsHeld();
    for (int slot = 0; slot < kFxSlotCount; ++slot)
        checkKnobsGiven(slot);
    // Without this, reading would go on counting from the line of the last setting checked.
    line = nextLine;
    compiled->factoryBanks[bank][program] = params.all();
}

void BankCompiler::checkUnitsHeld() {
    for (const Setting& setting : settings) {
        line = setting.line;
        // Reads the text again with all settings in place; a different result means that a later
        // one has changed how it is understood.
        if (readSetting(setting.name, setting.text, params) != setting.meaning)
            throw Mistake("a later setting changes the unit of " + quoted(setting.name));
    }
}

/// Knobs left over from another effect type would mean something quite different under the new one.
void BankCompiler::checkKnobsGiven(int slot) {
    const auto settingOf = [this](Param param) {
        return std::ranges::find(settings, param, [](const Setting& setting) { return setting.meaning.front().param; });
    };
    const Param typeParam = Param::FxType + slot;
    const int type = params.choice(typeParam);
    // With an unchanged type, the inherited knobs still mean what they did.
    if (type == 0 || type == kFxTypeSelector.index(inherited[indexOf(typeParam)]))
        return;

    // A type that differs from the inherited one comes from a setting of this program, and
    // settingOf() finds it by the first parameter it sets.
    line = settingOf(typeParam)->line;
    for (int knob = 0; knob < kFxKnobCount; ++knob) {
        const std::string_view name = FxKnobParameterNames[type][knob];
        const bool hasScale = !parameterText(indexOf(fxKnob(slot, knob)), params).empty();
        if (!name.starts_with('-') && hasScale && settingOf(fxKnob(slot, knob)) == settings.end())
            throw Mistake("this effect needs a value for its knob " + quoted(name));
    }
}

} // namespace velmora::banks
