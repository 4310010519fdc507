#pragma once

#include "engine/backend/sdl.h"
#include "engine/render/renderer.h"

namespace engine {

/// Shows frames in a window of any size, as large as fits and with black bars around them.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    Window(const std::string& title, const std::filesystem::path& icon, Size sceneSize);

    /// Whether another client has destroyed the window.
    bool isLost() const;
    /// Returns whether anything had to be drawn.
    bool show(Frame frame);
    /// The window system has lost or resized the picture.
    void invalidate() { stale_ = true; }
    /// Paints the next frame afresh, also where its scene says nothing changed.
    void repaint() { renderer_.reset(); }

    /// From the coordinates of mouse events to the scene's.
    Transform toScene() const;
    Size size() const;
    /// The pixels that the scene fills, less the bars around it.
    Size viewSize() const { return viewport(size()).size(); }

private:
    /// Where the picture lies in an area of that size.
    Rect viewport(Size area) const;

    Size sceneSize_;
    sdl::Window window_;
    std::optional<Renderer> renderer_;
    bool stale_ = true;
};

}  // namespace engine
