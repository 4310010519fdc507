/*
 * Drops pieces onto a pile in a physics world and checks turning, previews, the final count and
 * the loading of maps. The carrying comes from PiecePlayer, which turns stored solutions or short
 * lines of text into presses, slides and releases in design pixels. Releasing the last piece
 * starts a count, and ends() sits it out before it looks for the result panel. A piece on the
 * ground, a pile up to the marker or an expired clock loses. Many steps first call sounds() just
 * to empty its log.
 */
#include <regex>

#include "engine/resource/file_utils.h"
#include "games/puzzle/piece_player.h"
#include "games/puzzle/shape_dropping/scene.h"
#include "ui/effects.h"

namespace shape_dropping {
namespace {

struct ShapeDropping : support::PiecePlayer {
    ShapeDropping() : PiecePlayer("shape_dropping", {432, 360}, 128) {}

    void start(int level) { open(GameSence24::createScene(level)); }
    int progress() const { return stored<int>("finishGateId_game24"); }

    /// The names of the pictures shown that start so, without that start, in drawing order.
    std::vector<std::string> shown(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const Seen& seen : pictures()) {
            if (seen.name.starts_with(prefix)) found.push_back(seen.name.substr(prefix.size()));
        }
        return found;
    }

    /// These are for level 1, and leave a small box.
    void placeAllButTheLast() {
        // Level 1 has four pieces, so one is still waiting afterwards and the count has not begun.
        for (const char* line : {"to 140 166", "to 220 146", "to 280 166"}) place(line);
    }
    void pileUpToTheMarker() {
        // Uses all four pieces, with the third at (140, 246) on top of the first at (140, 166).
        // The count is running when this returns.
        for (const char* line : {"to 140 166", "to 300 146", "to 140 246", "to 220 146"}) place(line);
    }

    /// The first map, with what `pattern` finds replaced.
    static std::string editedMap(const char* pattern, const char* replacement) {
        // All matches are replaced, so a pattern must be narrow enough to leave the rest of the
        // map alone.
        return std::regex_replace(engine::readFile(support::bakedAssets() / "game24_gate1.tmx").value(),
                                  std::regex(pattern), replacement);
    }
};

struct ShapeDroppingLevel : ShapeDropping, testing::WithParamInterface<int> {};

TEST_P(ShapeDroppingLevel, ItsSolutionWinsEvenWithAnUnsteadyHand) {
    const int level = GetParam();
    for (const engine::Vec2 miss : missesOf(3)) {
        start(level);
        playSolution(level, miss);
        // Level 27 is the last one, so its win shows a different panel.
        EXPECT_TRUE(ends(level == 27 ? "finish" : "success")) << "missing by " << miss.x << ", " << miss.y;
    }
    EXPECT_EQ(progress(), level);
}

INSTANTIATE_TEST_SUITE_P(All, ShapeDroppingLevel, testing::Range(1, 28), testing::PrintToStringParamName());

TEST_F(ShapeDropping, ThePicturesMatchTheirBodies) {
    for (int gid = 1; gid <= 10; ++gid) {
        const std::string picture = ui::numbered("game24_shape_", gid);
        // The scene draws these pictures scaled by pieceScale, while pixelsAmiss() walks the
        // unscaled bitmap. The division gives metres in the bitmap's own pixels.
        EXPECT_EQ(support::pixelsAmiss(picture, *shapeOf(gid).outline({1, 1}), pixelsPerMetre / pieceScale),
                  0)
            << picture;
    }
}

TEST_F(ShapeDropping, ThePreviewsMoveOnAndOnlyTheFirstLevelHasHints) {
    start(1);
    EXPECT_THAT(shown("game24_game_prep_"), ElementsAre("5.png", "2.png", "5.png", "empty.png", "empty.png"));
    place("to 140 166");
    EXPECT_THAT(shown("game24_game_prep_"),
                ElementsAre("2.png", "5.png", "empty.png", "empty.png", "empty.png"));
    // The piece that was second in the row must have moved up into the first slot, at 90 across
    // the screen.
    EXPECT_FLOAT_EQ(placeOf("game24_game_prep_2.png").x, support::At(90, 0).point.x);

    const auto showsHints = [&] { return shown("game24_msg_info_").size() == 2; };
    EXPECT_TRUE(waitUntil(showsHints, 1s));
    wait(4s);
    // Absence is watched for a whole second, because a single look could miss hints that are not
    // up at that moment.
    EXPECT_FALSE(waitUntil(showsHints, 1s));
    start(2);
    EXPECT_FALSE(waitUntil(showsHints, 1s));
}

TEST_F(ShapeDropping, TheButtonTurnsOnlyTheWaitingPieceAndClockwise) {
    start(1);
    const Game24Hero& first = *nodes<Game24Hero>().front();
    // Angles are reported between -180 and 180 degrees, so three quarter turns read as -90 rather
    // than 270, and the fourth returns to 0.
    for (const float degrees : {90.f, -180.f, -90.f, 0.f}) {
        tap({8, 65});
        wait(0.025s);
        EXPECT_NEAR(first.rotation(), degrees, 0.01);
    }
    // Drops the sounds of the four turns, so that the list below holds just the pick-up and the
    // release.
    sounds();
    take();
    EXPECT_FALSE(shows("game24_game_bth_turn.png"));
    carryTo({140, 166});
    lift();
    EXPECT_TRUE(shows("game24_game_bth_turn.png"));
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_release.mp3"));

    // These use up the remaining pieces. With none waiting the button disappears, and a tap on its
    // old place still sounds but must turn nothing.
    for (const char* line : {"to 220 146", "to 280 166", "to 340 146"}) place(line);
    EXPECT_FALSE(shows("game24_game_bth_turn.png"));
    sounds();
    tap({8, 65});
    wait(1s);
    EXPECT_THAT(sounds(), ElementsAre("ef_turn.mp3"));
    // Allows one degree, since pieces that have come to rest in a physics world need not lie
    // exactly level.
    for (const Game24Hero* piece : nodes<Game24Hero>()) EXPECT_NEAR(piece->rotation(), 0, 1);
}

TEST_F(ShapeDropping, APieceOnTheGroundLosesAtOnceAndEndsTheCount) {
    start(1);
    placeAllButTheLast();
    place("to 465 300");
    // Letting go of the last piece has already started the count, although this one is about to
    // hit the ground.
    EXPECT_TRUE(shows("game24_djsanim_1.png"));
    sounds();
    // This is well short of a full count, so the fall itself must have ended it.
    wait(2.5s);
    EXPECT_THAT(shown("game24_djsanim_"), IsEmpty());
    EXPECT_THAT(sounds(), ElementsAre("ef_pwood.mp3", "result_fail.mp3"));
    EXPECT_EQ(progress(), 0);
}

TEST_F(ShapeDropping, APieceAtTheMarkerLosesWhenTheCountEnds) {
    start(1);
    pileUpToTheMarker();
    sounds();
    // A pile that is too high is not punished at once; nothing sounds until the count is nearly
    // over.
    wait(4.9s);
    EXPECT_THAT(sounds(), IsEmpty());
    wait(1.2s);
    EXPECT_THAT(sounds(), ElementsAre("ef_wrong2.mp3", "result_fail.mp3"));
}

TEST_F(ShapeDropping, TheClockRunsOnThroughTheCountAndLoses) {
    start(1);
    placeAllButTheLast();
    ASSERT_TRUE(waitUntil([&] { return showsText("5"); }, 300s));
    // The waits in this carry add up to about 2.2 s. Some 3 s are left at the release, which is
    // less than the count takes.
    place("to 340 146");
    EXPECT_TRUE(ends("fail"));
    EXPECT_THAT(sounds(), testing::AllOf(Contains("ef_clear.mp3"), Not(Contains("ef_xiaochu.mp3"))));
}

TEST_F(ShapeDropping, APieceThatIsHeldWhenTheResultShowsStaysHeld) {
    start(1);
    take();
    // Long enough for the clock to run out with the piece still in hand.
    wait(301s);
    sounds();
    lift();
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(shown("game24_shape_"), ElementsAre("4.png"));
}

TEST_F(ShapeDropping, WithoutAMarkerNothingIsTooHigh) {
    // The word boundary keeps a number such as 211 whole. In a TMX map 0 stands for an empty cell,
    // so the marker is gone.
    replaceAsset("game24_gate1.tmx", editedMap("\\b11,", "0,"));
    start(1);
    EXPECT_FALSE(shows("game24_game_target.png"));
    // With the marker in place this same pile loses.
    pileUpToTheMarker();
    EXPECT_TRUE(ends("success"));
    EXPECT_THAT(sounds(), Contains("ef_xiaochu.mp3"));
}

TEST_F(ShapeDropping, AMapThatIsMissingDamagedOrLacksALayerIsRefused) {
    // In order: no file at all, text that breaks off, and three maps in which one needed layer has
    // another name.
    const std::optional<std::string> maps[]{std::nullopt, "<map", editedMap("bases", "other"),
                                            editedMap("shapes", "other"), editedMap("targets", "other")};
    for (const auto& map : maps) {
        replaceAsset("game24_gate10.tmx", map);
        start(10);
        tap({8, 65});
        // Tapping and waiting past a full count shows that the refused level does not play on: one
        // problem is reported and no progress is stored.
        wait(7s);
        EXPECT_THAT(problems(), ElementsAre(HasSubstr("game24_gate10.tmx")));
        EXPECT_TRUE(isOn<shell::Game24GateSence>());
        EXPECT_EQ(shell::Game24GateSence::curentPageNo, 2);
        EXPECT_EQ(progress(), 0);
    }
}

TEST_F(ShapeDropping, Screens) {
    start(1);
    wait(0.5s);
    snapshot("shape_dropping_start");
    playSolution(1);
    EXPECT_TRUE(ends("success"));
    snapshot("shape_dropping_won");
    start(27);
    const auto solution = support::storedSolution("shape_dropping", 27);
    for (int piece = 0; piece < 5; ++piece) place(solution.at(piece));
    wait(1s);
    snapshot("shape_dropping_play");
    start(1);
    pileUpToTheMarker();
    // About halfway through the count, while its numbers are still showing.
    wait(2.5s);
    snapshot("shape_dropping_count");
    EXPECT_TRUE(ends("fail"));
    snapshot("shape_dropping_lost");
}

}  // namespace
}  // namespace shape_dropping
