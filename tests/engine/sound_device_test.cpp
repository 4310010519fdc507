#include "support/sound_device.h"

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "engine/backend/mixer_audio.h"
#include "support/app_test.h"
#include "support/process.h"

namespace engine {
namespace {

using SoundDevice = AppTest;
using support::eventually;

/// Points the standard error at a file while it lives, to see what reaches it.
class CaughtOutput {
public:
    CaughtOutput() {
        std::fflush(stderr);
        const int file = ::open((folder_ / "caught").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(file, STDERR_FILENO);
        ::close(file);
    }
    CaughtOutput(const CaughtOutput&) = delete;
    CaughtOutput& operator=(const CaughtOutput&) = delete;
    ~CaughtOutput() { restore(); }

    /// Gives the standard error back and what reached it.
    std::string restore() {
        if (kept_ >= 0) {
            std::fflush(stderr);
            ::dup2(kept_, STDERR_FILENO);
            ::close(std::exchange(kept_, -1));
        }
        return readFile(folder_ / "caught").value_or("");
    }

private:
    support::TempFolder folder_;
    int kept_ = ::dup(STDERR_FILENO);
};

/// Writes a numbered line to the standard error every millisecond while it lives, as a font library or a
/// sanitizer on another thread may at any time.
class Chatter {
public:
    Chatter()
        : thread_([this] {
              while (!stop_) {
                  const std::string line = "chatter " + std::to_string(lines_++) + "\n";
                  [[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
                  std::this_thread::sleep_for(1ms);
              }
          }) {}
    Chatter(const Chatter&) = delete;
    Chatter& operator=(const Chatter&) = delete;
    ~Chatter() { stop(); }

    /// Stops, and gives all that was written.
    std::string stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        std::string all;
        for (int line = 0; line < lines_; ++line) all += "chatter " + std::to_string(line) + "\n";
        return all;
    }

private:
    std::atomic<bool> stop_ = false;
    std::atomic<int> lines_ = 0;
    std::thread thread_;
};

bool isMusic(const std::string& name) {
    return name.find("bgmusic") != std::string::npos;
}

/// Plays one sound on its own and says whether the device plays it.
bool plays(MixerAudio& mixer, const std::string& name) {
    const auto& device = support::soundDevice();
    isMusic(name) ? mixer.playMusic(name) : mixer.playEffect(name);
    mixer.waitUntilIdle();
    const bool heard = isMusic(name) ? device.playingMusic() == 1 : device.playing(-1) > 0;
    mixer.stopMusic();
    mixer.stopAllEffects();
    mixer.waitUntilIdle();
    return heard;
}

TEST_F(SoundDevice, EveryShippedSoundPlaysWhileAnotherThreadWritesToTheStandardError) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(files().assetFolder)) {
        const auto kind = entry.path().extension();
        if (kind == ".mp3" || kind == ".wav") names.push_back(entry.path().filename());
    }
    ASSERT_GT(names.size(), 100u);
    ASSERT_TRUE(support::soundDevice().isComplete());

    CaughtOutput caught;
    Chatter chatter;
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudio mixer(files().assetFolder);
    mixer.open();
    for (const std::string& name : names) EXPECT_TRUE(plays(mixer, name)) << name;
    const std::string written = chatter.stop();
    EXPECT_EQ(caught.restore(), written);
    EXPECT_THAT(problems(), IsEmpty());
}

/// Where each MPEG audio frame of an MP3 file without tags starts, with its length.
std::vector<std::pair<std::size_t, std::size_t>> mpegFrames(const std::string& file) {
    constexpr int kilobits[]{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr int rates[]{44100, 48000, 32000, 0};
    std::vector<std::pair<std::size_t, std::size_t>> frames;
    for (std::size_t at = 0; at + 4 <= file.size() && std::uint8_t(file[at]) == 0xFF;) {
        const auto bits = std::uint8_t(file[at + 2]);
        const int rate = rates[(bits >> 2) & 3];
        const std::size_t length = rate ? 144'000 * kilobits[bits >> 4] / rate + ((bits >> 1) & 1) : 0;
        if (length == 0) break;
        frames.emplace_back(at, length);
        at += length;
    }
    return frames;
}

TEST_F(SoundDevice, ABadSoundIsNamedOnceNotPlayedAndItsDecoderSaysNothing) {
    const auto whole = [](const std::string& name) { return *readFile(files().assetPath(name)); };
    const auto cutShort = [&](const std::string& name, std::size_t keep) {
        return whole(name).substr(0, keep);
    };
    // The frames stay whole, and what they carry is nonsense, which the decoder plays over without a
    // code to tell it by; it must still say nothing.
    std::string scrambled = whole("bgmusic_game4.mp3");
    const auto frames = mpegFrames(scrambled);
    ASSERT_GT(frames.size(), 20u);
    for (std::size_t frame = 10; frame < 20; ++frame) {
        const auto [at, length] = frames[frame];
        std::fill_n(scrambled.begin() + long(at) + 4, length - 4, '\xFF');
    }
    // And what the line that names each one that is not played says.
    const std::string unreadable = "cannot be read as a sound";
    const std::string cutInFrame = "is cut short inside a frame";
    const std::tuple<std::string, std::string, std::string> sounds[]{
        {"ef_clear.mp3", "\x89PNG rubbish", unreadable},
        {"ef_wrong.mp3", cutShort("ef_wrong.mp3", whole("ef_wrong.mp3").size() / 2), cutInFrame},
        {"ef_win.mp3", cutShort("ef_win.mp3", whole("ef_win.mp3").size() - 1), cutInFrame},
        {"bgmusic_gate.mp3", cutShort("bgmusic_gate.mp3", whole("bgmusic_gate.mp3").size() / 2), cutInFrame},
        {"bgmusic_game12.mp3",
         whole("bgmusic_game12.mp3").substr(0, 10000) + std::string(5000, 'x') +
             whole("bgmusic_game12.mp3").substr(15000),
         "loses track of its frames midway"},
        {"game599_buttonclick.wav", "RIFF rubbish", unreadable},
        {"bgmusic_game4.mp3", scrambled, ""},
        // What follows the last whole frame of a file that holds all that its header states is no damage.
        {"ef_btn.mp3", whole("ef_btn.mp3") + std::string(2000, '\0'), ""},
        {"bgmusic_menu.mp3", whole("bgmusic_menu.mp3") + std::string(2000, '\0'), ""},
    };
    for (const auto& [name, bytes, bad] : sounds) replaceAsset(name, bytes);

    CaughtOutput caught;
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        MixerAudio mixer(files().assetFolder);
        mixer.open();
        for (int again = 0; again < 2; ++again) {
            for (const auto& [name, bytes, bad] : sounds) EXPECT_EQ(plays(mixer, name), bad.empty()) << name;
        }
        // Long enough for the music to play past its damage.
        mixer.playMusic("bgmusic_game4.mp3");
        std::this_thread::sleep_for(1s);
    }
    EXPECT_EQ(caught.restore(), "");
    const auto lines = problems();
    EXPECT_EQ(lines.size(), std::size_t(std::ranges::count_if(
                                sounds, [](const auto& s) { return !std::get<2>(s).empty(); })));
    for (const auto& [name, bytes, bad] : sounds) {
        if (!bad.empty()) {
            EXPECT_THAT(lines, Contains(testing::AllOf(HasSubstr(name), HasSubstr(bad))));
        }
    }
}

/// A mixer over a device that the test takes away and gives back, trying to open it again every 10 ms.
struct Pluggable {
    explicit Pluggable(bool present = true) {
        auto owned = std::make_unique<support::PluggableDevice>(present);
        device = owned.get();
        mixer = std::make_unique<MixerAudio>(std::move(owned), 10ms);
        mixer->open();
    }

    /// Lives as long as the mixer, or longer should a close that hangs be left behind.
    support::PluggableDevice* device;
    std::unique_ptr<MixerAudio> mixer;
};

/// Long enough for many attempts to open the device again.
void letItTry(MixerAudio& mixer) {
    std::this_thread::sleep_for(200ms);
    mixer.waitUntilIdle();
}

TEST_F(SoundDevice, ALostDeviceIsNamedOnceAndOpenedAgainWithTheMusicOfTheScreenThatShows) {
    Pluggable sound;
    MixerAudio& mixer = *sound.mixer;
    support::PluggableDevice& device = *sound.device;
    mixer.playMusic("bgmusic_menu.mp3");
    mixer.waitUntilIdle();
    ASSERT_EQ(device.music(), "bgmusic_menu.mp3");

    device.takeAway();
    // Another screen opens meanwhile, and sets a volume.
    mixer.playMusic("bgmusic_gate.mp3");
    mixer.setMusicVolume(0.5f);
    mixer.playEffect("ef_btn.mp3");
    letItTry(mixer);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("sound device: is lost")));
    device.giveBack();
    EXPECT_TRUE(eventually([&] { return device.music() == "bgmusic_gate.mp3"; }, 5s));
    EXPECT_EQ(device.musicVolume(), 0.5f);
    EXPECT_THAT(device.effects(), IsEmpty());

    // A screen without music stays without it.
    device.takeAway();
    mixer.stopMusic();
    device.giveBack();
    EXPECT_TRUE(eventually([&] { return device.isOpen(); }, 5s));
    // Each loss is another, and said again.
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("sound device: is lost")));
    mixer.playEffect("ef_btn.mp3");
    mixer.waitUntilIdle();
    EXPECT_EQ(device.music(), "");
    EXPECT_THAT(device.effects(), ElementsAre("ef_btn.mp3"));
}

TEST_F(SoundDevice, StartedWithoutADeviceItSaysSoOnceAndPlaysWhenOneComes) {
    Pluggable sound(false);
    sound.mixer->playMusic("bgmusic_menu.mp3");
    letItTry(*sound.mixer);
    EXPECT_THAT(problems(), ElementsAre(testing::AllOf(HasSubstr("sound device: cannot be opened"),
                                                       HasSubstr("there is no sound server"))));
    sound.device->giveBack();
    EXPECT_TRUE(eventually([&] { return sound.device->music() == "bgmusic_menu.mp3"; }, 5s));
    EXPECT_EQ(sound.device->opens(), 1);
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(SoundDevice, TheEndWaitsAFewSecondsAtMostForADeviceThatDoesNotClose) {
    Pluggable sound;
    sound.mixer->playMusic("bgmusic_menu.mp3");
    sound.mixer->waitUntilIdle();
    sound.device->freeze();
    std::atomic<bool> ended = false;
    std::jthread ending([&] {
        sound.mixer.reset();
        ended = true;
    });
    EXPECT_TRUE(eventually([&] { return ended.load(); }, 4s));
    sound.device->thaw();
}

}  // namespace
}  // namespace engine
