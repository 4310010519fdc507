#pragma once

#include "engine/action/action.h"

namespace engine {

/// An action or a timer under way on a node.
class Activity {
public:
    /// Within a frame the actions go first, then the timers.
    enum class Kind { Action, Timer };

    Activity(Node& node, Kind kind, const Action& action);

    Kind kind() const { return kind_; }
    bool isOver() const { return target_.stopped; }
    void stop() { target_.stopped = true; }

    /// Moves on everything under way in a tree of nodes, hidden ones too, in the order of starting.
    /// What is started meanwhile begins with the next call.
    static void advanceAll(Node& root, Seconds dt);

private:
    Action::Target target_;
    Kind kind_;
    std::uint64_t serial_;
    std::unique_ptr<Action::Run> run_;
};

}  // namespace engine
