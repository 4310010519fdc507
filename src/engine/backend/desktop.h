#pragma once

#include <functional>
#include <vector>

#include "engine/application.h"
#include "engine/engine.h"

union SDL_Event;

namespace engine {

class Window;

/// The platform on a Linux desktop: a window, the frame loop, and events turned into input.
class Desktop : public Platform {
public:
    struct Look {
        std::string title;
        std::filesystem::path icon;
        Size sceneSize;
    };

    explicit Desktop(Look look);
    ~Desktop() override;

    /// Launches the application and runs frames until it ends, its window is closed or the process is
    /// told to stop. The window is gone when this returns.
    void run(Engine& engine, Application& application);

    void setContextAttributes(const ContextAttributes& attributes) override { attributes_ = attributes; }
    bool hasView() const override { return window_ != nullptr; }
    /// Throws `std::runtime_error` when there is no display.
    void createView(const std::string& name) override;
    /// Runs `then` once the window is open, when SDL's settings are final and other threads may use SDL.
    void whenViewExists(std::function<void()> then);
    std::time_t now() const override { return std::time(nullptr); }
    void openUrl(const std::string& url) override;
    std::string clipboardText() override;
    void setTextCaret(std::optional<Rect> caret) override;

private:
    void handle(const SDL_Event& event, Engine& engine, Application& application);
    /// Follows the window's size with the density of the pictures.
    void keepPicturesSharp(Engine& engine);

    Look look_;
    ContextAttributes attributes_;
    std::unique_ptr<Window> window_;
    std::vector<std::function<void()>> whenViewExists_;
    std::uint64_t changeovers_ = 0;
};

}  // namespace engine
