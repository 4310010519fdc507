#pragma once

#include <functional>
#include <string>

namespace engine {

/// Where `MixerAudio` sends its sound: the loudspeaker, or a device that a test takes away and gives back.
/// It is used from the mixer's thread alone, and sounds are named by their asset file.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Opens the device, or says why it cannot. `lost` may be called from any thread when the open device
    /// goes away, as when the sound server ends; it is not called once `close` has begun.
    virtual std::string open(std::function<void()> lost) = 0;
    /// Closes the open device. This may wait as long as a frozen sound server does.
    virtual void close() = 0;

    /// These are called only while the device is open. Music loops, in place of the music that plays.
    virtual void playMusic(const std::string& name) = 0;
    virtual void stopMusic() = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void preloadEffect(const std::string& name) = 0;
    virtual void playEffect(const std::string& name) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
