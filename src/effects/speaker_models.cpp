#include "effects/speaker_models.h"

#include <algorithm>

// All are least-squares fits to drawn magnitude responses at 44.1 kHz. The cabinets have 14 poles and 14 zeros, which
// leaves room to spread them out for twice the rate.

namespace velmora {
namespace {

constexpr SpeakerKernel inTimeOrder(SpeakerKernel kernel) {
    std::reverse(kernel.begin() + 1, kernel.end());
    return kernel;
}

/// Doubling every delay keeps the response in place and mirrors it below the new half rate. The three-point average
/// removes that mirror image.
constexpr CabinetModel atTwiceTheRate(const CabinetModel& model) {
    CabinetModel spread{{}, {}, model.level};
    for (std::size_t i = 0; 2 * i + 2 < CabinetModel::kSize; ++i) {
        spread.feedForward[2 * i] += 0.25f * model.feedForward[i];
        spread.feedForward[2 * i + 1] += 0.5f * model.feedForward[i];
        spread.feedForward[2 * i + 2] += 0.25f * model.feedForward[i];
        spread.feedback[2 * i + 1] = model.feedback[i];
    }
    return spread;
}

template <typename Speaker, std::size_t Count, typename Conversion>
constexpr std::array<Speaker, Count> converted(std::array<Speaker, Count> speakers, Conversion convert) {
    std::ranges::transform(speakers, speakers.begin(), convert);
    return speakers;
}

} // namespace

constexpr std::array<SpeakerKernel, 5> AmpSimFirTables{{
    // Tight and bright: 700 Hz to 5 kHz, with its peak at 3.3 kHz.
    {0.00391f,  -0.00391f, 0.00388f,  -0.05090f, -0.12140f, -0.17387f, -0.18781f, -0.13687f, -0.02840f, 0.10889f,
     0.22957f,  0.29413f,  0.27942f,  0.20096f,  0.09039f,  -0.00629f, -0.05954f, -0.06275f, -0.03304f, 0.00452f,
     0.03044f,  0.03946f,  0.03633f,  0.02878f,  0.02046f,  0.01196f,  0.00327f,  -0.00320f, -0.00486f, -0.00193f,
     0.00104f,  -0.00132f, -0.01051f, -0.02206f, -0.02881f, -0.02668f, -0.01809f, -0.01014f, -0.00878f, -0.01461f,
     -0.02310f, -0.02927f, -0.03137f, -0.03166f, -0.03260f, -0.03438f, -0.03423f, -0.03028f, -0.02346f, -0.01792f,
     -0.01667f, -0.01972f, -0.02313f, -0.02403f, -0.02205f, -0.02144f, -0.02504f, -0.03302f, -0.04017f, -0.04111f,
     -0.03309f, -0.01975f, -0.00636f, 0.00091f},
    // A thump at 500 Hz, a scoop at 1.1 kHz and a peak at 2.6 kHz.
    {0.00200f,  -0.02237f, -0.05244f, -0.08283f, -0.10453f, -0.11462f, -0.10046f, -0.06113f, -0.00298f, 0.06280f,
     0.10923f,  0.12427f,  0.10461f,  0.04306f,  -0.05193f, -0.15587f, -0.23634f, -0.27856f, -0.26015f, -0.19494f,
     -0.10672f, -0.02701f, 0.02777f,  0.05735f,  0.06810f,  0.07197f,  0.07914f,  0.08912f,  0.09308f,  0.08897f,
     0.07629f,  0.05398f,  0.02558f,  0.00318f,  -0.01410f, -0.02044f, -0.02078f, -0.01629f, -0.01136f, -0.00952f,
     -0.00669f, -0.00014f, 0.00870f,  0.01781f,  0.02787f,  0.03395f,  0.03512f,  0.03515f,  0.03351f,  0.02997f,
     0.02778f,  0.02200f,  0.02054f,  0.01831f,  0.01651f,  0.02045f,  0.02194f,  0.02442f,  0.02765f,  0.02659f,
     0.02517f,  0.02000f,  0.01275f,  0.00834f},
    // The deepest and the darkest, with its peak at 1.8 kHz.
    {0.00200f,  0.00533f,  0.00816f,  0.00725f,  0.00164f,  -0.00805f, -0.01995f, -0.03037f, -0.03461f, -0.02692f,
     -0.00277f, 0.04014f,  0.09875f,  0.16545f,  0.22815f,  0.27527f,  0.30188f,  0.27123f,  0.21761f,  0.14708f,
     0.07045f,  -0.00024f, -0.05606f, -0.09300f, -0.11101f, -0.11326f, -0.10369f, -0.08619f, -0.06387f, -0.03938f,
     -0.01507f, 0.00696f,  0.02451f,  0.03280f,  0.03565f,  0.03538f,  0.03270f,  0.02817f,  0.02208f,  0.01477f,
     0.00667f,  -0.00167f, -0.00975f, -0.01701f, -0.02309f, -0.02764f, -0.03069f, -0.03267f, -0.03383f, -0.03646f,
     -0.03952f, -0.04298f, -0.04671f, -0.05020f, -0.05293f, -0.05404f, -0.05295f, -0.04917f, -0.04301f, -0.03492f,
     -0.02605f, -0.01734f, -0.00990f, -0.00538f},
    // An open back: little bass, and peaks at 1.6 and 3 kHz.
    {0.00200f,  -0.00066f, -0.00015f, 0.00334f,  0.00849f,  0.01289f,  0.01510f,  0.01398f,  0.00839f,  0.00039f,
     -0.00993f, -0.02345f, -0.03587f, -0.04546f, -0.04876f, -0.04168f, -0.02866f, -0.01215f, 0.00471f,  0.01894f,
     0.03354f,  0.04976f,  0.07230f,  0.09953f,  0.12259f,  0.13989f,  0.14725f,  0.13989f,  0.11294f,  0.06378f,
     0.00193f,  -0.06427f, -0.11684f, -0.13989f, -0.13639f, -0.10273f, -0.05010f, 0.00083f,  0.04255f,  0.05735f,
     0.03896f,  0.00596f,  -0.02875f, -0.06150f, -0.08549f, -0.09142f, -0.08189f, -0.06387f, -0.04129f, -0.01694f,
     0.00746f,  0.02426f,  0.03282f,  0.03291f,  0.02206f,  0.00743f,  -0.01023f, -0.02393f, -0.03067f, -0.03086f,
     -0.02304f, -0.01711f, -0.00856f, -0.00391f},
    // One band around 2.6 kHz.
    {0.00050f, 0.03748f, 0.09011f, 0.14927f, 0.19539f, 0.21045f, 0.18055f, 0.10972f, 0.00531f, -0.10324f, -0.18411f,
     -0.24066f, -0.19971f, -0.15146f, -0.09037f, -0.03450f},
}};

constexpr std::array<CabinetModel, 3> CabinetModels{{
    // Flat from 100 Hz, with a sharp peak at 4 kHz.
    {{0.952579f, 0.423653f, 0.904055f, -1.635424f, -0.680671f, -1.917016f, 0.539860f, -0.119834f, 1.161989f, 0.145715f,
      0.431476f, -0.165572f, 0.010910f, -0.074298f, 0.022578f},
     {0.373288f, -0.379113f, 2.241885f, -0.932142f, 0.560630f, -1.894156f, 0.970398f, -0.097243f, 0.856674f, -0.378145f,
      -0.103580f, -0.220753f, 0.000000f, 0.000000f},
     1},
    // A resonance at 130 Hz and a broad peak at 2.8 kHz.
    {{0.632137f, 0.438063f, -0.596494f, -0.628806f, -0.336004f, -0.086096f, 0.115384f, 0.104014f, 0.138534f, 0.131384f,
      0.147387f, 0.062151f, -0.104450f, -0.041427f, 0.024224f},
     {0.618938f, 1.805933f, -0.722064f, -1.289667f, -0.204799f, 0.573052f, 0.739643f, -0.027903f, -0.435426f,
      -0.412838f, 0.095863f, 0.441897f, -0.023331f, -0.160082f},
     1.0f / 3},
    // Full in the middle, and falling from 2.5 kHz.
    {{0.751134f, 0.246044f, -0.284785f, -0.390454f, -0.389755f, -0.275536f, -0.115573f, -0.000977f, 0.030914f,
      0.026214f, 0.063732f, 0.153242f, 0.125075f, 0.025404f, 0.035321f},
     {0.582602f, 0.949284f, 0.166086f, -0.293764f, -0.424852f, -0.286373f, -0.008059f, 0.221603f, 0.245258f, 0.055112f,
      -0.160776f, -0.069384f, 0.068920f, -0.046781f},
     1.0f / 3},
}};

constexpr std::array<SpeakerKernel, 5> kAmpSimResponses = converted(AmpSimFirTables, inTimeOrder);
constexpr std::array<CabinetModel, 3> kHighRateCabinetModels = converted(CabinetModels, atTwiceTheRate);

} // namespace velmora
