/*
 * Tests the flood rules on a bare Board, and the whole game through its screen. The fixture reads
 * the colours from the pictures and answers with taps on the colour buttons. Its greedy player
 * copies the screen into a Board once and then floods that copy in step with its taps, so it
 * relies on the scene and the Board following the same rules.
 */
#include "games/puzzle/colour_flood/scene.h"
#include "shell/game_list.h"
#include "support/app_test.h"

namespace colour_flood {
namespace {

constexpr const char* recordKey = "userMaxSocre_game32";

struct ColourFlood : AppTest {
    void start() { open(GameSence32::createScene(1)); }
    // Colour 1 is at 11 percent of the width and colour 7 at 11 + 13 * 6 = 89.
    void choose(int colour) { tap({11 + 13 * (colour - 1), 5}); }

    /// The blocks are drawn before the buttons, which share their pictures.
    Board::Colours coloursShown() const {
        constexpr std::string_view prefix = "game32_block_";
        Board::Colours colours{};
        std::size_t block = 0;
        for (const Seen& seen : pictures()) {
            if (seen.name.starts_with(prefix) && block < colours.size())
                colours[block++] = seen.name[prefix.size()] - '0';
        }
        return colours;
    }

    /// Always takes the colour that gains most, and returns the steps taken.
    int playGreedily(int atMost = 200) {
        Board board(coloursShown());
        const auto ownedAfter = [&](int colour) {
            Board trial = board;
            trial.flood(colour);
            return trial.ownedCount();
        };
        int steps = 0;
        for (; steps < atMost && !board.isFlooded(); ++steps) {
            // On a tie std::max keeps the first, so the lowest colour wins and the same board is
            // played the same way again.
            const int colour =
                std::max({1, 2, 3, 4, 5, 6, 7}, [&](int a, int b) { return ownedAfter(a) < ownedAfter(b); });
            board.flood(colour);
            choose(colour);
        }
        return steps;
    }
};

TEST(ColourFloodBoard, TheFloodWindsEveryWayButNeitherDiagonallyNorRoundTheEdges) {
    const auto at = [](int row, int column) { return row * Board::columns + column; };
    Board::Colours colours;
    colours.fill(3);
    colours[0] = 1;
    // Nine blocks that lead down, right, up and back left from the corner, so the flood has to
    // turn in all four directions.
    const int hook[]{at(1, 0), at(2, 0), at(3, 0), at(3, 1), at(3, 2),
                     at(3, 3), at(2, 3), at(1, 3), at(1, 2)};
    // The first touches the hook only at the corner of (3, 3); the other two would join only if
    // the flood wrapped round an edge.
    const int apart[]{at(4, 4), at(0, 14), at(16, 0)};
    for (const int block : hook) colours[block] = 2;
    for (const int block : apart) colours[block] = 2;

    Board board(colours);
    board.flood(2);
    // The second flood recolours what the first one won: the corner and nine hook blocks, 10 in
    // all. The blocks apart keep colour 2, as they were never owned.
    board.flood(4);
    EXPECT_EQ(board.ownedCount(), 10);
    for (const int block : hook) EXPECT_EQ(board.colourOf(block), 4);
    for (const int block : apart) EXPECT_EQ(board.colourOf(block), 2);
}

TEST(ColourFloodBoard, TheFirstBlockIsDealtUnlikeItsNeighbours) {
    for (int deal = 0; deal < 100; ++deal) {
        const auto colours = Board::deal();
        EXPECT_NE(colours[0], colours[1]);
        EXPECT_NE(colours[0], colours[Board::columns]);
    }
}

TEST_F(ColourFlood, AWinSetsTheRecordThatTheNextBoardShows) {
    start();
    const auto first = coloursShown();
    // Choosing the colour that the corner already has leaves the board as it is but counts as a
    // step, hence the 1 added to the greedy steps below.
    choose(first[0]);
    EXPECT_EQ(coloursShown(), first);
    EXPECT_THAT(sounds(), ElementsAre("ef_gamebtn.mp3"));
    const int steps = 1 + playGreedily();
    EXPECT_THAT(coloursShown(), testing::Each(coloursShown()[0]));
    choose(1);  // too late to count
    wait(1s);
    EXPECT_TRUE(shows("resultbg_success.png"));
    EXPECT_FALSE(shows("btn_start.png"));
    EXPECT_EQ(stored<int>(recordKey), steps);

    ++platform.time;
    tap({60, 38});
    EXPECT_EQ(settle(), Transition::SplitColumns);
    EXPECT_NE(coloursShown(), first);
    EXPECT_LT(placeOfText(std::to_string(steps)).x, placeOfText("0").x) << "the record, then the steps";
}

TEST_F(ColourFlood, OnlyFewerStepsBeatARecord) {
    // A record of 5 is too low for the greedy player and must stay, 150 is beaten, and a negative
    // one counts as no record at all.
    for (const auto& [record, beaten] : {std::pair{5, false}, {150, true}, {-3, true}}) {
        engine::store().setInt(recordKey, record);
        start();
        const int steps = playGreedily();
        wait(1s);
        EXPECT_EQ(stored<int>(recordKey), beaten ? steps : record);
    }
}

TEST_F(ColourFlood, RunningOutOfTimeLosesAndMainLeadsToTheGameList) {
    engine::store().setInt("savedItemNo", 4);
    start();
    choose(1);
    wait(300s);
    // The player works on its own copy of the board, so it goes on tapping although the game is
    // over; none of it may turn the loss into a win.
    playGreedily();
    wait(1s);
    EXPECT_THAT(sounds(), Contains("ef_clock.mp3").Times(10));
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_EQ(stored<int>(recordKey), 0);
    tap({90, 87});
    EXPECT_FALSE(settle()) << "the back button is dead under the result";
    tap({40, 38});
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::GateSence>());
    EXPECT_EQ(shell::GateSence::itemNo, 4);
}

TEST_F(ColourFlood, Screens) {
    start();
    snapshot("colour_flood_start");
    playGreedily(18);
    wait(100s);
    snapshot("colour_flood_play");
    // With the 100 s before, this passes the 300 s that a game lasts.
    wait(201s);
    snapshot("colour_flood_lost");
    start();
    playGreedily();
    wait(1s);
    snapshot("colour_flood_result");
}

}  // namespace
}  // namespace colour_flood
