#pragma once

#include <string>

namespace engine {

/// The music volume until one is set. Screens that set one choose half, and one that sets none would
/// otherwise play twice as loud and drown its effects.
inline constexpr float startingMusicVolume = 0.5f;

/// Sounds are named by their asset file. No call waits for a file or a device.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loops, in place of the music that plays.
    virtual void playMusic(const std::string& name) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1; holds for later music too.
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& name) = 0;
    virtual void playEffect(const std::string& name) = 0;
    virtual void stopAllEffects() = 0;
};

Audio& audio();

}  // namespace engine
