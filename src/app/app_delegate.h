#pragma once

#include "engine/application.h"

namespace app {

/// What runs first: it sets the layer up and starts the loading screen.
class AppDelegate : public engine::Application {
public:
    /// Lets a copy of the question database that is under way finish.
    ~AppDelegate() override;

    void onChooseContextAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

/// Called by the host for its application. There is only ever one: a second call replaces the first.
engine::Application& nativeEntry();

}  // namespace app
