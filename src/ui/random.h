#pragma once

#include <cstdlib>
#include <iterator>
#include <utility>

/// All chance comes from the C library's generator, which every screen seeds from the clock.
/// This header needs nothing of the engine, so a game's rules may use it.
namespace ui {

/// From 0 to `count` - 1.
inline int randomBelow(int count) {
    return std::rand() % count;
}

/// Each entry in turn changes places with itself or a later one.
void shuffleForward(auto& entries) {
    const int count = int(std::size(entries));
    for (int i = 0; i < count; ++i) std::swap(entries[i], entries[i + randomBelow(count - i)]);
}

/// Each entry in turn changes places with any one.
void shuffleBySwaps(auto& entries) {
    const int count = int(std::size(entries));
    for (int i = 0; i < count; ++i) std::swap(entries[i], entries[randomBelow(count)]);
}

}  // namespace ui
