#pragma once

namespace engine {

/// What the host tells the program that stands on this layer.
class Application {
public:
    virtual ~Application() = default;

    /// Before any view is made.
    virtual void onChooseContextAttributes() = 0;
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
