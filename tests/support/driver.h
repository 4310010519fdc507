#pragma once

#include "engine/application.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "support/folders.h"
#include "support/stand_ins.h"
#include "ui/placing.h"

namespace support {

using engine::Seconds;
using ui::At;

/// Runs the real screens with the real assets, headless and on a virtual clock.
/// A place is written {x, y} in percent of the window, or given as a point in window pixels.
class Driver {
public:
    /// Starts with an empty data folder and no screen. The window is 480x800, or VORPELD_TEST_SIZE.
    Driver();
    ~Driver();

    // The app's life

    /// Ends the process, as it were, and starts another on the same data folder, with no screen yet.
    void restart();
    void restart(engine::Size windowSize);
    /// Restarts and goes through the loading screen to the main menu, as a user's start does.
    void launch();
    /// Restarts with one asset changed or, given no content, missing.
    void replaceAsset(const std::string& name, const std::optional<std::string>& content);
    /// Shows a screen at once.
    void open(engine::ScenePtr scene);
    bool hasEnded() const { return engine_->director.hasEnded(); }

    // What a player does. Only `drag` and the waits take time.

    void tap(At at);
    void press(At at);
    void slideTo(At at);
    /// Where the finger is.
    void lift();
    void drag(At from, At to, Seconds duration = 0.25s);
    /// Taps the middle of the topmost such picture or text; throws when none is shown.
    void tapPicture(const std::string& picture) { tap(placeOf(picture)); }
    void tapText(const std::string& text) { tap(placeOfText(text)); }
    void key(engine::Key key);
    void back() { key(engine::Key::Back); }
    void type(const std::string& text) { engine_->input.textTyped(text); }

    void wait(Seconds duration);
    /// False when `limit` passes first.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit);
    /// Waits out the change of screen that is under way, and returns its transition.
    std::optional<engine::Transition> settle();

    // What is shown: visible, and at least partly inside the window.

    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(&engine_->director.runningScene()->layer());
    }
    template <class Screen>
    bool isOn() const {
        return screen<Screen>() != nullptr;
    }
    /// Every node of that class in the running scene, hidden ones too, in drawing order.
    template <class Kind>
    std::vector<Kind*> nodes() const {
        std::vector<Kind*> found;
        engine_->director.runningScene()->forEachInTree([&](engine::Node& node) {
            if (auto* kind = dynamic_cast<Kind*>(&node)) found.push_back(kind);
        });
        return found;
    }

    struct Seen {
        /// A picture's file name, or a text.
        std::string name;
        engine::Rect bounds;
    };
    /// In drawing order.
    std::vector<Seen> pictures() const;
    std::vector<Seen> texts() const;
    int count(const std::string& picture) const;
    bool shows(const std::string& picture) const { return count(picture) > 0; }
    bool showsText(const std::string& text) const;
    engine::Vec2 placeOf(const std::string& picture) const;
    engine::Vec2 placeOfText(const std::string& text) const;

    /// Paints the screen as it is now; returns where the picture changed.
    engine::Damage render();
    const engine::Bitmap& pixels() const { return renderer_->bitmap(); }
    /// Paints the screen, and saves it as a PNG in the folder VORPELD_SCREENSHOTS if that is set.
    void snapshot(const std::string& name);

    // What is heard, stored and reported

    /// The effects played since this was last asked.
    std::vector<std::string> sounds();
    template <class Value>
    Value stored(const std::string& key) const {
        if constexpr (std::is_same_v<Value, std::string>) {
            return engine_->store.getString(key);
        } else {
            return Value(engine_->store.getInt(key));
        }
    }
    /// The lines about missing or damaged files and keys since this was last asked.
    std::vector<std::string> problems();

    engine::Engine& layer() const { return *engine_; }
    engine::Application& application() const { return *application_; }

    FakePlatform platform;
    FakeAudio audio;
    /// A change takes effect with the next restart.
    engine::EngineSettings settings;

private:
    void shutDown();

    TempFolder folder_;
    std::mutex problemsMutex_;
    std::vector<std::string> problems_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Application* application_ = nullptr;
    std::optional<engine::Renderer> renderer_;
    engine::Vec2 finger_;
};

}  // namespace support
