/*
 * Solves the picture puzzle by swapping pieces and checks the clock, the picks and the result.
 * homeOf() derives a piece's place from the part of the picture it shows, so the tests need not
 * know the shuffle. misplaced() compares that with where the piece lies, and solveUntil() sends
 * pieces home one swap at a time. The pieces appear only after the start button has been tapped,
 * which start() does.
 */
#include "games/puzzle/picture_swap/scene.h"
#include "support/app_test.h"

namespace picture_swap {
namespace {

using engine::Sprite;
using engine::Vec2;

struct PictureSwap : AppTest {
    void start(int level) {
        open(GameSence14::createScene(level));
        tapPicture("game14_game_start.png");
    }

    std::vector<Sprite*> pieces() const {
        auto all = nodes<Sprite>();
        std::erase_if(all, [](const Sprite* sprite) { return sprite->size() != engine::Size{100, 100}; });
        return all;
    }

    /// Where a piece belongs, going by the part of the picture that it shows.
    static Vec2 homeOf(const Sprite& piece) {
        // Picture y runs down and design y runs up, hence the subtraction. A piece cut from the
        // top left corner has its middle at (50, 50) and belongs at (90, 570).
        const Vec2 inPicture = piece.frame().rect.centre();
        return ui::design({40 + inPicture.x, 620 - inPicture.y});
    }

    std::vector<Sprite*> misplaced() const {
        auto all = pieces();
        std::erase_if(all,
                      [](const Sprite* piece) { return (piece->position() - homeOf(*piece)).length() < 1; });
        return all;
    }

    void sendHome(const Sprite& piece) {
        tap(piece.position());
        tap(homeOf(piece));
    }

    void solveUntil(std::size_t stillMisplaced) {
        // A swap brings at least one piece home and disturbs none that is already there, so 23
        // swaps are enough for 24 pieces. The bound ends the loop if swaps are not taken. One swap
        // can bring two pieces home, so fewer may be left than asked for.
        for (int swaps = 0; swaps < 24 && misplaced().size() > stillMisplaced; ++swaps) {
            sendHome(*misplaced().front());
            // A swap is still running after 0.9 s and done after 1 s.
            wait(1s);
        }
    }
};

TEST_F(PictureSwap, EveryLevelCanBeWonAndLeadsToTheNext) {
    restart({540, 1170});
    open(GameSence14::createScene(1));
    for (int level = 1; level <= 12; ++level) {
        ++platform.time;
        tapPicture("game14_game_start.png");
        ASSERT_EQ(count("game14_" + std::to_string(level) + ".jpg"), 24);
        EXPECT_GT(misplaced().size(), 12u);
        solveUntil(0);
        wait(1s);
        ASSERT_EQ(stored<int>("finishGateId_game14"), level);
        EXPECT_EQ(std::ranges::count(sounds(), "ef_win.mp3"), 1);
        if (level == 12) break;
        tapPicture("btn_start.png");
        settle();
    }
    EXPECT_TRUE(shows("resultbg_finish.png"));
    EXPECT_FALSE(shows("btn_start.png"));
}

TEST_F(PictureSwap, TheClockWaitsForTheStartButton) {
    open(GameSence14::createScene(1));
    tap({50, 48});
    wait(30s);
    EXPECT_TRUE(showsText("600"));
    EXPECT_THAT(pieces(), IsEmpty());
    tap({50, 10});
    // If the second tap started the game again, the clock could run at double speed and show 596,
    // or 48 pieces could lie on the table.
    tap({50, 10});
    wait(2s);
    EXPECT_TRUE(showsText("598"));
    EXPECT_EQ(pieces().size(), 24u);
}

TEST_F(PictureSwap, APickCanBeUndoneAndNoneIsTakenDuringASwap) {
    start(1);
    const auto all = pieces();
    const Vec2 first = all[0]->position(), second = all[1]->position(), third = all[2]->position();
    tap(first);
    // A picked piece blinks, so look for a moment at which it is hidden. Once the pick is undone,
    // there must be none for a whole second.
    ASSERT_TRUE(waitUntil([&] { return !all[0]->isVisible(); }, 1s));
    tap(first);
    EXPECT_FALSE(waitUntil([&] { return !all[0]->isVisible(); }, 1s));

    tap(second);
    tap(third);
    wait(0.9s);
    sounds();
    tap(first);
    EXPECT_THAT(sounds(), ElementsAre("ef_gamebtn.mp3", "ef_wrong.mp3"));
    wait(0.1s);
    EXPECT_EQ(all[0]->position(), first);
    EXPECT_EQ(all[1]->position(), third);
    EXPECT_EQ(all[2]->position(), second);
}

TEST_F(PictureSwap, TimeRunsOutEvenDuringTheLastSwap) {
    start(1);
    // Two misplaced pieces are one swap away from the win. The loop cannot jump past two, since a
    // swap with three or four left leaves at least two.
    solveUntil(2);
    ASSERT_TRUE(waitUntil([&] { return showsText("500"); }, 100s));
    // Counting from the shown 500 cancels out however long the solving took. About 0.5 s is left,
    // less than a swap needs.
    wait(499.5s);
    sendHome(*misplaced().front());
    wait(1.5s);
    EXPECT_THAT(misplaced(), IsEmpty());
    EXPECT_THAT(sounds(), Not(Contains("ef_win.mp3")));
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_EQ(stored<int>("finishGateId_game14"), 0);
}

TEST_F(PictureSwap, Screens) {
    open(GameSence14::createScene(1));
    snapshot("picture_swap_start");
    start(2);
    solveUntil(14);
    tap(misplaced().back()->position());
    wait(0.1s);
    snapshot("picture_swap_play");
    start(3);
    solveUntil(0);
    wait(1s);
    snapshot("picture_swap_result");
}

}  // namespace
}  // namespace picture_swap
