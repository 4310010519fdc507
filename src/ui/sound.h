#pragma once

#include <optional>
#include <string>

/// The sound switches. They are not stored: every start begins with sound on.
struct GameUtil {
    /// Set by the main menu's sound button.
    static inline bool isSoundOpen = true;
    static inline bool isEffectOpen = true;
};

namespace ui {

inline constexpr const char* clickSound = "ef_btn.mp3";
inline constexpr const char* refusalSound = "ef_wrong.mp3";

/// Starts a screen's music from its beginning, unless the sound is off.
void playMusic(const std::string& name, std::optional<float> volume = {});
void stopMusic();

/// Most effects play whatever the switches say.
void playEffect(const std::string& name);
void playEffectIfSoundOpen(const std::string& name);

void click();
void clickIfSoundOpen();

}  // namespace ui
