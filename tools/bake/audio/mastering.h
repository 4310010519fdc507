#pragma once

#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44'100;

/// Stereo, left and right in turn, with full scale at 1.
using Samples = std::vector<float>;

/// Cuts a tune after `seconds` and lays what still rings over its start, so that it loops without a seam.
Samples masterTune(const Samples& played, double seconds, double decibels);

/// Starts an effect at its first sound and fades it out shortly after its `seconds` of notes.
Samples masterEffect(const Samples& played, double seconds, double decibels);

}  // namespace bake
