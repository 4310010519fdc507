/*
 * Plays music and effects through the engine's audio service; playMusic and the IfSoundOpen
 * functions first consult GameUtil::isSoundOpen.
 */
#include "ui/sound.h"

#include "engine/service/audio.h"

namespace ui {

void playMusic(const std::string& name, std::optional<float> volume) {
    if (!GameUtil::isSoundOpen) return;
    // Set before the tune starts. Without a value, no volume is sent to the service.
    if (volume) engine::audio().setMusicVolume(*volume);
    engine::audio().playMusic(name);
}

void stopMusic() {
    engine::audio().stopMusic();
}

void playEffect(const std::string& name) {
    engine::audio().playEffect(name);
}

void playEffectIfSoundOpen(const std::string& name) {
    if (GameUtil::isSoundOpen) playEffect(name);
}

void click() {
    playEffect(clickSound);
}

void clickIfSoundOpen() {
    playEffectIfSoundOpen(clickSound);
}

}  // namespace ui
