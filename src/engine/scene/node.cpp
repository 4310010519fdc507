/*
 * Keeps the scene tree, places and describes its nodes, and runs their actions and timers. A
 * parent shares ownership of its children, who point back with a plain pointer that is cleared on
 * removal or when the parent dies. `children_` stays sorted by z, which both insertion and drawing
 * depend on. Actions and timers are both activities, told apart by their kind.
 */
#include "engine/scene/node.h"

#include "engine/action/actions.h"
#include "engine/action/activity.h"
#include "engine/render/draw_list.h"

namespace engine {

Node::~Node() {
    // A child may be held elsewhere and outlive its parent.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::insert(std::shared_ptr<Node> child, int z) {
    // Must come before the search for a place, since the child may already be in this very list.
    child->detach();
    child->parent_ = this;
    child->z_ = z;
    // Finds the place after all children of equal z, so among equals the latest added is drawn
    // last.
    const auto place = std::upper_bound(children_.begin(), children_.end(), z,
                                        [](int order, const auto& other) { return order < other->z_; });
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::detach() {
    if (!parent_) return nullptr;
    // The parent may hold the last reference; without this one, the erase would destroy the node
    // while it is still in use.
    auto self = shared_from_this();
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    return self;
}

void Node::removeFromParent() {
    const auto alive = detach();
    if (!alive) return;
    // Only a removal stops the activities, throughout the subtree; `detach` alone, as in a move to
    // another parent, leaves them running.
    forEachInTree([](Node& node) {
        for (const auto& activity : node.activities_) activity->stop();
    });
}

void Node::forEachInTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children_) child->forEachInTree(visit);
}

void Node::setZOrder(int z) {
    if (parent_ && z != z_) parent_->insert(shared_from_this(), z);
    z_ = z;
}

Transform Node::toParent() const {
    const float facing = turn_ == 0 ? 1 : Transform::rotation(turn_).xAxis.x;
    Transform transform = Transform::scaling({scale_.x * facing, scale_.y});
    if (rotation_ != 0) transform = Transform::rotation(rotation_) * transform;
    // Shifts the origin so that the anchor, after scaling and rotation, lands exactly on
    // `position_`.
    transform.origin = position_ - transform.direction(size().at(anchor_));
    return transform;
}

Transform Node::toScene() const {
    return parent_ ? parent_->toScene() * toParent() : toParent();
}

void Node::describe(const Pen& parentPen) const {
    if (!visible_) return;
    const Pen own{parentPen.list, this, parentPen.toScene * toParent(), opacity_, parentPen.clip};
    const bool clips = clipsChildren();
    const Pen pen = clips ? own.clippedTo(Rect::of(size())) : own;
    const auto describeChild = [&](const std::shared_ptr<Node>& child) {
        // When clipping, children wholly outside the node are left out along with their subtrees.
        if (!clips || child->boundingBox().intersects(Rect::of(size()))) child->describe(pen);
    };
    // Children with negative z are described before the node's own drawing, and so lie behind it;
    // the others follow.
    const auto front = std::partition_point(children_.begin(), children_.end(),
                                            [](const auto& child) { return child->z_ < 0; });
    std::for_each(children_.begin(), front, describeChild);
    draw(pen);
    std::for_each(front, children_.end(), describeChild);
}

void Node::run(const Action& action) {
    activities_.push_back(std::make_shared<Activity>(*this, Activity::Kind::Action, action));
}

void Node::stopAllActions() {
    for (const auto& activity : activities_) {
        if (activity->kind() == Activity::Kind::Action) activity->stop();
    }
}

Node::TimerId Node::every(Seconds interval, std::function<void()> callback) {
    // The delay comes first, so the callback is first called after one full interval.
    const Action tick = act::sequence({act::delay(interval), act::call(std::move(callback))});
    return activities_.emplace_back(
        std::make_shared<Activity>(*this, Activity::Kind::Timer, act::repeatForever(tick)));
}

void Node::stopTimer(const TimerId& timer) {
    if (const auto activity = timer.lock()) activity->stop();
}

}  // namespace engine
