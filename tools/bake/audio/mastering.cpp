#include "bake/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kChannels = 2;

// RMS levels in decibels below full scale. The music plays at half volume, about 6 dB down, and effects
// at full volume, so an effect is mastered to stand 5 dB above a tune as it is heard. Lowering the effects
// rather than raising the tunes keeps the tunes clear of the peak ceiling, and the mix of both below full
// scale.
constexpr double kTuneLevel = -24;
constexpr double kMusicVolume = -6.02;
constexpr double kEffectAboveMusic = 5;
constexpr double kEffectLevel = kTuneLevel + kMusicVolume + kEffectAboveMusic;
constexpr double kPeakCeiling = -3;

constexpr double kOnsetBelowPeak = -40;
constexpr double kRingSeconds = 0.2;
// About as long as the ear takes to judge loudness, so that a click and a fanfare compare fairly.
constexpr double kLoudnessSeconds = 0.1;

double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

size_t samplesIn(double seconds) {
    return std::lround(seconds * kSampleRate) * kChannels;
}

double peak(const Samples& samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    // Even with no note to play, the synthesiser's reverberation leaves a trace of noise.
    if (highest < amplitude(-80)) throw std::runtime_error("the score is silent");
    return highest;
}

double rms(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     samples.size());
}

double loudestRms(std::span<const float> samples) {
    const size_t window = std::min(samplesIn(kLoudnessSeconds), samples.size());
    double loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += window / 10) {
        loudest = std::max(loudest, rms(samples.subspan(start, window)));
    }
    return loudest;
}

void normalise(Samples& samples, double measured, double wantedDecibels) {
    const double headroom = amplitude(kPeakCeiling) / peak(samples);
    const double gain = std::min(amplitude(wantedDecibels) / measured, headroom);
    for (float& sample : samples) sample *= gain;
}

}  // namespace

Samples masterTune(const Samples& played, double seconds, double decibels) {
    Samples loop(samplesIn(seconds));
    for (size_t i = 0; i < played.size(); ++i) loop[i % loop.size()] += played[i];
    normalise(loop, rms(loop), kTuneLevel + decibels);
    return loop;
}

Samples masterEffect(const Samples& played, double seconds, double decibels) {
    const double threshold = peak(played) * amplitude(kOnsetBelowPeak);
    const auto onset = std::ranges::find_if(played, [&](float s) { return std::abs(s) > threshold; });
    // Stepping back to a left sample keeps the channels from changing sides.
    Samples effect(onset - (onset - played.begin()) % kChannels, played.end());
    effect.resize(samplesIn(seconds + kRingSeconds));

    const size_t fade = samplesIn(kRingSeconds);
    for (size_t left = 0; left < fade; ++left) {
        effect[effect.size() - 1 - left] *= std::pow(static_cast<double>(left) / fade, 2);
    }
    normalise(effect, loudestRms(effect), kEffectLevel + decibels);
    return effect;
}

}  // namespace bake
