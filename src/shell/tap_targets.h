#pragma once

#include "ui/nodes.h"

namespace shell {

/// Nodes that act as buttons, tested in the order in which they were added.
class TapTargets {
public:
    void add(const ui::Node& node, std::function<void()> action) {
        targets_.emplace_back(&node, std::move(action));
    }

    /// Runs the action of the first visible node that holds the point.
    void tap(ui::Vec2 point) const {
        for (const auto& [node, action] : targets_) {
            if (node->isVisible() && ui::hits(node, point)) return action();
        }
    }

private:
    std::vector<std::pair<const ui::Node*, std::function<void()>>> targets_;
};

}  // namespace shell
