/*
 * Plays the lamp puzzle through its real screen and checks winning, losing, saved progress and
 * leaving. solve() works on a plain Board without touching the screen, and tapSolution() turns its
 * cell numbers into taps on the lamp sprites. The solver relies on Board::tap() for what a tap
 * changes, so a separate board test pins that rule down on a small grid. A level has to be open
 * before tapSolution() runs, because it reads the current level from the static GameSence31::id.
 */
#include "games/puzzle/lights_out/scene.h"
#include "support/app_test.h"

namespace lights_out {
namespace {

/// The cells to tap, by Gaussian elimination: each bit of a mask stands for one cell.
std::optional<std::vector<int>> solve(const Board& start) {
    struct Move {
        unsigned lamps = 0;
        unsigned taps = 0;
    };
    std::vector<Move> basis;
    // Clears the top lamp bit of each basis entry in turn; the XOR makes the number smaller
    // exactly when that bit is set. An entry is itself reduced before it is stored, so it lacks
    // the top bits of earlier entries and cannot bring them back. One pass in insertion order is
    // therefore enough.
    const auto reduce = [&](Move move) {
        for (const Move& known : basis) {
            if ((move.lamps ^ known.lamps) < move.lamps)
                move = {move.lamps ^ known.lamps, move.taps ^ known.taps};
        }
        return move;
    };
    Move goal;
    for (int cell = 1; cell <= start.lampCount(); ++cell) {
        if (start.at(cell) == Lamp::Hidden) continue;
        // The goal starts as the dark lamps with no taps. With cells 1 and 3 dark it is 0b1010,
        // and reducing it to zero collects the taps that together switch just those two.
        if (start.at(cell) == Lamp::Dark) goal.lamps |= 1u << cell;
        Move move{.taps = 1u << cell};
        for (const int changed : Board(start).tap(cell)) move.lamps |= 1u << changed;
        // A move that reduces to zero adds nothing to what the stored moves can already do.
        if (move = reduce(move); move.lamps != 0) basis.push_back(move);
    }
    goal = reduce(goal);
    if (goal.lamps != 0) return std::nullopt;
    std::vector<int> cells;
    for (int cell = 1; cell <= start.lampCount(); ++cell) {
        if (goal.taps >> cell & 1) cells.push_back(cell);
    }
    return cells;
}

struct LightsOut : AppTest {
    /// Opens a level and taps its solution.
    void win(int level) {
        open(GameSence31::createScene(level));
        tapSolution();
    }

    void tapSolution() {
        std::vector<engine::Vec2> places;
        for (const auto* sprite : nodes<engine::Sprite>()) {
            if (sprite->picture().starts_with("game31_light_")) places.push_back(sprite->position());
        }
        const auto solution = solve(Board(layoutOf(GameSence31::id)));
        ASSERT_TRUE(solution) << "level " << GameSence31::id << " cannot be solved";
        // Cells count from 1, places from 0. This needs a sprite for each cell, hidden ones
        // included, in cell order.
        for (const int cell : *solution) tap(places.at(cell - 1));
    }
};

TEST_F(LightsOut, EveryLevelCanBeWonAndLeadsToTheNext) {
    open(GameSence31::createScene(1));
    for (int level = 1; level < 60; ++level) {
        tapSolution();
        wait(1s);
        ASSERT_EQ(stored<int>("finishGateId_game31"), level);
        EXPECT_EQ(count("game31_light_4.png"), 0);
        tapPicture("btn_start.png");
        EXPECT_EQ(settle(), Transition::SplitColumns);
    }
    tapSolution();
    wait(1s);
    EXPECT_TRUE(shows("resultbg_finish.png"));
    EXPECT_FALSE(shows("btn_start.png"));
    tapPicture("btn_main.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game31GateSence>());
    EXPECT_EQ(shell::Game31GateSence::curentPageNo, 2);
}

TEST(LightsOutBoard, ATapSwitchesOnlyItsVisibleNeighboursInTheGrid) {
    Board board({3, 3, {2}, {}});
    EXPECT_THAT(board.tap(3), ElementsAre(3, 6));
    // Cell 4 begins the second row, so cell 3, at the end of the row above, is no neighbour of it.
    EXPECT_THAT(board.tap(4), ElementsAre(4, 1, 7, 5));
    EXPECT_THAT(board.tap(5), ElementsAre(5, 8, 4, 6));
}

TEST_F(LightsOut, StepsAreCountedUntilRetry) {
    open(GameSence31::createScene(41));
    tap({16, 55});  // a hidden corner
    EXPECT_THAT(sounds(), IsEmpty());
    tap({33, 55});
    // The second tap puts the lamps back but still counts as a step.
    tap({33, 55});
    EXPECT_TRUE(showsText("2"));
    tap({90, 77});
    settle();
    EXPECT_TRUE(showsText("0"));
}

TEST_F(LightsOut, TheLastTenSecondsTickAndThenTheLevelIsLost) {
    open(GameSence31::createScene(2));
    wait(600s);
    EXPECT_EQ(sounds(), std::vector<std::string>(10, "ef_clock.mp3"));
    // The clock has ticked out but no result has sounded yet. A solution tapped in this gap must
    // not win.
    tapSolution();
    wait(1s);
    EXPECT_THAT(sounds(), ElementsAre("result_fail.mp3"));
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_FALSE(shows("btn_start.png"));
    EXPECT_EQ(stored<int>("finishGateId_game31"), 0);
    tap({10, 77});
    EXPECT_FALSE(settle()) << "the top bar's back button is dead under the result";
}

TEST_F(LightsOut, ProgressIsNeverLoweredNorLostByLeavingAtOnce) {
    engine::store().setInt("finishGateId_game31", 5);
    win(3);
    wait(1s);
    EXPECT_EQ(stored<int>("finishGateId_game31"), 5);
    win(6);
    // Leaves without the second that other tests wait after a win, so saving must not depend on
    // it.
    back();
    settle();
    EXPECT_EQ(stored<int>("finishGateId_game31"), 6);
}

TEST_F(LightsOut, ADoubleTapOnNextSkipsNoLevel) {
    win(1);
    wait(1s);
    tap({68, 8});
    tap({68, 8});
    wait(0.1s);
    tap({68, 8});
    settle();
    EXPECT_EQ(GameSence31::id, 2);
}

TEST_F(LightsOut, Screens) {
    open(GameSence31::createScene(1));
    snapshot("lights_out_start");
    open(GameSence31::createScene(42));
    tap({50, 37});
    wait(0.15s);
    snapshot("lights_out_play");
    wait(601s);
    snapshot("lights_out_lost");
    win(16);
    wait(1s);
    snapshot("lights_out_result");
}

}  // namespace
}  // namespace lights_out
