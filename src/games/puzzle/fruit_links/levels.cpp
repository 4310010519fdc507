/*
 * Turns a level number into the random draws that fill the board. stageOf finds the row of limits
 * for the level, and the other functions draw against it. A first filling asks for the special
 * cells once and then for a feature cell by cell, while a refill takes whole fruits from
 * makeNewFruit.
 */
#include "games/puzzle/fruit_links/levels.h"

#include <algorithm>

#include "games/puzzle/fruit_links/board.h"
#include "ui/random.h"

namespace fruit_links {
namespace {

struct Stage {
    int lastLevel;
    int mostSpecialsAtStart;
    int percentSpecialInRefill;
};

// Sorted by lastLevel, which stageOf relies on.
constexpr Stage stages[]{{2, 2, 2},  {4, 2, 3},  {5, 2, 4},  {10, 3, 5}, {20, 4, 5},
                         {30, 5, 6}, {40, 5, 7}, {50, 5, 8}, {60, 5, 9}, {70, 5, 10}};

// Takes the first row whose lastLevel is not below the level: 7 gets {10, 3, 5}. The search leaves
// out the last row and falls back to it, so levels above 70 share that row.
const Stage& stageOf(int level) {
    return *std::find_if(std::begin(stages), std::end(stages) - 1,
                         [level](const Stage& stage) { return level <= stage.lastLevel; });
}

int drawUpTo(int highest) {
    return ui::randomBelow(highest) + 1;
}

// In a teaching level the level number itself serves as the Feature value, so the enumerators 1 to
// 5 must keep the order of the tips.
Feature drawFeature(int level) {
    return Feature(teachesFeature(level) ? level : drawUpTo(5));
}

}  // namespace

std::vector<int> initHasFeatureItemNoList(int level) {
    const int count = drawUpTo(stageOf(level).mostSpecialsAtStart);
    std::vector<int> cells;
    // A cell drawn twice is drawn again, so the list holds exactly count different cells. The loop
    // ends only if count does not exceed cellCount.
    while (std::ssize(cells) < count) {
        const int cell = drawUpTo(cellCount);
        if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
    return cells;
}

int drawType() {
    return drawUpTo(5);
}

Feature getInitFeatureId(int level, const std::vector<int>& featureCells, int cell) {
    return std::ranges::count(featureCells, cell) > 0 ? drawFeature(level) : Feature::Plain;
}

Fruit makeNewFruit(int level) {
    const int type = drawType();
    // The draw runs from 1 to 100, so a row with 5 percent makes the draws 1 to 5 special.
    const bool special = drawUpTo(100) <= stageOf(level).percentSpecialInRefill;
    return {type, special ? drawFeature(level) : Feature::Plain};
}

}  // namespace fruit_links
