#include "engine/backend/mixer_audio.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/backend/mixer_device.h"
#include "engine/service/log.h"
#include "engine/service/worker.h"

namespace engine {
namespace {

// Loading the decoders would compete with the first picture; nobody misses the first note by this much.
constexpr std::chrono::milliseconds headStart{120};
// A desktop's sound service takes about a second to start again.
constexpr Seconds retryPeriod = 2s;
// Closing takes a few milliseconds, unless the sound server is frozen.
constexpr Seconds longestClose = 2s;

}  // namespace

/// The device and what is to be heard from it; the worker alone uses them.
struct MixerAudio::Playing {
    explicit Playing(std::unique_ptr<AudioDevice> device) : device(std::move(device)) {}

    void tryToOpen() {
        if (isOpen || !mayOpen) return;
        const int opening = ++openings;
        const std::string why = device->open([this, opening] {
            worker.post([this, opening] {
                if (opening == openings) lose();
            });
        });
        if (!why.empty()) {
            if (!std::exchange(said, true)) {
                log::failure("sound device", "cannot be opened, so nothing is heard until it can: " + why);
            }
            return;
        }
        isOpen = true;
        said = false;
        if (volume) device->setMusicVolume(*volume);
        if (!music.empty()) device->playMusic(music);
    }

    void lose() {
        if (!std::exchange(isOpen, false)) return;
        device->close();
        if (!std::exchange(said, true))
            log::failure("sound device", "is lost, so nothing is heard until it returns");
    }

    /// Closes the device and lets it go, unless the mixer has stopped waiting for the close meanwhile: SDL
    /// then goes on using what is left.
    void end() {
        if (std::exchange(isOpen, false)) device->close();
        {
            const std::scoped_lock lock(ending);
            if (leftBehind) return;
            closed = true;
        }
        device.reset();
    }

    std::unique_ptr<AudioDevice> device;
    bool mayOpen = false;
    bool isOpen = false;
    /// Tells a loss of an earlier opening from one of this.
    int openings = 0;
    /// Whether the lack of a device has been said since it was last open. It keeps the lines to one a
    /// loss; a loss after the device has come back is another, and said again.
    bool said = false;
    /// What the screen that shows plays; empty for none.
    std::string music;
    std::optional<float> volume;

    std::mutex ending;
    bool closed = false;
    bool leftBehind = false;
    Playing* nextLeftBehind = nullptr;
    /// Last, so that its thread ends before what it uses.
    Worker worker;
};

MixerAudio::MixerAudio(std::filesystem::path folder)
    : MixerAudio(std::make_unique<MixerDevice>(std::move(folder)), retryPeriod) {}

MixerAudio::MixerAudio(std::unique_ptr<AudioDevice> device, Seconds retryEvery)
    : retryEvery_(retryEvery), playing_(std::make_unique<Playing>(std::move(device))) {}

void MixerAudio::open() {
    if (retrying_.joinable()) return;
    playing_->worker.post([playing = playing_.get()] {
        std::this_thread::sleep_for(headStart);
        playing->mayOpen = true;
        playing->tryToOpen();
    });
    // A sound server that starts or starts again tells nobody.
    retrying_ = std::jthread([this](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        while (!never.wait_for(lock, stop, retryEvery_, [&] { return stop.stop_requested(); })) {
            post([](Playing& playing) { playing.tryToOpen(); });
        }
    });
}

MixerAudio::~MixerAudio() {
    retrying_ = {};
    Playing& playing = *playing_;
    playing.worker.post([&playing] { playing.end(); });
    playing.worker.waitUntilIdle(longestClose);
    const std::scoped_lock lock(playing.ending);
    if (playing.closed) return;
    playing.leftBehind = true;
    // Never destroyed, for the close that hangs goes on using it; chained from a static, where the leak
    // checker sees it, without an allocation that could fail here.
    static std::atomic<Playing*> hanging{nullptr};
    playing.nextLeftBehind = hanging.exchange(playing_.release());
}

void MixerAudio::waitUntilIdle() {
    playing_->worker.waitUntilIdle();
}

void MixerAudio::post(std::function<void(Playing&)> job) {
    playing_->worker.post([playing = playing_.get(), job = std::move(job)] { job(*playing); });
}

void MixerAudio::playMusic(const std::string& name) {
    post([name](Playing& playing) {
        playing.music = name;
        if (!playing.isOpen) return playing.tryToOpen();
        playing.device->playMusic(name);
    });
}

void MixerAudio::stopMusic() {
    post([](Playing& playing) {
        playing.music.clear();
        if (playing.isOpen) playing.device->stopMusic();
    });
}

void MixerAudio::setMusicVolume(float volume) {
    post([volume](Playing& playing) {
        playing.volume = volume;
        if (playing.isOpen) playing.device->setMusicVolume(volume);
    });
}

void MixerAudio::preloadEffect(const std::string& name) {
    post([name](Playing& playing) {
        if (playing.isOpen) playing.device->preloadEffect(name);
    });
}

void MixerAudio::playEffect(const std::string& name) {
    post([name](Playing& playing) {
        if (playing.isOpen) playing.device->playEffect(name);
    });
}

void MixerAudio::stopAllEffects() {
    post([](Playing& playing) {
        if (playing.isOpen) playing.device->stopAllEffects();
    });
}

}  // namespace engine
