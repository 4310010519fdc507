#pragma once

#include "engine/service/shared_library.h"

namespace support {

/// What the sound device is doing, asked of the mixer library that the program opens, so that a test sees
/// what would be heard rather than what was asked for. Works once a `MixerAudio` has opened the device.
struct SoundDevice : engine::SharedLibrary {
    SoundDevice() : SharedLibrary("libSDL2_mixer-2.0.so.0") {}

    /// 1 while music plays.
    int (*const playingMusic)() = find<int (*)()>("Mix_PlayingMusic");
    /// How many channels play; -1 for all of them.
    int (*const playing)(int channel) = find<int (*)(int)>("Mix_Playing");
    /// Sets the music volume from 0 to 128, or only gives it with -1.
    int (*const volumeMusic)(int volume) = find<int (*)(int)>("Mix_VolumeMusic");
};

const SoundDevice& soundDevice();

/// The music volume, from 0 to 1, with which the program's sound device starts, opened on SDL's silent
/// driver.
float startingMusicVolume();

}  // namespace support
