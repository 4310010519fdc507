#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A node that takes the touches which begin on it, before the layer sees them.
/// Points are in scene coordinates.
class Widget : public Node {
public:
    /// The usable widget that is drawn last at a point, among `root` and all below it.
    /// A widget answers for its own children.
    static std::shared_ptr<Widget> topmostAt(Node& root, Vec2 point);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isUsable() const { return enabled_ && isShown(); }

    virtual void onTouchBegan(Vec2 point) = 0;
    virtual void onTouchMoved(Vec2 /*point*/) {}
    virtual void onTouchEnded(Vec2 /*point*/) {}
    virtual void onTouchCancelled() {}
    virtual void onWheel(float /*notches*/) {}

protected:
    Vec2 toLocal(Vec2 point) const { return toScene().inverse().apply(point); }
    bool contains(Vec2 point) const { return Rect::of(size()).contains(toLocal(point)); }

private:
    bool enabled_ = true;
};

/// Groups nodes in an area of a given size. It shows nothing and takes no touch.
class Layout : public Node {
public:
    explicit Layout(Size size) { setSize(size); }
};

}  // namespace engine
