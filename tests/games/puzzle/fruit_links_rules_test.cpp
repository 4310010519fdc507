/*
 * Tests the rules of the fruit board without a scene: which cells touch, what a chain removes and
 * earns, how columns refill, and how special fruits are dealt. Cells count from 1, row by row,
 * seven to a row and 56 in all. Most cases lay out a board with boardWith, run eliminate on a
 * chain and compare the Elimination that comes back, so the expected numbers can be worked out
 * from the cell numbers.
 */
#include <set>

#include <gmock/gmock.h>

#include "games/puzzle/fruit_links/board.h"
#include "games/puzzle/fruit_links/levels.h"

namespace fruit_links {
namespace {

using testing::ElementsAre;

/// Type 1 in the left column, type 2 elsewhere.
Board boardWith(const std::vector<std::pair<int, Feature>>& specials) {
    Board board;
    for (int cell = 1; cell <= cellCount; ++cell) board.put(cell, {columnOf(cell) == 1 ? 1 : 2});
    // Keeps the type that the cell already has, so a special fruit still matches its neighbours.
    for (const auto& [cell, feature] : specials) board.put(cell, {board.at(cell).type, feature});
    return board;
}

TEST(FruitLinksRules, NeighboursTouchAtSidesAndCornersButNotAcrossTheEdge) {
    const auto neighboursOf = [](int from) {
        std::vector<int> cells;
        for (int to = 1; to <= cellCount; ++to) {
            if (isNear(from, to)) cells.push_back(to);
        }
        return cells;
    };
    // Cell 7 ends the first row and 8 begins the second, so they follow each other in number but
    // do not touch.
    EXPECT_THAT(neighboursOf(7), ElementsAre(6, 13, 14));
    EXPECT_THAT(neighboursOf(8), ElementsAre(1, 2, 9, 15, 16));
    EXPECT_THAT(neighboursOf(25), ElementsAre(17, 18, 19, 24, 26, 31, 32, 33));
}

TEST(FruitLinksRules, SpecialFruitsSetEachOtherOffAndNoFruitCountsTwice) {
    using enum Feature;
    const struct {
        const char* what;
        std::vector<std::pair<int, Feature>> specials;
        std::vector<int> chain;
        std::size_t removed;
        int points;
    } cases[]{
        {"plain", {}, {2, 3}, 2, 20},
        {"doubled once only", {{2, Double}, {3, Double}}, {2, 3, 4}, 3, 60},
        {"row, chain within it", {{10, Row}}, {10, 11}, 7, 140},
        {"row, chain leaving it", {{14, Row}}, {14, 21}, 8, 160},
        {"column", {{24, Column}}, {24, 25}, 9, 270},
        {"cross", {{56, Cross}}, {56, 55}, 14, 560},
        {"row into column into double", {{10, Row}, {13, Column}, {55, Double}}, {10, 11}, 14, 1120},
        {"type into row", {{1, SameType}, {50, Row}}, {1, 8}, 14, 560},
        {"whole board", {{1, SameType}, {8, Row}, {9, SameType}}, {1, 8}, 56, 5600},
    };
    // The worth of a fruit depends on how many go: 7 in a row earn 20 each, 140 together. In the
    // row, column and double case, 7 + 8 - 1 = 14 fruits go at 40 each, doubled to 1120. In the
    // last one, cell 1 clears the left column, cell 8 there clears its row, and cell 9 in that row
    // clears the other type.
    for (const auto& each : cases) {
        const Elimination gone = boardWith(each.specials).eliminate(each.chain);
        EXPECT_EQ(gone.cells.size(), each.removed) << each.what;
        EXPECT_EQ(gone.points(), each.points) << each.what;
    }
}

TEST(FruitLinksRules, WorthAndPraiseRiseWithTheSizeOfAMove) {
    const int cases[][3]{{4, 10, 0},  {5, 20, 1},   {16, 40, 3}, {17, 50, 4},
                         {36, 90, 4}, {37, 100, 4}, {41, 100, 4}};
    for (const auto& [size, worth, praise] : cases) {
        // Only the number of cells matters here, so they are left at 0.
        const Elimination gone{std::vector<int>(size)};
        EXPECT_EQ(gone.pointsPerFruit(), worth) << size;
        EXPECT_EQ(gone.praiseIndex(), praise) << size;
    }
}

TEST(FruitLinksRules, AColumnClosesInOrderAndIsToppedUp) {
    Board board = boardWith({});
    // From cell 3 upwards the types are 1, 2, 3, 4, 5, 1, 2, 3. Without the first and third, 2, 4,
    // 5, 1, 2, 3 remain and fall in that order; the new 4 and 5 land on top.
    for (int row = 0; row < 8; ++row) board.put(3 + 7 * row, {row % 5 + 1});
    board.eliminate({3, 17});
    int next = 4;
    EXPECT_EQ(board.refill([&] { return Fruit{next++}; }).size(), 8u);
    std::vector<int> types;
    for (int cell = 3; cell <= cellCount; cell += 7) types.push_back(board.at(cell).type);
    EXPECT_THAT(types, ElementsAre(2, 4, 5, 1, 2, 3, 4, 5));
}

TEST(FruitLinksRules, LaterLevelsBringMoreSpecialFruitsOfAllKinds) {
    const struct {
        int level, mostAtStart, percent;
        std::set<int> features;
    } cases[]{{2, 2, 2, {2}},
              {3, 2, 3, {3}},
              {5, 2, 4, {5}},
              {6, 3, 5, {1, 2, 3, 4, 5}},
              {20, 4, 5, {1, 2, 3, 4, 5}},
              {21, 5, 6, {1, 2, 3, 4, 5}},
              {70, 5, 10, {1, 2, 3, 4, 5}}};
    std::srand(1);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        std::set<int> counts;
        std::multiset<int> features;
        for (int draw = 0; draw < 50'000; ++draw) {
            counts.insert(int(initHasFeatureItemNoList(each.level).size()));
            if (const Feature feature = makeNewFruit(each.level).feature; feature != Feature::Plain)
                features.insert(int(feature));
        }
        EXPECT_EQ(*counts.begin(), 1);
        EXPECT_EQ(*counts.rbegin(), each.mostAtStart);
        // Of 50,000 draws, 500 are one percent. The tolerance stays below half a percent, so
        // neighbouring percentages cannot be mistaken for each other.
        EXPECT_NEAR(double(features.size()) / 500, each.percent, 0.45);
        EXPECT_EQ(std::set(features.begin(), features.end()), each.features);
    }
}

}  // namespace
}  // namespace fruit_links
