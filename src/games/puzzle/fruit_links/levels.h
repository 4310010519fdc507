#pragma once

#include <vector>

#include "games/puzzle/fruit_links/fruit.h"

/// What differs from level to level: the target, and how often which special fruit comes.
namespace fruit_links {

inline int targetOf(int level) {
    return 300 * level + 1350;
}

/// Each of the first levels explains one special fruit in a tip, and has no other.
inline bool teachesFeature(int level) {
    return level <= 5;
}

/// Draws the cells that start with a special fruit.
std::vector<int> initHasFeatureItemNoList(int level);
int drawType();
/// The feature of a cell in the first filling, to be asked for after its type is drawn.
Feature getInitFeatureId(int level, const std::vector<int>& featureCells, int cell);
/// Draws a fruit of a refill.
Fruit makeNewFruit(int level);

}  // namespace fruit_links
