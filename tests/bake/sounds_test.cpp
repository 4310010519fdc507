/*
 * Bakes short scores into wave files and checks their length, their opening and the messages for
 * faulty ones. A helper writes a score and a one-row table, plans only the sounds and returns the
 * problems, and the samples are then read back from the baked file. Tunes and effects follow
 * different rules: a tune keeps its full bars so that it can loop, while an effect drops its
 * leading silence.
 */
#include "bake/audio/sounds.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/core/files.h"
#include "bake/core/oven.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Both stereo channels are counted, because their samples alternate in the file.
constexpr size_t kSamplesPerSecond = 2 * 44'100;

class Sounds : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder_); }

    /// Bakes out.wav from music that starts on line 6 of its score, and returns the problems.
    std::vector<std::string> bakeScore(const std::string& use, const std::string& music,
                                       const std::string& options) {
        const fs::path audio = folder_ / "audio";
        fs::create_directories(audio / use);
        writeFile(audio / use / "score.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n" + music + "\n");
        writeFile(audio / (use + ".tsv"), "out.wav\tscore\t" + options + "\n");
        Plan plan(folder_);
        planSounds(plan);
        return bakeInto(folder_ / "baked", plan, "test").problems;
    }

    std::vector<int16_t> baked() const {
        // A plain PCM wave file has 44 bytes of header before its samples.
        constexpr size_t kWaveHeader = 44;
        const std::string bytes = readFile(folder_ / "baked/out.wav").substr(kWaveHeader);
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return samples;
    }

private:
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    fs::path folder_ = fs::temp_directory_path() / ("vorpeld-sounds-" + std::to_string(getpid()));
};

int openingPeak(const std::vector<int16_t>& samples) {
    // One hundredth of a second is 882 samples, or 441 per channel. The span needs at least that
    // many, so call this only on a bake that succeeded.
    return std::ranges::max(std::span(samples).first(kSamplesPerSecond / 100));
}

TEST_F(Sounds, ATuneLastsExactlyItsBarsAndRingsOverIntoItsStart) {
    // The flute holds its last note to the bar line; the score's own wood block would have died away.
    ASSERT_THAT(bakeScore("tunes", "%%MIDI program 115\nz2 | c z | z g |]", "tempo=75 instrument=73"),
                IsEmpty());
    // The tempo is a percentage: 75 of 120 is 90 beats a minute, so 3 bars of 2 beats last 6 x 60
    // / 90 = 4 seconds.
    EXPECT_EQ(baked().size(), 4 * kSamplesPerSecond);
    // The tune opens with a bar of rest, so sound here can only be the last note ringing on past
    // the end.
    EXPECT_GT(openingPeak(baked()), 500);
}

TEST_F(Sounds, AnEffectStartsAtItsFirstSound) {
    ASSERT_THAT(bakeScore("effects", "z c", ""), IsEmpty());
    EXPECT_GT(openingPeak(baked()), 500);
}

TEST_F(Sounds, AFaultIsRefusedWithItsPlace) {
    const struct {
        const char* music;
        const char* options;
        const char* problem;
    } cases[] = {
        {"c d | e f |\ng a b | c2 |]", "", "score.abc:7: "},
        {"c d | e f | g |]", "", "score.abc: the first and last bars"},
        {"c d |\nQ:1/4=60\ne f |]", "", "tunes.tsv:1: a score keeps one tempo"},
        {"z2 | z2 |]", "", "tunes.tsv:1: the score is silent"},
        {"c d |]", "instrument=73", "tunes.tsv:1: the score names no %%MIDI program"},
        {"c d |]", "tempo=0", "tunes.tsv:1: tempo goes from"},
        {"c d |]", "speed=80", "tunes.tsv:1: there is no option 'speed'"},
    };
    for (const auto& [music, options, problem] : cases) {
        EXPECT_THAT(bakeScore("tunes", music, options), ElementsAre(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace bake
