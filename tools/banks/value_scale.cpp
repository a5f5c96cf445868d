/*
 * Finds the parameter value for a displayed text by running the parameter's own formatter over the
 * range 0 to 1 and keeping the stretches of equal text. ValueScale::of hands out a scale, shared
 * by parameters whose probed texts agree; valueOf then looks for the exact text and, failing that,
 * interpolates between neighbours of the same unit.
 */
#include "value_scale.h"

#include "params/value_formats.h"
#include "words.h"

#include <cmath>
#include <map>

namespace velmora::banks {
namespace {

constexpr int kSweepPoints = 28800; // four for each step of the finest scale, the cents of a pitch modulation
constexpr int kProbePoints = 17;

std::string textAt(Param param, float value, const ParamValues& params) {
    const std::string text = simplified(paramInfo(param).format({param, value, params}));
    // Otherwise "-0.0db" and "0.0db" would be two separate steps; "-0.5db" keeps its sign.
    const bool isMinusZero = text.starts_with("-0") && leadingNumber(text) == 0;
    return isMinusZero ? text.substr(1) : text;
}

struct Quantity {
    double number = 0;
    std::string unit; // all that stands around the number
};

// Brings khz and sec to hz and ms, so "1.5khz" becomes 1500 with the unit "#hz" and can be
// compared with "900hz". The # marks where the number stood; a text without digits, such as "off",
// gets a unit of its own, "off#".
Quantity quantityOf(const std::string& text) {
    const std::size_t start = std::min(text.find_first_of("-0123456789"), text.size());
    const std::size_t end = std::min(text.find_first_not_of("-0123456789.", start), text.size());
    const double number = leadingNumber(text.substr(start, end - start));
    const std::string before = text.substr(0, start) + '#';
    const std::string after = text.substr(end);
    if (after == "khz" || after == "sec")
        return {number * 1000, before + (after == "khz" ? "hz" : "ms")};
    return {number, before + after};
}

} // namespace

const ValueScale& ValueScale::of(Param param, const ParamValues& params) {
    // Many parameters share a scale, and a few texts tell which.
    static std::map<std::string, ValueScale> known;
    std::string probes;
    for (int point = 0; point <= kProbePoints; ++point)
        probes += textAt(param, static_cast<float>(point) / kProbePoints, params) + '|';

    // A miss costs a full sweep of the range. std::map keeps its elements in place, so references
    // handed out earlier stay valid.
    const auto found = known.find(probes);
    return found != known.end() ? found->second : known.emplace(probes, ValueScale(param, params)).first->second;
}

ValueScale::ValueScale(Param param, const ParamValues& params) {
    for (int point = 0; point <= kSweepPoints; ++point) {
        const float value = static_cast<float>(point) / kSweepPoints;
        std::string text = textAt(param, value, params);
        if (steps.empty() || steps.back().text != text)
            steps.push_back({std::move(text), value, value});
        steps.back().highest = value;
    }
}

float ValueScale::Step::value() const {
    // The ends and the centre often mean "off", and only when they are met exactly.
    for (const float exact : {0.0f, 1.0f, 0.5f})
        if (lowest <= exact && exact <= highest)
            return exact;
    return (lowest + highest) / 2;
}

float ValueScale::valueOf(std::string_view text) const {
    const std::string wanted = simplified(text);
    if (const auto step = std::ranges::find(steps, wanted, &Step::text); step != steps.end())
        return step->value();

    const Quantity target = quantityOf(wanted);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Quantity from = quantityOf(steps[i - 1].text);
        const Quantity to = quantityOf(steps[i].text);
        // Falling scales work too, as both differences change sign. Where the two numbers are
        // equal the division gives an infinity or NaN, which the range test refuses. From "10ms"
        // at 0.2 to "20ms" at 0.4, "15ms" has a share of 0.5 and gives 0.3.
        const double share = (target.number - from.number) / (to.number - from.number);
        if (from.unit == target.unit && to.unit == target.unit && share >= 0 && share <= 1)
            return std::lerp(steps[i - 1].value(), steps[i].value(), static_cast<float>(share));
    }
    throw Mistake(quoted(text) + " is not on the scale from " + quoted(steps.front().text) + " to " +
                  quoted(steps.back().text));
}

} // namespace velmora::banks
