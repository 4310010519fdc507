#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/backend/audio_device.h"
#include "engine/backend/mp3_decoder.h"

union SDL_Event;

namespace engine {

/// The sound device as SDL_mixer plays to it, with the sounds read from a folder. It hears from SDL when
/// the device is lost, but SDL does not say when a sound server comes back; each opening after the first
/// starts SDL's sound afresh, so that it finds a server that has started since.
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

    /// Hears of the open device's loss, on whichever thread SDL learns of it.
    static int watch(void* device, SDL_Event* event);

    std::filesystem::path folder_;
    bool initialised_ = false;
    bool fresh_ = true;
    std::function<void()> lost_;
    /// What reading each piece of music played so far through has found; it holds while the device is closed.
    std::map<std::string, Mp3Check> checkedMusic_;
    /// Null while the device is closed.
    std::unique_ptr<Sounds> sounds_;
};

}  // namespace engine
