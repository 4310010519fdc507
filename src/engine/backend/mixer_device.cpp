#include "engine/backend/mixer_device.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/backend/mp3_decoder.h"
#include "engine/resource/file_utils.h"
#include "engine/service/audio.h"
#include "engine/service/log.h"
#include "engine/service/shared_library.h"

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int effectsAtOnce = 24;
constexpr std::size_t effectBudget = 6 << 20;
constexpr const char* unreadable = "cannot be read as a sound";

struct Mixer : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(Mix_, AllocateChannels);
    VORPELD_IMPORT(Mix_, CloseAudio);
    VORPELD_IMPORT(Mix_, FreeChunk);
    VORPELD_IMPORT(Mix_, FreeMusic);
    VORPELD_IMPORT(Mix_, HaltChannel);
    VORPELD_IMPORT(Mix_, LoadMUS_RW);
    VORPELD_IMPORT(Mix_, LoadWAV_RW);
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

/// What the mixer is to read of an effect; empty, and said once, when it is not to be played. An MP3 file
/// is decoded here, quietly, so that the mixer never meets one: the decoder that the mixer brings along
/// writes what it stumbles over to the standard error, line by line and again each time it meets it. SDL's
/// own reader of WAV files only reports.
std::string effectOf(const std::filesystem::path& file) {
    if (file.extension() != ".mp3") {
        auto bytes = readFile(file);
        if (!bytes) log::problem(file, unreadable);
        return std::move(bytes).value_or("");
    }
    Mp3Check check;
    std::string wave = decodeMp3(file, check);
    if (wave.empty()) log::problem(file, check.damage ? check.damage : unreadable);
    return wave;
}

SDL_RWops* reading(const std::string& sound) {
    return SDL_RWFromConstMem(sound.data(), int(sound.size()));
}

/// A line of the sound card's library, to the debug log.
void soundCardLine(const char* file, int line, const char* /*function*/, int /*error*/, const char* format,
                   ...) {
    va_list arguments;
    va_start(arguments, format);
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    log::debug("ALSA", std::string(file) + ":" + std::to_string(line) + ": " + text);
}

/// The sound card's library writes what it cannot find to the standard error, eight lines where there is no
/// card, before SDL says the same in one. Where SDL has loaded it, its lines go to the debug log instead. It
/// is kept open from then on, so that the handler lasts while SDL unloads and loads it again.
void quietenSoundCardLibrary() {
    static bool quietened = false;
    if (quietened) return;
    void* const library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return;
    using SetHandler = int (*)(decltype(&soundCardLine));
    const auto setHandler = reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler"));
    quietened = setHandler && setHandler(&soundCardLine) == 0;
}

}  // namespace

/// The music and the effects of the open mixer.
class MixerDevice::Sounds {
public:
    Sounds(std::filesystem::path folder, std::map<std::string, Mp3Check>& checkedMusic)
        : folder_(std::move(folder)), checkedMusic_(checkedMusic) {
        mix().AllocateChannels(effectsAtOnce);
        mix().VolumeMusic(int(startingMusicVolume * MIX_MAX_VOLUME));
    }

    void playMusic(const std::string& name) {
        music_.reset();
        const auto file = folder_ / name;
        SDL_RWops* const source = musicOf(file);
        if (!source) return;
        music_.reset(mix().LoadMUS_RW(source, 1));
        if (!music_ || mix().PlayMusic(music_.get(), -1) != 0) log::problem(file, unreadable);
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
            if (const std::string sound = effectOf(folder_ / name); !sound.empty()) {
                chunk.reset(mix().LoadWAV_RW(reading(sound), 1));
                if (!chunk) log::problem(folder_ / name, unreadable);
            }
            bytes_ += chunk ? chunk->alen : 0;
            effects_.emplace(name, std::move(chunk));
        }
        return effects_.at(name).get();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    /// What the mixer is to play of a piece of music; null, and said once, when it is not to be played. An
    /// MP3 file is read through quietly once, the first time, and then decoded quietly as it plays, for the
    /// reason given at `effectOf`; a tune is not held decoded, for it may be long.
    SDL_RWops* musicOf(const std::filesystem::path& file) {
        if (file.extension() != ".mp3") {
            SDL_RWops* const source = SDL_RWFromFile(file.c_str(), "rb");
            if (!source) log::problem(file, unreadable);
            return source;
        }
        const auto [known, first] = checkedMusic_.try_emplace(file.filename().string());
        if (first) known->second = checkMp3(file);
        const Mp3Check& check = known->second;
        if (!check.isPlayable()) {
            log::problem(file, check.damage ? check.damage : unreadable);
            return nullptr;
        }
        SDL_RWops* const source = asSource(Mp3Stream::open(file, check));
        if (!source) log::problem(file, unreadable);
        return source;
    }

    std::filesystem::path folder_;
    /// What reading each piece of music played so far through has found.
    std::map<std::string, Mp3Check>& checkedMusic_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, mix().FreeMusic};
    std::map<std::string, Chunk> effects_;
    std::size_t bytes_ = 0;
};

MixerDevice::MixerDevice(std::filesystem::path folder) : folder_(std::move(folder)) {
    initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

MixerDevice::~MixerDevice() {
    close();
    if (mix().isComplete()) mix().Quit();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL keeps an error text for each thread, and frees it only for threads of its own making.
    SDL_TLSCleanup();
}

std::string MixerDevice::open(std::function<void()> lost) {
    if (!mix().isComplete()) return "SDL2_mixer cannot be loaded";
    // What stopped SDL's sound from starting is known only to the thread that started it.
    if (const bool fresh = std::exchange(fresh_, false); !fresh || !initialised_) {
        // A sound server that is there but has lost its last output leaves SDL's list of them empty; SDL,
        // started afresh on such a server, crashes. The list fills again when an output comes.
        if (initialised_ && SDL_GetNumAudioDevices(0) == 0) return "the sound server has no output";
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (initialised_) quietenSoundCardLibrary();
    if (!initialised_ || mix().OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferFrames) != 0) {
        return SDL_GetError();
    }
    sounds_ = std::make_unique<Sounds>(folder_, checkedMusic_);
    lost_ = std::move(lost);
    SDL_AddEventWatch(&MixerDevice::watch, this);
    return "";
}

void MixerDevice::close() {
    if (!sounds_) return;
    SDL_DelEventWatch(&MixerDevice::watch, this);
    lost_ = nullptr;
    sounds_.reset();
    mix().CloseAudio();
}

int MixerDevice::watch(void* device, SDL_Event* event) {
    // SDL numbers only the devices that were opened, and the mixer opens one for output.
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.which != 0 && event->adevice.iscapture == 0) {
        static_cast<MixerDevice*>(device)->lost_();
    }
    return 0;
}

void MixerDevice::playMusic(const std::string& name) {
    sounds_->playMusic(name);
}

void MixerDevice::stopMusic() {
    sounds_->stopMusic();
}

void MixerDevice::setMusicVolume(float volume) {
    mix().VolumeMusic(int(volume * MIX_MAX_VOLUME));
}

void MixerDevice::preloadEffect(const std::string& name) {
    sounds_->effect(name);
}

void MixerDevice::playEffect(const std::string& name) {
    if (Mix_Chunk* chunk = sounds_->effect(name)) mix().PlayChannel(-1, chunk, 0);
}

void MixerDevice::stopAllEffects() {
    mix().HaltChannel(-1);
}

}  // namespace engine
