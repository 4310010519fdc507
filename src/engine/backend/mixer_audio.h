#pragma once

#include <filesystem>
#include <memory>
#include <thread>

#include "engine/backend/audio_device.h"
#include "engine/seconds.h"
#include "engine/service/audio.h"

namespace engine {

/// Plays through the sound device, or stays silent without one. Opening the device and decoding
/// happen on a thread of its own, so that no frame waits for them. A device that is missing or lost is
/// said once, tried again now and then and with each new tune, and goes on with the music asked for last.
class MixerAudio : public Audio {
public:
    /// Plays through SDL_mixer the sounds of `folder`.
    explicit MixerAudio(std::filesystem::path folder);
    /// Plays through `device`, trying to open it again every `retryEvery` while it is closed.
    MixerAudio(std::unique_ptr<AudioDevice> device, Seconds retryEvery);
    /// Waits a few seconds at most for the device to close, for a frozen sound server holds the close for as
    /// long as it is frozen; what is stored is safe long before. A close that takes longer is left running.
    ~MixerAudio() override;

    /// Opens the device in the background; until then nothing is heard. Its threads read SDL's settings,
    /// so this waits until whoever changes them has done so.
    void open();

    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& name) override;
    void playEffect(const std::string& name) override;
    void stopAllEffects() override;

    /// Blocks until all that was asked for has reached the device.
    void waitUntilIdle();

private:
    struct Playing;

    void post(std::function<void(Playing&)> job);

    Seconds retryEvery_;
    /// What the mixer's thread uses. It is kept for good should closing the device hang.
    std::unique_ptr<Playing> playing_;
    /// Asks for another try while the device is closed.
    std::jthread retrying_;
};

}  // namespace engine
