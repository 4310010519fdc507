/*
 * Runs the current scene and exchanges it at the start of a step. A request waits in `next_` until
 * `step` moves it to `leaving_`, where the outgoing scene goes on advancing until the transition
 * time is up. What the incoming scene asks for meanwhile is kept in `waiting_` and replayed by
 * `finishChange`.
 */
#include "engine/scene/director.h"

#include <utility>

#include "engine/action/activity.h"
#include "engine/render/renderer.h"
#include "engine/resource/texture_cache.h"

namespace engine {
namespace {

const Node& rootOf(const Node& node) {
    return node.parent() ? rootOf(*node.parent()) : node;
}

DrawList drawListOf(const ScenePtr& scene) {
    DrawList list;
    if (scene) scene->describe(Pen{list});
    return list;
}

}  // namespace

void Director::runWithScene(ScenePtr scene) {
    next_.reset();
    waiting_ = nullptr;
    running_ = std::move(scene);
    finishChange();
}

void Director::replaceScene(const Node& asker, Transition transition, const SceneMaker& make) {
    // Only the first request counts, and only from a node whose root is the running scene.
    if (&rootOf(asker) != running_.get() || next_ || waiting_) return;
    if (leaving_) {
        waiting_ = [this, transition, make] { replaceScene(*running_, transition, make); };
    } else if (ScenePtr scene = make()) {
        next_ = Change{std::move(scene), transition};
    }
}

std::optional<Transition> Director::transition() const {
    if (next_) return next_->transition;
    if (leaving_) return leaving_->transition;
    return std::nullopt;
}

void Director::step(Seconds dt) {
    if (next_) beginChange();
    if (leaving_) Activity::advanceAll(*leaving_->scene, dt);
    if (running_) Activity::advanceAll(*running_, dt);
    if (leaving_) {
        leaving_->elapsed += dt;
        if (hasReached(leaving_->elapsed, transitionTime)) finishChange();
    }
}

void Director::beginChange() {
    leaving_ = std::exchange(next_, std::nullopt);
    // `leaving_` has just taken over the incoming scene; the swap puts that one in charge and
    // leaves the outgoing one to be released at the end.
    std::swap(running_, leaving_->scene);
    if (leaving_->transition == Transition::None) finishChange();
}

void Director::finishChange() {
    leaving_.reset();
    textures().trim();
    // Emptied before the call, because `replaceScene` ignores requests while `waiting_` is set.
    if (const auto request = std::exchange(waiting_, nullptr)) request();
}

Frame Director::describe() const {
    if (!leaving_) return {drawListOf(running_)};
    return {drawListOf(running_), drawListOf(leaving_->scene),
            transitionPanes(leaving_->transition, float(leaving_->elapsed / transitionTime), winSize())};
}

}  // namespace engine
