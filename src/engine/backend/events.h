#pragma once

#include "engine/backend/window.h"
#include "engine/scene/input.h"

namespace engine {

/// Hands a mouse, finger, key or text event on as touches, keys and text. Ignores any other.
void forwardInput(const SDL_Event& event, const Window& window, Input& input);

}  // namespace engine
