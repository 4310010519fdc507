#include "support/sound_device.h"

#include <cstdlib>

#include "engine/backend/mixer_audio.h"
#include "engine/resource/file_utils.h"

namespace support {

const SoundDevice& soundDevice() {
    static const SoundDevice device;
    return device;
}

float startingMusicVolume() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::MixerAudio mixer(engine::files().assetFolder);
    mixer.open();
    mixer.waitUntilIdle();
    return float(soundDevice().volumeMusic(-1)) / 128;
}

}  // namespace support
