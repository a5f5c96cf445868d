/*
 * Holds what one run of the host tool was asked for, as plain values with defaults that parsing
 * the argument list replaces.
 */
#pragma once

#include "host/phrase.h"

#include <stdexcept>
#include <string_view>

namespace velmora::host {

struct ParameterValue {
    int index;
    float value;
};

struct Options {
    bool help = false;
    std::string library;
    HostSettings host;
    // Empty when no bank was named, which keeps that case apart from bank 0.
    std::optional<int> bank;
    std::optional<int> program;
    std::vector<ParameterValue> parameters;
    Phrase phrase;
    double tempo = 120;
    double tail = 1.5;
    std::string output;
    bool editor = false;
    std::optional<double> editorSeconds;
};

struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws `UsageError`.
Options parseOptions(std::span<const std::string_view> arguments);

std::string helpText();

} // namespace velmora::host
