/*
 * Synthesises the short tactile sounds in code instead of loading recordings. Each recipe gives a
 * length, a pitch curve and a function that turns the current moment into a sample; Synthesise
 * steps through time, shapes the ends and limits the level. The finished clips are returned by
 * name.
 */
#include "presentation/feel/FeelClips.h"

#include "engine/core/InvalidOperation.h"
#include "engine/core/Math.h"
#include "engine/core/SubtractiveRandom.h"

namespace ostravel {
namespace {

constexpr int SampleRate = 24000;
constexpr float Attack = 0.003f, Release = 0.009f; // seconds
constexpr float NoiseSmoothing = 0.22f;
constexpr float Peak = 0.85f;

/// What one sample is made from.
struct Moment {
    float t = 0;     // seconds
    float phase = 0; // radians
    float noise = 0;
    float dullNoise = 0;
};

// Swings the loudness between 0.28 and 1, about 6.5 times a second.
float Tremble(float t) {
    return 0.64f + 0.36f * std::sin(41 * t);
}

float Plastic(const Moment& at) {
    return Tremble(at.t) * (0.18f * std::sin(at.phase) + 0.08f * std::sin(2.02f * at.phase) + 0.16f * at.dullNoise);
}

float Fabric(const Moment& at) {
    return Tremble(at.t) * (0.08f * at.noise + 0.6f * at.dullNoise);
}

// A higher rate dies away faster: at 42, a 0.11 second clip ends at about 1% of its starting
// strength.
template <int DecayRate>
float Struck(const Moment& at) {
    const float tone = 0.52f * std::sin(at.phase) + 0.13f * std::sin(2.1f * at.phase) + 0.22f * at.dullNoise;
    return tone * std::exp(-DecayRate * at.t);
}

float Gulp(const Moment& at) {
    // A brief 510 Hz chirp centred on 0.11 seconds; 0.025 seconds to either side it is down to
    // about 37%.
    const float whistle = 0.18f * std::sin(2 * Pi * 510 * at.t) * std::exp(-Square((at.t - 0.11f) / 0.025f));
    return Struck<14>(at) + whistle;
}

struct Recipe {
    std::string_view name;
    float seconds;
    // For "pop" the pitch starts at 155 + 560 = 715 Hz and falls towards 155.
    float (*hertz)(float t);
    float (*value)(const Moment&);
};

// clang-format off
constexpr Recipe Recipes[] = {
    {"grab",    0.11f, [](float)   { return 430.0f; },                        Struck<42>},
    {"plastic", 0.64f, [](float t) { return 730 + 125 * std::sin(23 * t); },  Plastic},
    {"fabric",  0.64f, [](float)   { return 280.0f; },                        Fabric},
    {"pop",     0.19f, [](float t) { return 155 + 560 * std::exp(-48 * t); }, Struck<29>},
    {"land",    0.11f, [](float)   { return 135.0f; },                        Struck<42>},
    {"swallow", 0.3f,  [](float t) { return 125 + 380 * std::exp(-16 * t); }, Gulp},
};
// clang-format on

std::vector<float> Synthesise(const Recipe& recipe) {
    // The seed depends only on the name's length, so each run gives the same noise: "grab" and
    // "land" both use 71 * 4 + 173 = 457.
    SubtractiveRandom random(71 * static_cast<int>(recipe.name.size()) + 173);
    std::vector<float> samples(CeilToInt(recipe.seconds * SampleRate));
    Moment at;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        at.t = static_cast<float>(i) / SampleRate;
        at.noise = static_cast<float>(random.NextDouble() * 2 - 1);
        // Moves 22% of the way to the new noise, which softens the hiss: from 0, two samples of 1
        // give 0.22 and then about 0.39.
        at.dullNoise += NoiseSmoothing * (at.noise - at.dullNoise);
        // The phase is summed step by step because the pitch varies; multiplying the current pitch
        // by the time would distort the sweep.
        at.phase += 2 * Pi * recipe.hertz(at.t) / SampleRate;
        // Fades in over the first 72 samples and out over the last 216, so the clip does not click
        // at its ends.
        const float envelope = std::min(1.0f, at.t / Attack) * std::min(1.0f, (recipe.seconds - at.t) / Release);
        samples[i] = std::clamp(envelope * recipe.value(at), -Peak, Peak);
    }
    return samples;
}

AudioClipRef CreateFeelClip(const Recipe& recipe) {
    const std::string name(recipe.name);
    AudioClipRef clip = AudioClip::Create("P9 " + name + " v1", Synthesise(recipe), 1, SampleRate);
    if (!clip->LoadData()) throw InvalidOperation("Could not initialize tactile audio " + name);
    return clip;
}

} // namespace

std::map<std::string, AudioClipRef, std::less<>> CreateFeelClips() {
    std::map<std::string, AudioClipRef, std::less<>> clips;
    for (const Recipe& recipe : Recipes) clips.emplace(recipe.name, CreateFeelClip(recipe));
    return clips;
}

} // namespace ostravel
