#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/backend/audio_device.h"
#include "engine/backend/mp3_decoder.h"

namespace engine {

/// The sound device as SDL_mixer plays to it, with the sounds read from a folder.
class MixerDevice : public AudioDevice {
public:
    /// Starts SDL's sound, which may only be started from the thread that starts SDL's other parts.
    explicit MixerDevice(std::filesystem::path folder);
    ~MixerDevice() override;

    std::string open(std::function<void()> lost) override;
    void close() override;

    void playMusic(const std::string& name) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void preloadEffect(const std::string& name) override;
    void playEffect(const std::string& name) override;
    void stopAllEffects() override;

private:
    class Sounds;

    std::filesystem::path folder_;
    bool initialised_ = false;
    /// What reading each piece of music played so far through has found; it holds while the device is closed.
    std::map<std::string, Mp3Check> checkedMusic_;
    /// Null while the device is closed.
    std::unique_ptr<Sounds> sounds_;
};

}  // namespace engine
