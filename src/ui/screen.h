#pragma once

#include "engine/scene/director.h"

namespace ui {

using engine::ScenePtr;
using engine::Transition;

/// One screen of the app. Screens are never stacked: going back builds the parent screen again.
class Screen : public engine::Layer {
public:
    /// Builds everything that the screen starts with.
    virtual bool init() = 0;
    /// What the back key does.
    virtual void keyback() {}

    void onKeyReleased(engine::Key key) override;

    /// Leaves for another screen. `make` runs only if the change takes place, and perhaps later.
    void goTo(Transition transition, const engine::SceneMaker& make) const;
    /// Ends the app 0.2 s from now, which lets a click be heard.
    void doDelayExit();

protected:
    static void seedRandom();
};

/// Gives the screen class `Self` its factories.
template <class Self, class Base = Screen>
class ScreenOf : public Base {
public:
    using Base::Base;

    /// Null when the screen cannot be built.
    static std::shared_ptr<Self> create() {
        Base::seedRandom();
        auto screen = std::make_shared<Self>();
        return screen->init() ? screen : nullptr;
    }

    /// A screen that takes arguments hides this behind a `createScene` that stores them.
    static ScenePtr createScene() {
        auto screen = create();
        return screen ? std::make_shared<engine::Scene>(std::move(screen)) : nullptr;
    }
};

}  // namespace ui
