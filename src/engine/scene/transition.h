#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

struct Pane;

enum class Transition { None, Fade, FadeDown, FlipX, SlideInLeft, SlideInRight, SplitColumns, RotoZoom };

inline constexpr Seconds transitionTime{1};

/// How the two scenes are shown, on black, at a progress from 0 to 1.
std::vector<Pane> transitionPanes(Transition transition, float progress, Size window);

}  // namespace engine
