#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// Forty frames of 0.025 s must make a second, although their sum falls a hair short of it.
inline bool hasReached(Seconds elapsed, Seconds due) {
    return elapsed.count() >= due.count() - 1e-6;
}

}  // namespace engine

// Every screen writes its timings as 0.5s.
using namespace std::chrono_literals;
