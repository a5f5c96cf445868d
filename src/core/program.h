#pragma once

#include "params/param_table.h"
#include "params/relaxed.h"
#include "params/text.h"

#include <algorithm>
#include <span>

namespace velmora {

inline constexpr std::size_t kProgramNameCapacity = 31;
using ProgramName = FixedString<kProgramNameCapacity>;

inline constexpr auto kAllParams = [] {
    std::array<Param, kParameterCount> params{};
    for (int index = 0; index < kParameterCount; ++index)
        params[index] = static_cast<Param>(index);
    return params;
}();

/// The parameters that `Param::ReloadProgram` puts back.
inline constexpr auto kReloadedParams = std::span(kAllParams).first<798>();

/// A copy of one program, to pass around.
struct Program {
    ProgramValues values{};
    ProgramName name;
};

/// One value for each parameter, which any thread may read and write.
class SharedValues {
public:
    Relaxed<float>& operator[](Param param) { return values[indexOf(param)]; }
    float operator[](Param param) const { return values[indexOf(param)]; }

    void storeAll(const ProgramValues& from) { std::ranges::copy(from, values.begin()); }
    void fill(float value) { std::ranges::fill(values, value); }

    ProgramValues all() const {
        ProgramValues copy;
        std::ranges::copy(values, copy.begin());
        return copy;
    }

private:
    std::array<Relaxed<float>, kParameterCount> values;
};

/// A program's name, which any thread may read and write. A reader that meets a writer may see a mix of both names.
class SharedName {
public:
    void store(std::string_view name) {
        for (std::size_t i = 0; i < characters.size(); ++i)
            characters[i] = i < name.size() ? name[i] : '\0';
    }

    ProgramName load() const {
        ProgramName name;
        for (const char character : characters) {
            if (character == '\0')
                break;
            name += character;
        }
        return name;
    }

private:
    std::array<Relaxed<char>, kProgramNameCapacity> characters;
};

/// A program that any thread may read and write.
struct SharedProgram {
    SharedValues values;
    SharedName name;

    Program copy() const { return {values.all(), name.load()}; }

    void store(const Program& program) {
        values.storeAll(program.values);
        name.store(program.name);
    }
};

/// What a two-state parameter makes of `value`; any other parameter takes it as it is.
inline float snapped(Param param, float value) {
    if (!paramInfo(param).switchParameter)
        return value;
    return value < 0.5f ? 0.0f : 1.0f;
}

} // namespace velmora
