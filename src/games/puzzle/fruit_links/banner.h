#pragma once

#include <functional>

#include "ui/nodes.h"

namespace fruit_links {

/// Adds the level's name, put together from pictures, beyond the right edge of the window.
ui::Sprite& genGateInfoPic(ui::Node& screen, int level);
/// Takes the banner across the window in 4 s and removes it.
void gateInfoRun(ui::Sprite& banner, std::function<void()> onEnd);

}  // namespace fruit_links
