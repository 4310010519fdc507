#pragma once

#include "engine/scene/node.h"

namespace engine {

enum class Key { Back = 6, Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Paste };

/// The size that screens see. It is fixed at launch, however the window is resized.
Size winSize();

/// The body of a screen. It gets the touches that no widget takes, in scene coordinates.
class Layer : public Node {
public:
    virtual void onTouchBegan(Vec2 /*point*/) {}
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    /// The touch was cut off at the point, as when the window loses the focus. By default it ends
    /// there, so that no drag stays half done; a screen that takes the end of a touch for a tap does
    /// nothing instead.
    virtual void onTouchCancelled(Vec2 point) { onTouchEnded(point); }
    virtual void onKeyReleased(Key /*key*/) {}
};

/// What the director shows: the root of a tree, whose only child is a layer.
class Scene : public Node {
public:
    explicit Scene(std::shared_ptr<Layer> layer) : layer_(addChild(std::move(layer))) {}

    Layer& layer() const { return layer_; }

private:
    Layer& layer_;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
