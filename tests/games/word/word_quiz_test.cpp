#include "games/word/word_quiz/scene.h"
#include "word_game_test.h"

namespace word_quiz {
namespace {

constexpr const char* refusal = "game408_wrong.mp3";

struct WordQuiz : WordGameTest {
    static constexpr engine::Seconds intro = 5.2s;
    static constexpr engine::Seconds slideIn = 1.1s;
    static constexpr engine::Seconds verdict = 1.5s;

    const std::vector<Row> questions = content("word_quiz.tsv");

    const Row& question(int level, int number) const { return questions.at(30 * (level - 1) + number - 1); }
    int progress() const { return stored<int>("finishGateId_game408"); }
    std::string counter(const std::string& name) const { return textOn("game408_game_" + name); }

    void start(int level) {
        open(GameSence408::createScene(level));
        wait(intro + slideIn);
        sounds();
    }

    void answer(const Row& row, bool right) {
        if (right) return spell(row[1]);
        const Row offered = charactersOf(row[2]);
        const std::string& other = offered[row[1].starts_with(offered[0]) ? 1 : 0];
        spell(other + row[1].substr(3));
    }

    /// Answers the questions from `first` to `last`, rightly up to `lastRight`.
    void play(int level, int lastRight, int first = 1, int last = 30) {
        for (int number = first; number <= last; ++number) {
            answer(question(level, number), number <= lastRight);
            wait(verdict + slideIn);
        }
    }
};

TEST_F(WordQuiz, EveryQuestionFitsItsSheetAndCanBeAnsweredAndEveryLevelLeadsToTheNext) {
    constexpr Rect sheet{40, 355, 400, 130};
    start(1);
    for (int level = 1; level <= 8; ++level) {
        for (int number = 1; number <= 30; ++number) {
            ASSERT_TRUE(showsText(question(level, number)[0]));
            EXPECT_TRUE(paragraphFits(sheet));
            EXPECT_EQ(candidates(), question(level, number)[2]);
            play(level, 30, number, number);
        }
        EXPECT_EQ(counter("right"), "30 / " + std::to_string(2 * level + 12));
        ASSERT_EQ(progress(), level);
        if (level == 8) break;
        tapPicture("game408_btn_start.png");
        ASSERT_EQ(settle(), Transition::RotoZoom);
        wait(intro + slideIn);
    }
    EXPECT_TRUE(shows("game408_result_finish.png"));
    EXPECT_FALSE(shows("game408_btn_start.png"));
    tapPicture("btn_fallback.png");
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game408GateSence>());
}

TEST_F(WordQuiz, OneAnswerShortOfTheMarkFailsAndTheMarkPasses) {
    start(1);
    play(1, 13);
    EXPECT_EQ(sounds().back(), "game408_gate_fail.mp3");
    EXPECT_TRUE(shows("game408_result_fail.png"));
    EXPECT_FALSE(shows("game408_btn_start.png"));
    EXPECT_EQ(progress(), 0);
    tap({11, 15});
    wait(40s);
    EXPECT_THAT(sounds(), IsEmpty());

    tapPicture("game408_btn_retry.png");
    EXPECT_EQ(settle(), Transition::RotoZoom);
    wait(intro + slideIn);
    play(1, 14);
    EXPECT_TRUE(shows("game408_result_success.png"));
    EXPECT_EQ(progress(), 1);
}

TEST_F(WordQuiz, ACandidateCanBeUsedAgainAndAnEmptiedCellIsFilledFirst) {
    useStrings({{"game408_an_1", "3"},
                {"game408_af_1_1", "毛"},
                {"game408_af_1_2", "毛"},
                {"game408_af_1_3", "虫"},
                {"game408_sf_1_1", "虫"},
                {"game408_sf_1_2", "毛"}});
    start(1);
    spell("虫毛");
    tap({64, 32});
    EXPECT_EQ(sounds().back(), refusal);
    tap({32, 32});
    spell("毛虫");
    EXPECT_EQ(sounds().back(), "game408_answer_right.mp3");
    tap({32, 32});
    EXPECT_EQ(cells(), "毛毛虫");
    problems();
}

TEST_F(WordQuiz, TheClockRunsOnlyWhileAnsweringAndATimeOutCountsAsWrong) {
    open(GameSence408::createScene(1));
    wait(intro + 0.9s);
    sounds();
    tap({89, 15});  // it has arrived, but the first of its row has not
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(counter("time"), "30");
    wait(30s);
    Row expected(6, "game408_ticking_clock.mp3");
    expected.emplace_back("game408_change.mp3");
    EXPECT_EQ(sounds(), expected);
    EXPECT_EQ(counter("total"), "2 / 30");
    EXPECT_EQ(counter("right"), "0 / 14");
    EXPECT_EQ(counter("time"), "30");

    wait(5s);
    answer(question(1, 2), true);
    const std::string stoppedAt = counter("time");
    wait(1.4s);
    EXPECT_EQ(counter("time"), stoppedAt);
}

TEST_F(WordQuiz, AQuestionWithoutAUsableLengthHasNoCellsAndRunsOutOfTime) {
    for (const char* length : {"many", "-1", "4"}) {
        useStrings({{"game408_an_1", length}});
        start(1);
        tap({11, 15});
        EXPECT_THAT(sounds(), ElementsAre(refusal)) << length;
        wait(30s);
        EXPECT_EQ(counter("total"), "2 / 30");
    }
    problems();
}

TEST_F(WordQuiz, Screens) {
    open(GameSence408::createScene(1));
    wait(1.5s);
    snapshot("word_quiz_intro");
    start(1);
    answer(question(1, 1), true);
    wait(0.7s);
    snapshot("word_quiz_right");
    wait(0.8s + slideIn);
    play(1, 20, 2);
    snapshot("word_quiz_passed");

    const auto longest =
        std::ranges::max_element(questions, {}, [](const Row& row) { return row[0].size(); });
    const auto [level, before] = std::div(int(longest - questions.begin()), 30);
    start(level + 1);
    play(level + 1, 30, 1, before);
    snapshot("word_quiz_longest");

    start(8);
    answer(question(8, 1), false);
    wait(0.7s);
    snapshot("word_quiz_wrong");
    ASSERT_TRUE(waitUntil([&] { return shows("game408_timeup.png"); }, 35s));
    snapshot("word_quiz_time_up");
    wait(slideIn);
    play(8, 9, 3);
    snapshot("word_quiz_failed");
    start(8);
    play(8, 30);
    snapshot("word_quiz_finished");
}

}  // namespace
}  // namespace word_quiz
