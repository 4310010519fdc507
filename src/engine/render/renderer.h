#pragma once

#include "engine/render/canvas.h"

namespace engine {

/// A part of one scene's picture, somewhere in the window. Transitions are made of these.
struct Pane {
    enum class Source { Outgoing, Incoming };

    Source source = Source::Incoming;
    /// Both in scene coordinates.
    Rect part;
    Transform transform;
    float opacity = 1;
};

/// Everything that is to be seen at one moment.
struct Frame {
    DrawList scene;
    /// During a transition only; `scene` is then the incoming one.
    DrawList outgoingScene;
    std::optional<std::vector<Pane>> panes;
};

/// Turns frames into pixels, on the processor.
class Renderer {
public:
    Renderer(Size sceneSize, int width, int height);

    /// Returns the areas of `bitmap()` that changed.
    Damage render(Frame frame);
    const Bitmap& bitmap() const { return transition_ ? transition_->bitmap : canvas_.bitmap(); }

private:
    struct Transition {
        Canvas outgoing;
        Bitmap bitmap;
    };

    void compose(const std::vector<Pane>& panes);

    RasterCache rasters_;
    Canvas canvas_;
    std::optional<Transition> transition_;
    /// The next frame replaces the whole picture, whatever the canvas says.
    bool stale_ = true;
};

}  // namespace engine
