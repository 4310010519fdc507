#include "engine/backend/mixer_audio.h"

#include <utility>

#include "engine/backend/mixer_device.h"

namespace engine {
namespace {

// Loading the decoders would compete with the first picture; nobody misses the first note by this much.
constexpr std::chrono::milliseconds headStart{120};

}  // namespace

MixerAudio::MixerAudio(std::filesystem::path folder)
    : MixerAudio(std::make_unique<MixerDevice>(std::move(folder))) {}

MixerAudio::MixerAudio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

void MixerAudio::open() {
    if (std::exchange(opened_, true)) return;
    worker_.post([this] {
        std::this_thread::sleep_for(headStart);
        isOpen_ = device_->open([] {}).empty();
    });
}

MixerAudio::~MixerAudio() {
    worker_.post([this] {
        if (std::exchange(isOpen_, false)) device_->close();
        device_.reset();
    });
    worker_.waitUntilIdle();
}

void MixerAudio::post(std::function<void(AudioDevice&)> job) {
    worker_.post([this, job = std::move(job)] {
        if (isOpen_) job(*device_);
    });
}

void MixerAudio::playMusic(const std::string& name) {
    post([name](AudioDevice& device) { device.playMusic(name); });
}

void MixerAudio::stopMusic() {
    post([](AudioDevice& device) { device.stopMusic(); });
}

void MixerAudio::setMusicVolume(float volume) {
    post([volume](AudioDevice& device) { device.setMusicVolume(volume); });
}

void MixerAudio::preloadEffect(const std::string& name) {
    post([name](AudioDevice& device) { device.preloadEffect(name); });
}

void MixerAudio::playEffect(const std::string& name) {
    post([name](AudioDevice& device) { device.playEffect(name); });
}

void MixerAudio::stopAllEffects() {
    post([](AudioDevice& device) { device.stopAllEffects(); });
}

}  // namespace engine
