#include "engine/backend/mixer_audio.h"

#include <map>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/service/log.h"
#include "engine/service/shared_library.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectsAtOnce = 24;
constexpr std::size_t effectBudget = 6 << 20;
// Loading the decoders would compete with the first picture; nobody misses the first note by this much.
constexpr std::chrono::milliseconds headStart{120};
constexpr const char* unreadable = "cannot be read as a sound";
constexpr const char* damaged = "is damaged or cut short, so it is not played";

struct Mixer : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(Mix_, AllocateChannels);
    VORPELD_IMPORT(Mix_, CloseAudio);
    VORPELD_IMPORT(Mix_, FreeChunk);
    VORPELD_IMPORT(Mix_, FreeMusic);
    VORPELD_IMPORT(Mix_, HaltChannel);
    VORPELD_IMPORT(Mix_, LoadMUS);
    VORPELD_IMPORT(Mix_, LoadWAV);
    VORPELD_IMPORT(Mix_, OpenAudio);
    VORPELD_IMPORT(Mix_, PlayChannel);
    VORPELD_IMPORT(Mix_, PlayMusic);
    VORPELD_IMPORT(Mix_, Playing);
    VORPELD_IMPORT(Mix_, Quit);
    VORPELD_IMPORT(Mix_, VolumeMusic);
};

const Mixer& mix() {
    static const Mixer library("libSDL2_mixer-2.0.so.0");
    return library;
}

/// The MP3 decoder that the mixer brings along, which can read through a file's frames without decoding
/// them.
struct Mp3Frames : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    using Handle = void*;
    int (*const init)() = find<int (*)()>("mpg123_init");
    Handle (*const create)(const char*, int*) = find<Handle (*)(const char*, int*)>("mpg123_new");
    int (*const open)(Handle, const char*) = find<int (*)(Handle, const char*)>("mpg123_open");
    int (*const scan)(Handle) = find<int (*)(Handle)>("mpg123_scan");
    int (*const close)(Handle) = find<int (*)(Handle)>("mpg123_close");
    void (*const release)(Handle) = find<void (*)(Handle)>("mpg123_delete");
};

/// Reads all frames of an MP3 file, so that the decoder says now what it would say while the file plays.
/// True unless the file cannot be opened; without the decoder, or for other kinds of file, always true.
bool readsThrough(const std::filesystem::path& file) {
    static const Mp3Frames frames("libmpg123.so.0");
    if (file.extension() != ".mp3" || !frames.isComplete()) return true;
    static const bool ready = frames.init() == 0;
    const std::unique_ptr<void, void (*)(void*)> handle(ready ? frames.create(nullptr, nullptr) : nullptr,
                                                        frames.release);
    if (!handle) return true;
    if (frames.open(handle.get(), file.c_str()) != 0) return false;
    frames.scan(handle.get());
    frames.close(handle.get());
    return true;
}

}  // namespace

class MixerAudio::Device {
public:
    /// Takes over the open mixer.
    explicit Device(std::filesystem::path folder) : folder_(std::move(folder)) {
        mix().AllocateChannels(effectsAtOnce);
        mix().VolumeMusic(int(startingMusicVolume * MIX_MAX_VOLUME));
    }

    ~Device() {
        music_.reset();
        effects_.clear();
        mix().CloseAudio();
        mix().Quit();
    }

    void playMusic(const std::string& name) {
        music_.reset();
        const auto file = folder_ / name;
        // Music is decoded as it plays, on a thread where nothing can catch what the decoder says; so each
        // piece is read through once, beforehand, to hear whether it has anything to say.
        const auto [heard, first] = soundMusic_.try_emplace(name, false);
        if (first) heard->second = decodes(name, [&] { return readsThrough(file); });
        if (!heard->second) return;
        const bool loaded = decodes(name, [&] {
            music_.reset(mix().LoadMUS(file.c_str()));
            return music_ != nullptr;
        });
        if (!loaded) {
            music_.reset();
        } else if (mix().PlayMusic(music_.get(), -1) != 0) {
            log::problem(file, unreadable);
        }
    }

    void stopMusic() { music_.reset(); }

    Mix_Chunk* effect(const std::string& name) {
        if (!effects_.contains(name)) {
            // A short effect is decoded again in no time, so a quiet moment may drop them all.
            if (bytes_ > effectBudget && mix().Playing(-1) == 0) {
                effects_.clear();
                bytes_ = 0;
            }
            Chunk chunk(nullptr, mix().FreeChunk);
            const bool sound = decodes(name, [&] {
                chunk.reset(mix().LoadWAV((folder_ / name).c_str()));
                return chunk != nullptr;
            });
            if (!sound) chunk.reset();
            bytes_ += chunk ? chunk->alen : 0;
            effects_.emplace(name, std::move(chunk));
        }
        return effects_.at(name).get();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// The decoders write what they stumble over to the standard error, line by line and again each time
    /// they meet it, also while music plays on. So what they say is caught, and a file that they stumble
    /// over is named once and not played.
    bool decodes(const std::string& name, const std::function<bool()>& load) const {
        bool loaded = false;
        const bool quiet = log::catchOutput([&] { loaded = load(); }).empty();
        if (!loaded || !quiet) log::problem(folder_ / name, loaded ? damaged : unreadable);
        return loaded && quiet;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, mix().FreeMusic};
    std::map<std::string, Chunk> effects_;
    /// Whether each piece of music played so far decodes without a word.
    std::map<std::string, bool> soundMusic_;
    std::size_t bytes_ = 0;
};

MixerAudio::MixerAudio(std::filesystem::path folder) : folder_(std::move(folder)) {
    // SDL's subsystems may only be started from one thread.
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void MixerAudio::open() {
    if (!initialised_ || std::exchange(opened_, true)) return;
    worker_.post([this] {
        std::this_thread::sleep_for(headStart);
        if (!mix().isComplete()) return log::problem("SDL2_mixer", "cannot be loaded, so there is no sound");
        if (mix().OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0) {
            device_ = std::make_unique<Device>(folder_);
        }
    });
}

MixerAudio::~MixerAudio() {
    worker_.post([this] {
        device_.reset();
        // SDL keeps an error text for each thread, and frees it only for threads of its own making.
        SDL_TLSCleanup();
    });
    worker_.waitUntilIdle();
}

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
    post([volume](Device&) { mix().VolumeMusic(int(volume * MIX_MAX_VOLUME)); });
}

void MixerAudio::preloadEffect(const std::string& name) {
    post([name](Device& device) { device.effect(name); });
}

void MixerAudio::playEffect(const std::string& name) {
    post([name](Device& device) {
        if (Mix_Chunk* chunk = device.effect(name)) mix().PlayChannel(-1, chunk, 0);
    });
}

void MixerAudio::stopAllEffects() {
    post([](Device&) { mix().HaltChannel(-1); });
}

}  // namespace engine
