/*
 * Turns the command line into Options. parseOptions takes the arguments from the front;
 * applyOption looks up those that begin with a dash in kOptions and runs the function found there,
 * which checks numbers through numberIn. helpText prints the same table, so an option is added in
 * one place. Whatever cannot be read throws a UsageError.
 */
#include "host/options.h"

#include "params/param_id.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace velmora::host {
namespace {

using Text = std::string_view;

// A bound for the syntax alone; whether the plug-in has such a program or parameter is checked
// after loading.
constexpr int kLargestIndex = 1'000'000;
constexpr double kLongestTime = 600;

template <typename Number>
Number numberIn(Text text, Number lowest, Number highest) {
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The type of the limits decides what is read: with 0 and 127, "1.5" is refused, as reading
    // stops at the point and the whole text must be used up. The comparisons also refuse "nan",
    // which from_chars accepts for floating-point types.
    if (error == std::errc() && Text(text.data(), stop) == text && number >= lowest && number <= highest)
        return number;
    std::ostringstream message;
    message << "'" << text << "' is not a number from " << lowest << " to " << highest;
    throw UsageError(message.str());
}

double seconds(Text text) {
    return numberIn(text, 0.0, kLongestTime);
}

std::vector<std::string> split(Text text, char separator) {
    std::vector<std::string> fields;
    // getline yields no empty field at the end, so a separator is added: "60:" gives "60" and an
    // empty field, which numberIn then refuses. Even an empty text gives one field, so fields[0]
    // exists for the callers.
    std::istringstream stream(std::string(text) + separator);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

ParameterValue parameterValue(Text text) {
    const auto fields = split(text, '=');
    if (fields.size() != 2)
        throw UsageError("'" + std::string(text) + "' is not of the form INDEX=VALUE");
    return {numberIn(fields[0], 0, kLargestIndex), numberIn(fields[1], 0.0f, 1.0f)};
}

Note note(Text text) {
    const auto fields = split(text, ':');
    if (fields.size() > 4)
        throw UsageError("'" + std::string(text) + "' has more than four fields");
    // "60:1:0.5" is key 60 from second 1 for half a second; fields left off the end keep the
    // defaults of Note. A field in the middle cannot be left empty, since an empty text is no
    // number.
    Note parsed{.key = numberIn(fields[0], 0, 127)};
    if (fields.size() > 1)
        parsed.start = seconds(fields[1]);
    if (fields.size() > 2)
        parsed.length = seconds(fields[2]);
    if (fields.size() > 3)
        parsed.velocity = numberIn(fields[3], 1, 127);
    return parsed;
}

struct Option {
    Text name;
    Text argument; // empty for a switch
    Text help;
    void (*apply)(Options&, Text);
};

constexpr Option kOptions[] = {
    {"--output", "FILE", "play the phrase into this WAV file", [](Options& o, Text v) { o.output = v; }},
    {"--editor", "", "then show the editor; prints 'window ID WIDTH HEIGHT' and 'automate INDEX VALUE'",
     [](Options& o, Text) { o.editor = true; }},
    {"--editor-seconds", "S", "the same, for no longer than this",
     [](Options& o, Text v) {
         o.editor = true;
         o.editorSeconds = seconds(v);
     }},
    {"--bank", "N", "take the programs from Velmora-7NX's factory bank 0..3",
     [](Options& o, Text v) { o.bank = numberIn(v, 0, kFactoryBankCount - 1); }},
    {"--program", "N", "select a program, counted from 0",
     [](Options& o, Text v) { o.program = numberIn(v, 0, kLargestIndex); }},
    {"--set", "INDEX=VALUE", "set a parameter to a value in 0..1; may be repeated",
     [](Options& o, Text v) { o.parameters.push_back(parameterValue(v)); }},
    {"--note", "KEY[:START[:LENGTH[:VELOCITY]]]",
     "play this in place of the built-in phrase; in seconds; may be repeated",
     [](Options& o, Text v) { o.phrase.push_back(note(v)); }},
    {"--tail", "S", "seconds to render after the last note (1.5)", [](Options& o, Text v) { o.tail = seconds(v); }},
    {"--tempo", "BPM", "the song's tempo (120)", [](Options& o, Text v) { o.tempo = numberIn(v, 10.0, 1000.0); }},
    {"--rate", "HZ", "the sample rate (48000)",
     [](Options& o, Text v) { o.host.sampleRate = static_cast<float>(numberIn(v, 1000, 768000)); }},
    {"--block", "FRAMES", "the block size (256)", [](Options& o, Text v) { o.host.blockSize = numberIn(v, 1, 65536); }},
    {"--product", "NAME", "the name by which the host introduces itself",
     [](Options& o, Text v) { o.host.productString = v; }},
    {"--help", "", "print this text", [](Options& o, Text) { o.help = true; }},
};

// The span must not be empty. It is the caller's own span that shrinks, which is how an option
// uses up its argument.
Text takeFirst(std::span<const Text>& arguments) {
    const Text first = arguments.front();
    arguments = arguments.subspan(1);
    return first;
}

// The handler covers the whole body, including the option's own function, and puts the name in
// front: "--tail: 'x' is not a number from 0 to 600".
void applyOption(Options& options, Text name, std::span<const Text>& rest) try {
    const Option* option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions))
        throw UsageError("unknown option");
    if (!option->argument.empty() && rest.empty())
        throw UsageError("needs " + std::string(option->argument));
    // An argument is taken as it comes, even with a dash in front, so "--output --help" names a
    // file called --help.
    option->apply(options, option->argument.empty() ? "" : takeFirst(rest));
} catch (const UsageError& error) {
    throw UsageError(std::string(name) + ": " + error.what());
}

} // namespace

Options parseOptions(std::span<const Text> arguments) {
    Options options;
    while (!arguments.empty()) {
        const Text argument = takeFirst(arguments);
        if (argument.starts_with('-'))
            applyOption(options, argument, arguments);
        else if (options.library.empty())
            options.library = argument;
        else
            throw UsageError("a second library is given: '" + std::string(argument) + "'");
    }
    // A request for help needs no library, so it must pass this check.
    if (options.library.empty() && !options.help)
        throw UsageError("no library is given");
    // The list starts out empty, so the first --note replaces the built-in phrase instead of
    // adding to it.
    if (options.phrase.empty())
        options.phrase = demoPhrase();
    return options;
}

std::string helpText() {
    std::ostringstream text;
    text
        << "Usage: velmora-host LIBRARY [OPTION]...\n"
           "Loads a VST 2.4 plug-in and says what it is. It uses no sound device: listen to the file that it writes.\n";
    for (const Option& option : kOptions)
        text << "\n  " << option.name << ' ' << option.argument << "\n        " << option.help;
    text << '\n';
    return text.str();
}

} // namespace velmora::host
