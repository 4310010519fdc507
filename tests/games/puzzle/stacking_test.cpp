/*
 * Stacks pieces on a platform in a physics world and checks picking up, falling, the clock and the
 * final count. The moves come from PiecePlayer, as text lines or stored solutions in design
 * pixels. A held piece hangs below the finger here, so the rise passed to the base is negative.
 * Releasing the last piece stops the clock and starts a count, which the pile has to survive. A
 * piece on the floor or an expired clock loses.
 */
#include "games/puzzle/piece_player.h"
#include "games/puzzle/stacking/scene.h"
#include "ui/effects.h"

namespace stacking {
namespace {

struct Stacking : support::PiecePlayer {
    Stacking() : PiecePlayer("stacking", {240, 576}, -110) {}

    void start(int level) { open(GameSence13::createScene(level)); }
    int progress() const { return stored<int>("finishGateId_game13"); }
    bool showsCount() const {
        return std::ranges::any_of(pictures(),
                                   [](const Seen& seen) { return seen.name.starts_with("game13_djsanim_"); });
    }
    /// Of level 1, which leaves a small box.
    void placeAllButTheLast() {
        // Three of four pieces. The place at (288, 182) stays free for the last, which completes
        // two columns of two.
        for (const char* line : {"to 192 112", "to 288 112", "to 192 182"}) place(line);
    }
};

struct StackingLevel : Stacking, testing::WithParamInterface<int> {};

TEST_P(StackingLevel, ItsSolutionWinsEvenWithAnUnsteadyHand) {
    const int level = GetParam();
    for (const engine::Vec2 miss : missesOf(2)) {
        start(level);
        playSolution(level, miss);
        // Level 24 is the last one and has its own panel.
        EXPECT_TRUE(ends(level == 24 ? "finish" : "success")) << "missing by " << miss.x << ", " << miss.y;
    }
    EXPECT_EQ(progress(), level);
}

INSTANTIATE_TEST_SUITE_P(All, StackingLevel, testing::Range(1, 25), testing::PrintToStringParamName());

TEST_F(Stacking, ThePicturesMatchTheirBodies) {
    for (int number = 1; number <= 19; ++number) {
        const std::string picture = ui::numbered("game13_shape_", number);
        // The scale is passed on undivided, so a pixel of the picture counts as one design pixel.
        EXPECT_EQ(support::pixelsAmiss(picture, *shapeOf(number).outline({1, 1}), pixelsPerMetre), 0)
            << picture;
    }
}

TEST_F(Stacking, OnlyTheShownPieceCanBeTakenAndItHangsBelowTheFinger) {
    start(2);
    wait(0.05s);
    tap({50, 72});  // between two blinks
    wait(1s);
    tap({20, 50});
    tap({50, 5});   // the platform
    tap({99, 99});  // the waiting pieces
    EXPECT_THAT(sounds(), IsEmpty());

    press({52, 72});  // off its middle, which would tip a piece that could turn
    slideTo({52, 25});
    wait(1s);
    // The finger holds the piece 2 to the right of its middle. With the finger at 52 the middle is
    // therefore at 50, and 110 design pixels lower.
    const auto offTarget = placeOf("game13_shape_2.png") - (support::At(50, 25).point - ui::design({0, 110}));
    EXPECT_LT(offTarget.length(), 1);
    lift();
    wait(1s);
    tap({50, 11});  // where it has landed
    // One pick-up and one release: the landed piece did not answer the last tap.
    EXPECT_THAT(sounds(), ElementsAre("ef_gamebtn.mp3", "ef_songshou.mp3"));
    EXPECT_EQ(count("game13_shape_2.png"), 2);
}

TEST_F(Stacking, AHeldPieceOnTheFloorLosesAndTheResultStopsTheWorld) {
    start(1);
    take();
    carryTo({60, 40});
    // Raising the piece again does not help. Touching the floor is enough to lose, even though the
    // piece was never let go.
    carryTo({60, 400});
    wait(1s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    const auto frozen = placeOf("game13_shape_1.png");
    // The finger moves on, but the piece must stay at exactly the same place.
    carryTo({100, 200});
    EXPECT_EQ(placeOf("game13_shape_1.png"), frozen);
}

TEST_F(Stacking, AFallDuringTheCountEndsItAndLoses) {
    start(1);
    placeAllButTheLast();
    place("to 420 400");
    EXPECT_TRUE(showsCount());
    // Only half a count, so the fall must be what clears the numbers.
    wait(2.5s);
    EXPECT_FALSE(showsCount());
    EXPECT_TRUE(ends("fail"));
    EXPECT_EQ(progress(), 0);
}

TEST_F(Stacking, TheLastReleaseStopsTheClockAndTheCountTakesFiveSeconds) {
    start(1);
    placeAllButTheLast();
    take();
    carryTo({288, 182});
    // Three seconds are fewer than the count lasts, so a clock that ran on would lose the level
    // before the count was over.
    ASSERT_TRUE(waitUntil([&] { return showsText("3"); }, 600s));
    sounds();
    lift();
    wait(4.9s);
    EXPECT_TRUE(shows("game13_djsanim_5.png"));
    EXPECT_TRUE(showsText("3"));
    wait(1.2s);
    EXPECT_FALSE(showsCount());
    EXPECT_THAT(sounds(), ElementsAre("ef_songshou.mp3", "ef_clear.mp3", "result_success.mp3"));
}

TEST_F(Stacking, RunningOutOfTimeLosesAndALateReleaseStartsNoCount) {
    start(1);
    placeAllButTheLast();
    take();
    // This comes on top of the time spent building, so the clock runs out with the last piece
    // still in hand.
    wait(600s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    sounds();
    // The piece is let go with its usual sound, but the result stands, so this last release must
    // not start a count.
    lift();
    EXPECT_THAT(sounds(), ElementsAre("ef_songshou.mp3"));
    EXPECT_FALSE(showsCount());
}

TEST_F(Stacking, ADragCutOffByLosingTheWindowDropsThePieceAsLettingGoWould) {
    start(1);
    take();
    carryTo({192, 112});
    sounds();
    // Ends the touch without lift(). The same sound must follow, and the next piece must come as
    // usual, or the lines below could not finish the level.
    layer().input.releaseTouch();
    EXPECT_THAT(sounds(), ElementsAre("ef_songshou.mp3"));
    for (const char* line : {"to 288 112", "to 192 182", "to 288 182"}) place(line);
    EXPECT_TRUE(ends("success"));
}

TEST_F(Stacking, Screens) {
    start(12);
    wait(0.5s);
    snapshot("stacking_start");
    start(22);
    playSolution(22);
    // Short enough for the count to be still on the screen.
    wait(1.5s);
    snapshot("stacking_count");
    start(1);
    playSolution(1);
    EXPECT_TRUE(ends("success"));
    snapshot("stacking_won");
    start(18);
    // A single piece that falls beside the pile is enough to lose.
    place("to 20 200");
    EXPECT_TRUE(ends("fail"));
    snapshot("stacking_lost");
}

}  // namespace
}  // namespace stacking
