#pragma once

namespace velmora {

/// A costly curve whose input seldom moves: it is computed again only when the input has changed.
template <float (*Curve)(float)>
class Cached {
public:
    float operator()(float input) {
        if (input != lastInput) {
            lastInput = input;
            result = Curve(input);
        }
        return result;
    }

private:
    float lastInput = 0;
    float result = Curve(0);
};

} // namespace velmora
