#pragma once

#include <optional>
#include <vector>

#include "engine/resource/file_utils.h"
#include "engine/service/audio.h"
#include "engine/service/log.h"
#include "engine/service/platform.h"

namespace support {

/// A platform with no window, whose clock stands still, so that every deal is the same from run to run.
struct FakePlatform : engine::Platform {
    std::time_t time = 1'700'000'000;
    std::string clipboard;
    std::vector<std::string> openedUrls;
    std::vector<std::string> views;
    engine::ContextAttributes attributes;
    std::optional<engine::Rect> caret;

    void setContextAttributes(const engine::ContextAttributes& chosen) override { attributes = chosen; }
    bool hasView() const override { return !views.empty(); }
    void createView(const std::string& name) override { views.push_back(name); }
    std::time_t now() const override { return time; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string clipboardText() override { return clipboard; }
    void setTextCaret(std::optional<engine::Rect> place) override { caret = place; }
};

/// Notes what would be heard, and reports a sound that has no file.
struct FakeAudio : engine::Audio {
    /// Empty while none plays.
    std::string music;
    int musicStarts = 0;
    /// None until a screen sets one; the sound device's own holds until then.
    std::optional<float> musicVolume;
    std::vector<std::string> effects;
    int effectStops = 0;

    void playMusic(const std::string& name) override {
        preloadEffect(name);
        music = name;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void preloadEffect(const std::string& name) override {
        if (!engine::fileExists(engine::files().assetPath(name))) engine::log::problem(name, "is missing");
    }
    void playEffect(const std::string& name) override {
        preloadEffect(name);
        effects.push_back(name);
    }
    void stopAllEffects() override { ++effectStops; }
};

}  // namespace support
