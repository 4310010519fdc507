#pragma once

#include <filesystem>
#include <memory>

#include "engine/service/audio.h"
#include "engine/service/worker.h"

namespace engine {

/// Plays through the sound device, or stays silent without one. Opening the device and decoding
/// happen on a thread of its own, so that no frame waits for them.
class MixerAudio : public Audio {
public:
    explicit MixerAudio(std::filesystem::path folder);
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
    class Device;

    void post(std::function<void(Device&)> job);

    std::filesystem::path folder_;
    bool initialised_ = false;
    bool opened_ = false;
    /// Used by the worker alone; null without a sound device.
    std::unique_ptr<Device> device_;
    Worker worker_;
};

}  // namespace engine
