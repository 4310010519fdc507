/*
 * Reads the state of the real mixer library, and implements a device that lives in memory for
 * tests. The device guards its fields with one mutex. Opening it stores the callback for a loss,
 * taking it away hands that callback out once, and closing it drops the callback.
 */
#include "support/sound_device.h"

#include <cstdlib>
#include <utility>

#include "engine/backend/mixer_audio.h"
#include "engine/resource/file_utils.h"

namespace support {

const SoundDevice& soundDevice() {
    static const SoundDevice device;
    return device;
}

float startingMusicVolume() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver from the environment when its audio starts, so the variable has to be
    // set first.
    engine::MixerAudio mixer(engine::files().assetFolder);
    mixer.open();
    mixer.waitUntilIdle();
    return float(soundDevice().volumeMusic(-1)) / 128;
}

void PluggableDevice::takeAway() {
    std::function<void()> lost;
    {
        const std::scoped_lock lock(mutex_);
        present_ = false;
        // A device that is not open has no loss to report. The flag is cleared in the same step,
        // so a second call returns here.
        if (!std::exchange(open_, false)) return;
        music_.clear();
        lost = std::exchange(lost_, {});
    }
    // Called without the lock, so that the callback may use this device, even reopen it, without a
    // deadlock.
    lost();
}

void PluggableDevice::giveBack() {
    const std::scoped_lock lock(mutex_);
    present_ = true;
}

void PluggableDevice::freeze() {
    const std::scoped_lock lock(mutex_);
    frozen_ = true;
}

void PluggableDevice::thaw() {
    const std::scoped_lock lock(mutex_);
    frozen_ = false;
    thawed_.notify_all();
}

std::string PluggableDevice::music() const {
    const std::scoped_lock lock(mutex_);
    return music_;
}

std::optional<float> PluggableDevice::musicVolume() const {
    const std::scoped_lock lock(mutex_);
    return volume_;
}

std::vector<std::string> PluggableDevice::effects() const {
    const std::scoped_lock lock(mutex_);
    return effects_;
}

int PluggableDevice::opens() const {
    const std::scoped_lock lock(mutex_);
    return opens_;
}

bool PluggableDevice::isOpen() const {
    const std::scoped_lock lock(mutex_);
    return open_;
}

std::string PluggableDevice::open(std::function<void()> lost) {
    const std::scoped_lock lock(mutex_);
    if (!present_) return "there is no sound server";
    open_ = true;
    ++opens_;
    // A device starts with a volume of its own.
    volume_.reset();
    lost_ = std::move(lost);
    return "";
}

void PluggableDevice::close() {
    std::unique_lock lock(mutex_);
    // Waiting releases the mutex, so another thread can still call thaw(); without that call this
    // does not return.
    thawed_.wait(lock, [this] { return !frozen_; });
    open_ = false;
    lost_ = nullptr;
    music_.clear();
}

void PluggableDevice::playMusic(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    if (open_) music_ = name;
}

void PluggableDevice::stopMusic() {
    const std::scoped_lock lock(mutex_);
    music_.clear();
}

void PluggableDevice::setMusicVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    if (open_) volume_ = volume;
}

void PluggableDevice::playEffect(const std::string& name) {
    const std::scoped_lock lock(mutex_);
    if (open_) effects_.push_back(name);
}

}  // namespace support
