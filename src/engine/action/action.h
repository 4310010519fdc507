#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/seconds.h"

namespace engine {

class Node;

/// A description of something a node does over time. It is a value: any number of nodes may run it.
/// The actions themselves are in actions.h.
class Action {
public:
    /// What an action acts on, shared by all the steps of a sequence.
    struct Target {
        Node& node;
        bool stopped = false;
    };

    /// One performance.
    class Run {
    public:
        virtual ~Run() = default;
        /// Once it has ended, returns the part of `dt` that it did not need.
        virtual std::optional<Seconds> advance(Seconds dt) = 0;
    };

    using Starter = std::function<std::unique_ptr<Run>(Target&)>;

    explicit Action(Starter starter) : starter_(std::move(starter)) {}
    std::unique_ptr<Run> start(Target& target) const { return starter_(target); }

private:
    Starter starter_;
};

}  // namespace engine
