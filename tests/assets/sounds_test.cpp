#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/resource/file_utils.h"
#include "engine/service/audio.h"
#include "support/folders.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44'100;
constexpr int kChannels = 2;

/// The names of a table in audio/, such as effects.tsv.
std::vector<std::string> soundNames(const std::string& tableName) {
    std::ifstream table(support::assetSources() / "audio" / tableName);
    std::vector<std::string> names;
    for (std::string line; std::getline(table, line);) {
        if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find('\t')));
    }
    return names;
}

/// The samples of a 16-bit stereo WAV file, left and right in turn.
std::vector<int16_t> readWave(const fs::path& file) {
    const std::string bytes = engine::readFile(file).value_or("");
    // The chunks after "RIFF", its size and "WAVE" are each a tag, a little-endian size and the data.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + 4, sizeof size);
        if (bytes.compare(at, 4, "data") == 0) {
            std::vector<int16_t> samples(std::min<size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
            return samples;
        }
        at += 8 + size + size % 2;
    }
    return {};
}

/// What the player hears of a baked sound: MP3 is decoded as the mixer would.
std::vector<int16_t> heard(const std::string& name, const support::TempFolder& scratch) {
    const fs::path baked = support::bakedAssets() / name;
    if (baked.extension() == ".wav") return readWave(baked);
    const fs::path decoded = scratch / (name + ".wav");
    support::Process lame({"lame", "--quiet", "--decode", baked, decoded});
    EXPECT_EQ(lame.wait(), 0) << lame.output();
    return readWave(decoded);
}

/// The highest crest factor, peak over RMS in decibels, of a 40 ms window in the sound's decay. A knock
/// inside a decay stands far above its surroundings, while a window into which a note enters is left
/// out, since a new note rises through it.
double loudestKnock(const std::vector<int16_t>& samples) {
    const size_t frames = samples.size() / kChannels;
    std::vector<double> level(frames);
    std::vector<double> power(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double left = samples[kChannels * i];
        const double right = samples[kChannels * i + 1];
        level[i] = std::max(std::abs(left), std::abs(right));
        power[i] = (left * left + right * right) / kChannels;
    }
    const auto peakOf = [&](size_t from, size_t count) {
        return *std::max_element(level.begin() + from, level.begin() + from + count);
    };
    const double top = peakOf(0, frames);
    const size_t window = kRate * 40 / 1000;
    const size_t edge = kRate * 5 / 1000;
    const size_t attack =
        std::find_if(level.begin(), level.end(), [&](double l) { return l >= top / 2; }) - level.begin();
    double loudest = 0;
    for (size_t start = attack; start + window <= frames; start += kRate * 2 / 1000) {
        if (peakOf(start, edge) < peakOf(start + window - edge, edge)) continue;
        double sum = 0;
        for (size_t i = start; i < start + window; ++i) sum += power[i];
        const double rms = std::sqrt(sum / window);
        // Below this, little but rounding is left of the fade.
        if (rms < top / 1000) continue;
        loudest = std::max(loudest, 20 * std::log10(peakOf(start, window) / rms));
    }
    return loudest;
}

TEST(Effects, DieAwayWithoutASecondKnock) {
    // A clean decay measures about 15 dB; a knock in the tail of a wood block measured over 22.
    constexpr double kLimit = 20;
    const support::TempFolder scratch;
    const auto names = soundNames("effects.tsv");
    ASSERT_GT(names.size(), 60u);
    for (const std::string& name : names) {
        const auto samples = heard(name, scratch);
        ASSERT_GT(samples.size(), kRate / 10) << name;
        EXPECT_LT(loudestKnock(samples), kLimit) << name;
    }
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

/// With full scale at 1.
double rms(std::span<const int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return std::sqrt(sum / samples.size()) / 32768;
}

/// The loudest 100 ms, about as long as the ear takes to judge loudness, as the baker measures it.
double loudestRms(std::span<const int16_t> samples) {
    const size_t window = std::min<size_t>(kRate / 10 * kChannels, samples.size());
    double loudest = 0;
    for (size_t start = 0; start + window <= samples.size(); start += kRate / 100 * kChannels) {
        loudest = std::max(loudest, rms(samples.subspan(start, window)));
    }
    return loudest;
}

TEST(Effects, StandAFewDecibelsAboveTheMusicAsItPlays) {
    // Effects are mastered to stand 5 dB above the music, the touches a little less. Over 7 dB a tick
    // shouts over the tune; under 1 dB an effect sinks into it.
    constexpr double kLeast = 1;
    constexpr double kMost = 7;
    const support::TempFolder scratch;
    const auto tunes = soundNames("tunes.tsv");
    ASSERT_GT(tunes.size(), 30u);
    double power = 0;
    for (const std::string& name : tunes) {
        const double played = rms(heard(name, scratch)) * engine::startingMusicVolume;
        power += played * played;
    }
    const double music = std::sqrt(power / tunes.size());
    for (const std::string& name : soundNames("effects.tsv")) {
        const double margin = decibels(loudestRms(heard(name, scratch)) / music);
        EXPECT_GE(margin, kLeast) << name;
        EXPECT_LE(margin, kMost) << name;
    }
}

/// The level of one frequency in a stretch of the left channel, with full scale at 1 (Goertzel).
double levelAt(std::span<const int16_t> samples, double hertz) {
    const double step = 2 * std::numbers::pi * hertz / kRate;
    double real = 0;
    double imaginary = 0;
    const size_t frames = samples.size() / kChannels;
    for (size_t i = 0; i < frames; ++i) {
        // A Hann window keeps the neighbouring notes from leaking in.
        const double weight = 1 - std::cos(2 * std::numbers::pi * i / frames);
        real += weight * samples[kChannels * i] * std::cos(step * i);
        imaginary += weight * samples[kChannels * i] * std::sin(step * i);
    }
    return std::hypot(real, imaginary) / frames / 32768;
}

TEST(Effects, TheCommandMazeCheersEndOnAMajorChord) {
    // Each ends on a chord of A major, held for 470 ms and then left to ring for 200 ms as it fades. A
    // bare fifth sounds hollow: without C sharp in any octave, the chord has no third.
    const double cSharp[] = {554.37, 1108.73, 2217.46};
    const double a[] = {440, 880, 1760};
    const support::TempFolder scratch;
    for (const char* name : {"game636_success1.mp3", "game636_success2.mp3", "game636_success3.mp3"}) {
        const auto samples = heard(name, scratch);
        const size_t held = kRate * 3 / 10 * kChannels;
        const size_t fade = kRate / 5 * kChannels;
        ASSERT_GT(samples.size(), held + fade) << name;
        const auto chord = std::span(samples).last(held + fade).first(held);
        double third = 0;
        double root = 0;
        for (const double hertz : cSharp) third = std::max(third, levelAt(chord, hertz));
        for (const double hertz : a) root = std::max(root, levelAt(chord, hertz));
        EXPECT_GT(decibels(third / root), -20) << name;
    }
}

}  // namespace
