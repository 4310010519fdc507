/*
 * Moves a tree's activities on in two passes: it first gathers them from the nodes, then runs them
 * in a fixed order. Callbacks may therefore change the tree or start activities without disturbing
 * the walk. Those that have ended stay in their node's list until the next call clears them out.
 */
#include "engine/action/activity.h"

#include "engine/scene/node.h"

namespace engine {
namespace {

// Numbers activities across all nodes, which gives the order of starting.
std::uint64_t started = 0;

}  // namespace

// The run is started last, when the target it is given already exists.
Activity::Activity(Node& node, Kind kind, const Action& action)
    : target_{node}, kind_(kind), serial_(++started), run_(action.start(target_)) {}

void Activity::advanceAll(Node& root, Seconds dt) {
    // Holding the nodes too lets a callback remove any of them, its own included.
    std::vector<std::pair<std::shared_ptr<Activity>, std::shared_ptr<Node>>> due;
    root.forEachInTree([&](Node& node) {
        std::erase_if(node.activities_, [](const auto& activity) { return activity->isOver(); });
        for (const auto& activity : node.activities_) due.emplace_back(activity, node.shared_from_this());
    });
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return std::pair(a.first->kind_, a.first->serial_) < std::pair(b.first->kind_, b.first->serial_);
    });
    for (const auto& [activity, node] : due) {
        // Checked again because an earlier callback in this pass may have stopped it. A returned
        // remainder of zero still means the end.
        if (!activity->isOver() && activity->run_->advance(dt)) activity->stop();
    }
}

}  // namespace engine
