/*
 * Solves the riddles of game 598 by tapping candidate characters into cells, and checks the
 * judgement, the result panel with its explanation, and the points. Riddle, answer and explanation
 * come from the columns of the content table, except where a test supplies its own strings. A
 * wrong answer leaves the cells full for correction, while a right one opens the panel, after
 * which a point flies to the counter and holds up the buttons. The tests therefore wait for the
 * panel first and then for the point.
 */
#include "games/word/riddles/scene.h"
#include "ui/sound.h"
#include "word_game_test.h"

namespace riddles {
namespace {

constexpr const char* help = "game598_top_btn_help.png";
constexpr const char* panel = "game598_result_bg.png";
constexpr const char* refusal = "ef_wrong2.mp3";

struct Riddles : WordGameTest {
    const std::vector<Row> levels = content("riddles.tsv");

    // The columns are the riddle, the answer and the explanation, in this order.
    std::string answer(int level) const { return levels.at(level - 1)[1]; }
    std::string shownPoints() const { return textOn("game598_top_point.png"); }
    int progress() const { return stored<int>("finishGateId_game598"); }

    int levelWithLongest(int column) const {
        const auto length = [&](const Row& row) { return row[column].size(); };
        // Length is in bytes, the first of equals wins, and 1 is added because levels count from
        // 1.
        return int(std::ranges::max_element(levels, {}, length) - levels.begin()) + 1;
    }

    /// The first riddle's answer has two characters.
    void spellFirstBackwards() { spell(answer(1).substr(3) + answer(1).substr(0, 3)); }
};

TEST_F(Riddles, EveryLevelCanBeWonAndItsTextsFitTheirPanels) {
    // The ruled part of the paper, and the result panel above its dotted line.
    constexpr Rect paper{85, 372, 320, 182};
    constexpr Rect explanation{15, 141, 450, 82};
    open(Game598GameSence::createScene(1));
    for (int level = 1; level <= 210; ++level) {
        // Before the panel opens the topmost wrapped text is the riddle; afterwards the same check
        // finds the explanation.
        EXPECT_TRUE(paragraphFits(paper));
        spell(answer(level));
        ASSERT_TRUE(await(panel)) << level;
        EXPECT_TRUE(showsText(levels[level - 1][2]));
        EXPECT_TRUE(paragraphFits(explanation));
        // The next button is refused until the point has landed.
        wait(1.5s);
        ASSERT_EQ(progress(), level);
        // A new player has 200 points, and each level adds one.
        ASSERT_EQ(stored<int>("point_game598"), 200 + level);
        if (level == 210) break;
        tapPicture("game598_btn_start.png");
        ASSERT_EQ(settle(), Transition::RotoZoom);
    }
    EXPECT_FALSE(shows("game598_btn_start.png"));
    tapPicture("game598_btn_main.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game598GateSence>());
    // At 35 levels to a page, level 210 is the last on page 6.
    EXPECT_EQ(shell::Game598GateSence::curentPageNo, 6);
}

TEST_F(Riddles, AWrongAnswerCostsNothingAndCanBeCorrected) {
    open(Game598GameSence::createScene(1));
    spellFirstBackwards();
    sounds();
    wait(2.3s);
    EXPECT_TRUE(shows("game598_answer_wrong.png"));
    tap({40, 38});
    tapPicture(help);
    // The first sound belongs to the judgement. Of the two taps made while it is shown, one is
    // refused aloud and the other is silent.
    EXPECT_THAT(sounds(), ElementsAre("result_fail.mp3", refusal));
    wait(5s);
    // One more character, the first candidate, is offered to cells that are full.
    spell(candidates().substr(0, 3));
    EXPECT_THAT(sounds(), ElementsAre(refusal)) << "the cells are still full, and are not judged again";
    EXPECT_EQ(shownPoints(), "200");
    EXPECT_EQ(progress(), 0);

    // Both cells must be emptied by hand before the answer can be spelled again.
    tap({40, 38});
    tap({60, 38});
    spell(answer(1));
    ASSERT_TRUE(await(panel));
    tapPicture("game598_btn_start.png");
    EXPECT_EQ(sounds().back(), refusal) << "the point is still in flight";
    wait(1.5s);
    EXPECT_EQ(shownPoints(), "201");
}

TEST_F(Riddles, TheHelpCostsTwoPointsAndForfeitsTheReward) {
    engine::store().setInt("point_game598", 3);
    open(Game598GameSence::createScene(1));
    tapPicture(help);
    EXPECT_EQ(cells(), answer(1));
    ASSERT_TRUE(await(panel));
    // No point is in flight after a help, so the button works at once, unlike after an answer of
    // one's own.
    tapPicture("game598_btn_start.png");
    EXPECT_EQ(settle(), Transition::RotoZoom);
    EXPECT_EQ(progress(), 1);

    tapPicture(help);
    EXPECT_EQ(sounds().back(), refusal);
    wait(2s);
    EXPECT_EQ(cells(), "");
    // 3 - 2 = 1 with no reward added, which is too little for another help.
    EXPECT_EQ(shownPoints(), "1");
}

TEST_F(Riddles, WithTheSoundOffNothingIsHeard) {
    // The switch is static and has to be off before the scene opens, or the opening could already
    // be heard.
    GameUtil::isSoundOpen = false;
    open(Game598GameSence::createScene(36));
    // An empty cell, whose tap would otherwise be answered by a sound.
    tap({50, 38});
    spell(answer(36));
    wait(6s);
    back();
    settle();
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(audio.musicStarts, 0);
    EXPECT_EQ(stored<int>("point_game598"), 201);
    // Level 36 is the first on page 2.
    EXPECT_EQ(shell::Game598GateSence::curentPageNo, 2);
}

TEST_F(Riddles, AnAnswerIsCutIntoThreeBytePiecesWhateverItHolds) {
    // Cells are whole groups of three bytes. 一二三x has ten bytes, so the last is left over and
    // three cells remain. a一二 has seven and gives two cells, whose cuts run through the middle of
    // characters.
    const std::pair<std::string, int> cases[]{{"", 0}, {"一二三x", 3}, {"a一二", 2}, {"一二三四五六", 6}};
    for (const auto& [text, cellCount] : cases) {
        useStrings({{"game598_answer_1", text}});
        open(Game598GameSence::createScene(1));
        EXPECT_EQ(count("game598_target_font_bg.png"), cellCount);
        tapPicture(help);
        EXPECT_TRUE(await(panel)) << text;
        // Drawing has to survive pieces that are not valid UTF-8.
        render();
    }
    problems();
}

TEST_F(Riddles, Screens) {
    open(Game598GameSence::createScene(levelWithLongest(0)));
    snapshot("riddles_longest_riddle");
    open(Game598GameSence::createScene(levelWithLongest(1)));
    tapPicture(help);
    wait(0.8s);
    snapshot("riddles_help");
    // 2.3 seconds after the help, the same moment at which the wrong answer is captured below.
    wait(1.5s);
    snapshot("riddles_right");
    open(Game598GameSence::createScene(1));
    spellFirstBackwards();
    wait(2.3s);
    snapshot("riddles_wrong");
    open(Game598GameSence::createScene(levelWithLongest(2)));
    spell(answer(levelWithLongest(2)));
    // Leaves time for the panel to open and the point to land.
    wait(6s);
    snapshot("riddles_longest_explanation");
}

}  // namespace
}  // namespace riddles
