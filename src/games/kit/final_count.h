#pragma once

#include <functional>

#include "ui/nodes.h"

namespace kit {

/// The five seconds for which a finished pile has to stand.
class FinalCount {
public:
    /// Chimes, and shows the pictures numbered 1 to 5, a second each.
    void start(ui::Node& screen, const std::string& prefix, const ui::Placing& placing,
               std::function<void()> onEnd);
    /// Takes it off the screen, if it runs; it then never ends.
    void cancel();

private:
    ui::Sprite* countdownSprite_ = nullptr;
};

}  // namespace kit
