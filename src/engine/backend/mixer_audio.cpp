#include "engine/backend/mixer_audio.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/service/log.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectsAtOnce = 24;
constexpr std::size_t effectBudget = 6 << 20;
constexpr const char* unreadable = "cannot be read as a sound";

}  // namespace

class MixerAudio::Device {
public:
    /// Takes over the open mixer.
    explicit Device(std::filesystem::path folder) : folder_(std::move(folder)) {
        Mix_AllocateChannels(effectsAtOnce);
    }

    ~Device() {
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const std::string& name) {
        music_.reset(Mix_LoadMUS((folder_ / name).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) log::problem(folder_ / name, unreadable);
    }

    void stopMusic() { music_.reset(); }

    Mix_Chunk* effect(const std::string& name) {
        if (!effects_.contains(name)) {
            // A short effect is decoded again in no time, so a quiet moment may drop them all.
            if (bytes_ > effectBudget && Mix_Playing(-1) == 0) {
                effects_.clear();
                bytes_ = 0;
            }
            Chunk chunk(Mix_LoadWAV((folder_ / name).c_str()), Mix_FreeChunk);
            if (!chunk) log::problem(folder_ / name, unreadable);
            bytes_ += chunk ? chunk->alen : 0;
            effects_.emplace(name, std::move(chunk));
        }
        return effects_.at(name).get();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    std::filesystem::path folder_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, Chunk> effects_;
    std::size_t bytes_ = 0;
};

MixerAudio::MixerAudio(std::filesystem::path folder) {
    // SDL's subsystems may only be started from one thread.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    worker_.post([this, folder = std::move(folder)] {
        if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0) {
            device_ = std::make_unique<Device>(folder);
        }
    });
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::post(std::function<void(Device&)> job) {
    worker_.post([this, job = std::move(job)] {
        if (device_) job(*device_);
    });
}

void MixerAudio::playMusic(const std::string& name) {
    post([name](Device& device) { device.playMusic(name); });
}

void MixerAudio::stopMusic() {
    post([](Device& device) { device.stopMusic(); });
}

void MixerAudio::setMusicVolume(float volume) {
    post([volume](Device&) { Mix_VolumeMusic(int(volume * MIX_MAX_VOLUME)); });
}

void MixerAudio::preloadEffect(const std::string& name) {
    post([name](Device& device) { device.effect(name); });
}

void MixerAudio::playEffect(const std::string& name) {
    post([name](Device& device) {
        if (Mix_Chunk* chunk = device.effect(name)) Mix_PlayChannel(-1, chunk, 0);
    });
}

void MixerAudio::stopAllEffects() {
    post([](Device&) { Mix_HaltChannel(-1); });
}

}  // namespace engine
