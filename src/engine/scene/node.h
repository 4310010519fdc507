#pragma once

#include <memory>
#include <vector>

#include "engine/action/action.h"
#include "engine/geometry.h"

namespace engine {

class Activity;
struct Pen;

/// A thing in a scene. Its own coordinates count from its bottom left corner, y up, and its
/// position is where its anchor lies in its parent's. A parent owns its children, so a screen may
/// keep plain pointers to the nodes that it has added and not removed.
class Node : public std::enable_shared_from_this<Node> {
public:
    /// Names a timer, so that it can be stopped.
    using TimerId = std::weak_ptr<Activity>;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// A higher `z` is drawn later; equal ones keep the order of adding. A negative one is drawn
    /// before the parent itself.
    template <class Child>
    Child& addChild(std::shared_ptr<Child> child, int z = 0) {
        Child& added = *child;
        insert(std::move(child), z);
        return added;
    }
    /// Stops all that the node and its children do, and frees it unless something else holds it.
    /// Harmless for a node without a parent.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// The node and all below it. The visitor must not add or remove any.
    void forEachInTree(const std::function<void(Node&)>& visit);

    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Geometry

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// A fraction of the size; the centre unless set otherwise.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Degrees about the vertical axis: at 90 the node is edge-on, at 180 mirrored.
    float turn() const { return turn_; }
    void setTurn(float degrees) { turn_ = degrees; }
    /// Before scaling.
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }

    Transform toParent() const;
    Transform toScene() const;
    /// Axis-aligned and in the parent's coordinates, whether the node is visible or not.
    Rect boundingBox() const { return toParent().bounds(Rect::of(size())); }

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    /// From 0 to 1; the children have their own.
    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = opacity; }

    /// Adds the node and its children to a draw list; `parentPen` is in the parent's coordinates.
    void describe(const Pen& parentPen) const;

    // Time

    void run(const Action& action);
    void stopAllActions();
    /// Calls first after one interval. Time left over carries on, so the rate holds at any frame rate.
    TimerId every(Seconds interval, std::function<void()> callback);
    static void stopTimer(const TimerId& timer);

    /// Of several moves under way, only the one begun last may place the node.
    int beginMove() { return ++moves_; }
    bool isLatestMove(int move) const { return move == moves_; }

protected:
    virtual void draw(const Pen&) const {}
    /// Such a node shows nothing outside its own size, and leaves children that lie there alone.
    virtual bool clipsChildren() const { return false; }

private:
    friend class Activity;

    void insert(std::shared_ptr<Node> child, int z);
    std::shared_ptr<Node> detach();

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Activity>> activities_;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    float turn_ = 0;
    float opacity_ = 1;
    int z_ = 0;
    int tag_ = 0;
    int moves_ = 0;
    bool visible_ = true;
};

}  // namespace engine
