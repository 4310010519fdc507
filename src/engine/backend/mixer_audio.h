#pragma once

#include <filesystem>
#include <memory>

#include "engine/backend/audio_device.h"
#include "engine/service/audio.h"
#include "engine/service/worker.h"

namespace engine {

/// Plays through the sound device, or stays silent without one. Opening the device and decoding
/// happen on a thread of its own, so that no frame waits for them.
class MixerAudio : public Audio {
public:
    /// Plays through SDL_mixer the sounds of `folder`.
    explicit MixerAudio(std::filesystem::path folder);
    explicit MixerAudio(std::unique_ptr<AudioDevice> device);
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
    void waitUntilIdle() { worker_.waitUntilIdle(); }

private:
    void post(std::function<void(AudioDevice&)> job);

    bool opened_ = false;
    /// Used by the worker alone.
    std::unique_ptr<AudioDevice> device_;
    bool isOpen_ = false;
    Worker worker_;
};

}  // namespace engine
