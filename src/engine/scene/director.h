#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/transition.h"

namespace engine {

struct Frame;

using SceneMaker = std::function<ScenePtr()>;

/// Runs one scene at a time and changes it between frames.
class Director {
public:
    void runWithScene(ScenePtr scene);

    /// `asker` is a node of the scene that wants the change. Once a change is under way, the scene
    /// that is leaving is not heard any more, and the one that is coming waits for its end. That is
    /// why the next scene is made here and only when needed: making it starts its music.
    void replaceScene(const Node& asker, Transition transition, const SceneMaker& make);

    /// Asks the application to end.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// The frame loop; no time passes for the scenes while it is stopped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    Seconds frameInterval() const { return frameInterval_; }
    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }

    /// During a transition, the incoming one.
    const ScenePtr& runningScene() const { return running_; }
    /// The transition that is asked for or under way; input is off for as long as there is one.
    std::optional<Transition> transition() const;

    void step(Seconds dt);
    Frame describe() const;

private:
    struct Change {
        ScenePtr scene;
        Transition transition = Transition::None;
        Seconds elapsed{};
    };

    void beginChange();
    void finishChange();

    ScenePtr running_;
    /// Asked for, with the scene that comes.
    std::optional<Change> next_;
    /// Under way, with the scene that goes.
    std::optional<Change> leaving_;
    /// What the incoming scene has asked for meanwhile.
    std::function<void()> waiting_;
    Seconds frameInterval_{1.0 / 60};
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace engine
