#pragma once

#include <string>

#include "engine/scene/layer.h"

namespace engine {

class Director;
class EditBox;

/// Takes what the user does to the running scene: widgets first, then its layer.
/// Points are in scene coordinates.
class Input {
public:
    using Finger = std::int64_t;

    explicit Input(const Director& director) : director_(director) {}

    /// One touch at a time: a second finger is ignored until the first is lifted.
    void touchBegan(Vec2 point, Finger finger = 0);
    void touchMoved(Vec2 point, Finger finger = 0);
    void touchEnded(Vec2 point, Finger finger = 0);
    /// Cancels the touch where it was, so that nothing stays held when the window loses the focus.
    void releaseTouch();
    /// Positive notches scroll towards the start.
    void wheel(Vec2 point, float notches);

    void keyPressed(Key key);
    void keyReleased(Key key);
    void textTyped(const std::string& text);
    /// What the input method shows before the user has settled on it.
    void textComposed(const std::string& text);

    /// Lets go of what may no longer get input, and keeps the input method at the caret. Once a frame.
    void refresh();

private:
    struct Touch {
        Finger finger = 0;
        Vec2 point;
        /// A widget or a layer.
        std::weak_ptr<Node> receiver;
    };

    bool isOn() const;
    /// Null unless the box that has the focus may be edited now.
    std::shared_ptr<EditBox> editing() const;
    void moveFocus(const std::shared_ptr<EditBox>& box);

    const Director& director_;
    std::optional<Touch> touch_;
    std::weak_ptr<EditBox> focus_;
    std::optional<Rect> caret_;
};

}  // namespace engine
