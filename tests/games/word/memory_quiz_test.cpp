/*
 * Runs the picture quiz of game 599: a picture is shown for up to thirty seconds, then three
 * questions with four answers each, then a result with stars. The right answers and the expected
 * texts come from the same strings table the game uses, looked up by the level that is open.
 * Points, progress and stars are compared in the store after a level is completed or left. Waits
 * of 1.7 seconds carry the quiz from an answer to the next question or the result.
 */
#include <limits>

#include <fmt/format.h>

#include "games/word/memory_quiz/scene.h"
#include "shell/routes.h"
#include "support/app_test.h"

namespace memory_quiz {
namespace {

constexpr const char* progress = "finishGateId_game599";
constexpr const char* points = "point_game599";
constexpr const char* timeUp = "game599_button_timeup.png";

std::string keyOf(const std::string& part, int question) {
    // The level comes from the scene's static id, so a scene has to be open before a key is built.
    return fmt::format("game599_{}_{}_{}", part, Game599GameSence::id, question);
}

/// From 0 for A.
int rightAnswer(int question) {
    // The table counts the right answer from 1.
    return engine::strings().number(keyOf("right", question)) - 1;
}

struct MemoryQuiz : AppTest {
    void tapAnswer(int question, bool right) {
        // The answers lie at heights 40, 30, 20 and 10. A wrong tap takes the one after the right
        // answer, with A following D: if B is right, it taps 30 for right and 20 for wrong; if D
        // is right, wrong is 4 % 4 = 0, at 40.
        tap({50, 40 - 10 * ((rightAnswer(question) + (right ? 0 : 1)) % 4)});
    }

    /// Plays a level, with the first `rightCount` answers right.
    void play(int level, int rightCount) {
        open(Game599GameSence::createScene(level));
        tapPicture(timeUp);
        for (int question = 1; question <= 3; ++question) {
            tapAnswer(question, question <= rightCount);
            wait(1.7s);
        }
    }

    int stars(int level) const { return stored<int>("game599_gate_star_" + std::to_string(level)); }

    void expectQuestionToFit(int question) {
        const auto labels = nodes<engine::Label>();
        // Guards the fixed indices below: two other labels come first, then the question, then the
        // answers A to D.
        ASSERT_EQ(labels.size(), 7);
        EXPECT_EQ(labels[2]->text(), ui::text(keyOf("ask", question)));
        // A question has room for two lines of 75.
        EXPECT_LE(labels[2]->textSize().height, 2 * 75) << labels[2]->text();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(labels[3 + i]->text(), ui::text(keyOf(fmt::format("answer{}", "ABCD"[i]), question)));
            // Between the letter and the mark.
            EXPECT_LE(labels[3 + i]->textSize().width, 360) << labels[3 + i]->text();
        }
    }
};

TEST_F(MemoryQuiz, EveryLevelFitsItsPanelsAndCanBeWon) {
    std::array<int, 4> timesRight{};
    open(shell::routes.play(599, 1));
    for (int level = 1; level <= 40; ++level) {
        ASSERT_TRUE(shows(fmt::format("game599_{}.jpg", level)));
        tapPicture(timeUp);
        for (int question = 1; question <= 3; ++question) {
            expectQuestionToFit(question);
            // Counted with at(), so an answer number outside 1 to 4 fails here instead of writing
            // beyond the array.
            ++timesRight.at(rightAnswer(question));
            tapAnswer(question, true);
            wait(1.7s);
        }
        ASSERT_EQ(stored<int>(progress), level);
        EXPECT_EQ(stars(level), 3);
        // The result of the last level stays open for the checks after the loop.
        if (level == 40) break;
        tapPicture("game599_resultbtn_next.png");
        EXPECT_EQ(settle(), Transition::RotoZoom);
    }
    // 40 levels of three questions at 100 points each.
    EXPECT_EQ(stored<int>(points), 12000);
    // Of the 120 right answers each letter gets at least 25, where an even spread would be 30, so
    // guessing one letter does not pay.
    EXPECT_THAT(timesRight, testing::Each(testing::Ge(25)));

    EXPECT_FALSE(shows("game599_resultbtn_next.png"));
    tap({50, 7});
    EXPECT_EQ(settle(), Transition::FadeDown);
    // Level 40 belongs to page 2, whose 20 levels all show three stars.
    EXPECT_EQ(shell::Game599GateSence::curentPageNo, 2);
    EXPECT_EQ(count("game599_gate_open3.png"), 20);
}

TEST_F(MemoryQuiz, TheQuestionsBeginOnceAfterThirtySecondsOrAtATap) {
    open(Game599GameSence::createScene(1));
    // The first answer will appear at this place later; a tap there while the picture is shown
    // must do nothing.
    tap({50, 40});
    wait(29.9s);
    EXPECT_TRUE(shows("game599_1.jpg"));
    wait(0.1s);
    EXPECT_FALSE(shows("game599_1.jpg"));
    EXPECT_TRUE(showsText(ui::text(keyOf("ask", 1))));
    EXPECT_THAT(sounds(), IsEmpty());

    open(Game599GameSence::createScene(1));
    tapPicture(timeUp);
    // The thirty seconds run out after the questions were opened by hand, and must not open them a
    // second time.
    wait(31s);
    EXPECT_EQ(count("game599_bganswer_ask.png"), 1);
}

TEST_F(MemoryQuiz, OneTapAnswersAndItsPointsAreDroppedByLeaving) {
    engine::store().setInt(points, 500);
    open(Game599GameSence::createScene(1));
    tapPicture(timeUp);
    tapAnswer(1, true);
    // The second tap falls into the time when the answer is shown and must not count again.
    tapAnswer(1, true);
    wait(1.25s);
    // The points shown rise only after the answer has been shown for a while, from 500 to 600
    // between 1.25 and 1.7 seconds.
    EXPECT_TRUE(showsText("500"));
    wait(0.45s);
    EXPECT_TRUE(showsText("600"));
    tapAnswer(2, false);
    wait(1.7s);
    tapPicture("game599_btn_fallback.png");
    settle();
    EXPECT_THAT(sounds(), ElementsAre("game599_buttonclick.wav", "game599_answer_right.mp3",
                                      "game599_money.mp3", "game599_answer_wrong.mp3", "ef_btn.mp3"));
    EXPECT_TRUE(isOn<shell::Game599GateSence>());
    // The 100 points were visible but not yet stored, since that waits for the end of the level.
    EXPECT_EQ(stored<int>(points), 500);
    EXPECT_EQ(stored<int>(progress), 0);
}

TEST_F(MemoryQuiz, OnlyAFirstPlayEarnsPointsAndAReplayCanOnlyAddStars) {
    const struct {
        int level, right, stars, points, progress;
    } plays[] = {{1, 0, 0, 0, 1}, {2, 2, 2, 200, 2}, {1, 3, 3, 200, 2}, {2, 1, 2, 200, 2}};
    for (const auto& expected : plays) {
        play(expected.level, expected.right);
        // The result shows the stars of this play, not the best ones stored.
        EXPECT_EQ(count("game599_star2.png"), expected.right);
        EXPECT_EQ(stars(expected.level), expected.stars);
        EXPECT_EQ(stored<int>(points), expected.points);
        EXPECT_TRUE(showsText(std::to_string(expected.points)));
        EXPECT_EQ(stored<int>(progress), expected.progress);
    }
    // The last play earned one star, which takes the first place from the left.
    EXPECT_EQ(placeOf("game599_star2.png"), At(25, 23).point);
}

TEST_F(MemoryQuiz, HugePointsDoNotOverflow) {
    engine::store().setInt(points, std::numeric_limits<int>::max());
    play(1, 3);
    // Adding 300 to the largest int would wrap to a negative number, so the sum has to be limited.
    EXPECT_GT(stored<int>(points), 2'000'000'000);
}

TEST_F(MemoryQuiz, Screens) {
    engine::store().setInt(points, 11700);
    open(Game599GameSence::createScene(33));
    wait(10s);
    snapshot("memory_quiz_picture");
    tapPicture(timeUp);
    tapAnswer(1, true);
    wait(0.6s);
    snapshot("memory_quiz_right");
    // Completes the 1.7 seconds after which the second question is up.
    wait(1.1s);
    tapAnswer(2, false);
    wait(0.6s);
    snapshot("memory_quiz_wrong");
    play(35, 2);
    snapshot("memory_quiz_result");
    play(40, 0);
    snapshot("memory_quiz_last_result");
}

}  // namespace
}  // namespace memory_quiz
