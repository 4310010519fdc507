/*
 * Spells four-character idioms for the pictures of game 596 from a grid of 24 candidates and
 * follows points, progress and buttons. Taps move characters between grid and cells, a full row of
 * cells is judged by itself, and the result appears two seconds later. On a new level the points
 * then change while the buttons wait, which is why the tests wait about another 1.5 seconds before
 * going on. start() stores the points and the last finished level before opening, since whether a
 * level is new depends on them.
 */
#include "games/word/picture_idioms/scene.h"
#include "word_game_test.h"

namespace picture_idioms {
namespace {

constexpr const char* help = "game596_button_help.png";
constexpr const char* answerHelp = "game596_button_answer.png";
constexpr const char* refusal = "game596_wrong.mp3";

struct PictureIdioms : WordGameTest {
    const std::vector<Row> levels = content("picture_idioms.tsv");

    std::string idiom(int level) const { return levels.at(level - 1)[0]; }
    int points() const { return stored<int>("point_game596"); }
    int progress() const { return stored<int>("finishGateId_game596"); }

    void start(int level, int points = 20, int finished = 0) {
        engine::store().setInt("point_game596", points);
        engine::store().setInt("finishGateId_game596", finished);
        open(Game596GameSence::createScene(level));
        // Drops the sounds of the opening, so that tests see just their own.
        sounds();
    }

    // Moves the first character, three bytes long, to the end.
    void spellWrongly(int level) { spell(idiom(level).substr(3) + idiom(level).substr(0, 3)); }
};

TEST_F(PictureIdioms, EveryLevelCanBeWonAndLeadsToTheNext) {
    open(Game596GameSence::createScene(1));
    for (int level = 1; level <= 560; ++level) {
        ASSERT_TRUE(shows("game596_obj_" + std::to_string(level) + ".jpg"));
        spell(idiom(level));
        // Two seconds until the result and 1.5 until the buttons accept a tap.
        wait(3.5s);
        ASSERT_EQ(progress(), level);
        // A new player has 20 points and gains one for each level.
        ASSERT_EQ(points(), 20 + level);
        if (level == 560) break;
        tapPicture("game596_btn_start.png");
        ASSERT_EQ(settle(), Transition::RotoZoom);
    }
    EXPECT_TRUE(shows("game596_result_finish.png"));
    EXPECT_FALSE(shows("game596_btn_start.png"));
    tapPicture("game596_btn_main.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game596GateSence>());
    // With 35 levels to a page, level 560 is the last on page 16.
    EXPECT_EQ(shell::Game596GateSence::curentPageNo, 16);
}

TEST_F(PictureIdioms, CharactersMoveBetweenTheGridAndTheFirstEmptyCell) {
    start(1);
    const Row grid = charactersOf(candidates());
    // The first two candidates go to cells 1 and 2. Tapping cell 1 later returns its character to
    // the grid, and the last candidate then takes cell 1, the first that is empty, rather than
    // cell 3.
    tap({11, 25});
    tap({22, 25});
    tap({11, 25});  // already placed
    tap({80, 35});  // empty
    tap({20, 35});
    tap({88, 9});
    const std::string click = "game596_buttonclick.mp3";
    EXPECT_THAT(sounds(), ElementsAre(click, click, refusal, refusal, click, click));
    EXPECT_EQ(cells(), grid[23] + grid[1]);
    // The returned character is back at its old position, and only the second is missing.
    EXPECT_THAT(candidates(), testing::StartsWith(grid[0] + grid[2]));
}

TEST_F(PictureIdioms, OnlyANewLevelMovesThePointsAndTheButtonsWaitForThem) {
    const struct {
        int finished, before;
        bool right;
        int after, progress;
        bool waits;
    } cases[]{{2, 20, true, 21, 3, true},  {2, 20, false, 19, 2, true},  {2, 0, false, 0, 2, true},
              {5, 20, true, 20, 5, false}, {5, 20, false, 20, 5, false}, {2, -7, true, 1, 3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        start(3, each.before, each.finished);
        each.right ? spell(idiom(3)) : spellWrongly(3);
        // Drops the clicks of the spelling, so that the two taps below have to be silent
        // themselves.
        sounds();
        tap({20, 35});
        tapPicture(help);
        wait(1.9s);
        EXPECT_THAT(sounds(), IsEmpty()) << "a complete answer is out of the player's hands";
        wait(0.1s);
        EXPECT_TRUE(shows(each.right ? "game596_result_success.png" : "game596_result_fail.png"));
        EXPECT_EQ(shows("game596_btn_start.png"), each.right);
        EXPECT_FALSE(shows("game596_select_font_bg.png"));
        EXPECT_EQ(progress(), each.progress);
        if (each.waits) {
            tapPicture("game596_btn_retry.png");
            // The points are still moving, and leaving now is refused; 1.5 seconds later the same
            // button works.
            EXPECT_EQ(sounds().back(), refusal);
            wait(1.5s);
        }
        tapPicture("game596_btn_retry.png");
        EXPECT_EQ(settle(), Transition::RotoZoom);
        EXPECT_EQ(Game596GameSence::id, 3);
        EXPECT_EQ(points(), each.after);
    }
}

TEST_F(PictureIdioms, AHelpIsGivenOnlyForPointsThatCoverIt) {
    const struct {
        const char* button;
        int before, after;
        std::size_t placed;
    } cases[]{{help, 1, 1, 0}, {help, 2, 0, 2}, {answerHelp, 4, 4, 0}, {answerHelp, 5, 0, 4}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        start(1, each.before);
        tapPicture(each.button);
        EXPECT_EQ(charactersOf(cells()).size(), each.placed);
        wait(0.1s);
        // A tenth of a second after a refusal the blinking text is just hidden.
        EXPECT_EQ(textOn("game596_point.png").empty(), each.placed == 0) << "a refusal blinks the points";
        wait(4s);
        EXPECT_EQ(points(), each.after);
        EXPECT_EQ(textOn("game596_point.png"), std::to_string(each.after));
    }
}

TEST_F(PictureIdioms, TheHelpServesOnceAndTheAnswerHelpMayOverdrawToZero) {
    start(1, 5);
    tapPicture(help);
    tapPicture(help);
    EXPECT_EQ(sounds().back(), refusal);
    // Only 3 of the 5 points are left after the first help. The answer help is given all the same,
    // though 4 points at the start of a level do not suffice for it, and the balance stops at 0.
    tapPicture(answerHelp);
    EXPECT_EQ(cells(), idiom(1));
    wait(4s);
    EXPECT_EQ(points(), 0);
    // A level solved by the answer help still counts as finished.
    EXPECT_EQ(progress(), 1);
}

TEST_F(PictureIdioms, ALevelOpensWithoutAnyStrings) {
    replaceAsset("strings.plist", std::nullopt);
    problems();
    start(1);
    // Without the table no character can be looked up, but the grid keeps its 24 places.
    EXPECT_EQ(count("game596_select_font_bg.png"), 24);
}

TEST_F(PictureIdioms, Screens) {
    start(37);
    snapshot("picture_idioms_start");
    tapPicture(help);
    wait(0.8s);
    snapshot("picture_idioms_help");
    for (const int level : {1, 560}) {
        // 579 is 20 + 559, what a player without a mistake has before the last level.
        start(level, 579);
        spell(idiom(level));
        // Between the result at 2 seconds and the buttons' release at about 3.5.
        wait(2.5s);
        snapshot(level == 1 ? "picture_idioms_won" : "picture_idioms_finished");
    }
    start(3);
    spellWrongly(3);
    wait(4s);
    snapshot("picture_idioms_lost");
}

}  // namespace
}  // namespace picture_idioms
