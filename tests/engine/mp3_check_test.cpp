#include <random>
#include <string>

#include <gmock/gmock.h>

#include "engine/backend/mp3_decoder.h"
#include "engine/resource/file_utils.h"
#include "support/folders.h"
#include "support/process.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::IsNull;

/// Sounds made for a test by the encoders that the assets are baked with, in a folder of their own.
class Encoded {
public:
    /// Some seconds of a chord in `channels` channels at `rate`, encoded by the command that `encoder`
    /// begins, which is given the WAV file and the name of what it is to write.
    std::string make(const std::string& name, support::Process::Words encoder, int channels = 2,
                     int rate = 44100, const std::string& seconds = "0.5") {
        const auto wave = folder_ / (name + ".wav");
        run({"sox", "-n", "-r", std::to_string(rate), "-c", std::to_string(channels), wave, "synth", seconds,
             "sine", "440", "sine", "660"});
        encoder.insert(encoder.end(), {wave, folder_ / name});
        run(encoder);
        return readFile(folder_ / name).value_or("");
    }

    std::filesystem::path write(const std::string& name, const std::string& bytes) const {
        writeFile(folder_ / name, bytes);
        return folder_ / name;
    }

private:
    static void run(const support::Process::Words& command) {
        support::Process process(command);
        ASSERT_EQ(process.wait(), 0) << command[0] << ": " << process.output();
    }

    support::TempFolder folder_;
};

const support::Process::Words lame{"lame", "--quiet"};
const support::Process::Words layer2{"twolame", "--quiet"};
const support::Process::Words layer2FreeFormat{"twolame", "--quiet", "--freeformat", "-b", "200", "-m", "j"};
const support::Process::Words layer3FreeFormat{"lame", "--quiet", "--freeformat", "-b", "320"};

std::string baked(const std::string& name) {
    return *readFile(support::bakedAssets() / name);
}

/// Bytes that no encoder made, the same at every run.
std::string noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = char(random());
    return bytes;
}

std::size_t samplesOf(const Mp3Check& check) {
    return check.bytes / std::size_t(2 * std::max(check.channels, 1));
}

TEST(Mp3Check, PlaysWhatIsWholeWhateverFollowsItsLastFrame) {
    Encoded encoded;
    const std::string zeros(2000, '\0');
    const std::string tagAtEnd = "TAG" + std::string(125, ' ');
    const std::string layer2Stereo = encoded.make("stereo.mp2", layer2);
    // Each beside the file whose samples it is to give.
    const std::pair<std::string, std::string> cases[]{
        {baked("ef_btn.mp3") + zeros, baked("ef_btn.mp3")},
        {baked("bgmusic_menu.mp3") + zeros, baked("bgmusic_menu.mp3")},
        {layer2Stereo + zeros, layer2Stereo},
        {baked("ef_win.mp3") + tagAtEnd, baked("ef_win.mp3")},
        {baked("ef_btn.mp3") + noise(3000, 1), baked("ef_btn.mp3")},
        {baked("ef_win.mp3") + noise(20'000, 2), baked("ef_win.mp3")},
        {baked("bgmusic_menu.mp3") + noise(200'000, 3), baked("bgmusic_menu.mp3")},
        {layer2Stereo + noise(5000, 4), layer2Stereo},
    };
    int row = 0;
    for (const auto& [file, plain] : cases) {
        Mp3Check check;
        const std::string samples = decodeMp3(encoded.write("with.mp3", file), check);
        Mp3Check expected;
        EXPECT_TRUE(samples == decodeMp3(encoded.write("plain.mp3", plain), expected)) << row;
        EXPECT_THAT(check.damage, IsNull()) << row;
        EXPECT_GT(check.bytes, 0u) << row;
        ++row;
    }
}

TEST(Mp3Check, PlaysAStreamWhoseChannelsChangeOrWhoseFramesStateNoBitRate) {
    Encoded encoded;
    const std::string monoMp3 = encoded.make("mono.mp3", lame, 1);
    const std::string stereoMp3 = encoded.make("stereo.mp3", lame);
    const std::string monoLayer2 = encoded.make("mono.mp2", layer2, 1);
    const std::string stereoLayer2 = encoded.make("stereo.mp2", layer2);
    const std::string freeFormat = encoded.make("free.mp3", layer3FreeFormat);
    const auto samples = [&](const std::string& part) {
        return samplesOf(checkMp3(encoded.write("part", part)));
    };
    // Each with the samples of its parts. Where the second part has an encoder's tag of its own, its
    // delay is played too.
    const std::pair<std::string, std::size_t> cases[]{
        {monoMp3 + stereoMp3, samples(monoMp3) + samples(stereoMp3)},
        {monoLayer2 + stereoLayer2, samples(monoLayer2) + samples(stereoLayer2)},
        {stereoLayer2 + monoLayer2, samples(monoLayer2) + samples(stereoLayer2)},
        {freeFormat, samples(stereoMp3)},
    };
    int row = 0;
    for (const auto& [file, expected] : cases) {
        const Mp3Check check = checkMp3(encoded.write("sound.mp3", file));
        EXPECT_THAT(check.damage, IsNull()) << row;
        EXPECT_EQ(check.channels, 2) << row;
        EXPECT_GE(samplesOf(check), expected) << row;
        EXPECT_LE(samplesOf(check), expected + 3 * 1152) << row;
        // The stream that plays it gives the same.
        const auto stream = Mp3Stream::open(encoded.write("sound.mp3", file), check);
        EXPECT_NE(stream, nullptr) << row;
        if (stream) {
            std::string all(std::size_t(stream->size()) + 100, '\0');
            EXPECT_EQ(stream->read(all.data(), all.size()), std::size_t(stream->size())) << row;
        }
        ++row;
    }
}

TEST(Mp3Check, SaysWhatIsWrongWithADamagedStream) {
    Encoded encoded;
    const std::string win = baked("ef_win.mp3");
    const std::string layer2Stereo = encoded.make("stereo.mp2", layer2);
    const std::string slower = encoded.make("slower.mp3", lame, 2, 22050);
    const std::pair<std::string, std::string> cases[]{
        {win.substr(0, win.size() - 50), "cut short inside a frame"},
        {layer2Stereo.substr(0, layer2Stereo.size() - 300), "cut short inside a frame"},
        {win.substr(0, win.size() / 2) + std::string(300, 'x') + win.substr(win.size() / 2),
         "loses track of its frames midway"},
        {win.substr(0, win.size() / 2) + std::string(2000, '\0'), "fewer samples than its header states"},
        {encoded.make("faster.mp3", lame) + slower, "changes its sample rate midway"},
        // Its frames switch between joint and separate stereo, as such an encoder makes them.
        {encoded.make("free.mp2", layer2FreeFormat), "states no bit rate"},
    };
    int row = 0;
    for (const auto& [file, damage] : cases) {
        Mp3Check check;
        EXPECT_TRUE(decodeMp3(encoded.write("sound.mp3", file), check).empty()) << row;
        EXPECT_FALSE(check.isPlayable()) << row;
        EXPECT_THAT(check.damage ? check.damage : "", HasSubstr(damage)) << row;
        ++row;
    }
}

TEST(Mp3Check, PlaysAStreamOfOneFrame) {
    Encoded encoded;
    const std::string layer3 =
        encoded.make("short.mp3", {"lame", "--quiet", "-t", "-b", "128"}, 2, 44100, "0.001");
    // At this bit rate and sample rate a frame has 417 bytes, and one more where its header says so.
    const std::size_t firstFrame = 417 + ((std::uint8_t(layer3.at(2)) >> 1) & 1);
    ASSERT_GT(layer3.size(), firstFrame);
    for (const std::string& file :
         {layer3.substr(0, firstFrame), encoded.make("short.mp2", layer2, 2, 44100, "0.001")}) {
        Mp3Check check;
        const std::string wave = decodeMp3(encoded.write("sound.mp3", file), check);
        EXPECT_THAT(check.damage, IsNull()) << file.size();
        EXPECT_EQ(samplesOf(check), 1152u) << file.size();
        // And so does the stream that plays it.
        const auto stream = Mp3Stream::open(encoded.write("sound.mp3", file), check);
        ASSERT_NE(stream, nullptr);
        std::string all(wave.size() + 100, '\0');
        all.resize(stream->read(all.data(), all.size()));
        EXPECT_TRUE(all == wave) << file.size();
    }
}

}  // namespace
}  // namespace engine
