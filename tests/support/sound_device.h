#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/audio_device.h"
#include "engine/service/shared_library.h"

namespace support {

/// What the sound device is doing, asked of the mixer library that the program opens, so that a test sees
/// what would be heard rather than what was asked for. Works once a `MixerAudio` has opened the device.
struct SoundDevice : engine::SharedLibrary {
    SoundDevice() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

    /// 1 while music plays.
    int (*const playingMusic)() = find<int (*)()>("Mix_PlayingMusic");
    /// How many channels play; -1 for all of them.
    int (*const playing)(int channel) = find<int (*)(int)>("Mix_Playing");
    /// Sets the music volume from 0 to 128, or only gives it with -1.
    int (*const volumeMusic)(int volume) = find<int (*)(int)>("Mix_VolumeMusic");
};

const SoundDevice& soundDevice();

/// The music volume, from 0 to 1, with which the program's sound device starts, opened on SDL's silent
/// driver.
float startingMusicVolume();

/// A sound device that the test takes away and gives back, as a sound server that ends and starts again,
/// and that may be frozen, as a stopped server, so that closing it waits until it is thawed. It notes
/// what would be heard. Any thread may call it.
class PluggableDevice : public engine::AudioDevice {
public:
    explicit PluggableDevice(bool present = true) : present_(present) {}

    /// Loses the open device and keeps it from opening again until it is given back.
    void takeAway();
    void giveBack();
    void freeze();
    void thaw();

    /// Empty while none is heard.
    std::string music() const;
    std::optional<float> musicVolume() const;
    std::vector<std::string> effects() const;
    int opens() const;
    bool isOpen() const;

    std::string open(std::function<void()> lost) override;
    void close() override;
    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string& name) override;
    void stopAllEffects() override {}

private:
    mutable std::mutex mutex_;
    std::condition_variable thawed_;
    bool present_;
    bool frozen_ = false;
    bool open_ = false;
    int opens_ = 0;
    std::function<void()> lost_;
    std::string music_;
    std::optional<float> volume_;
    std::vector<std::string> effects_;
};

}  // namespace support
