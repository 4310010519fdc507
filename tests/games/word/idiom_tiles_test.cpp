/*
 * Plays the idiom board of game 55 by tapping tiles that carry given characters, with the
 * solutions read from the idiom table. Four chosen tiles are judged together, and during that time
 * the board takes no further choice, so clear() waits out the judgement after each idiom. Points
 * and progress are seeded through start() before the scene opens and read back from the store,
 * while pictures, texts and sounds show what the player gets. Calling sounds() also empties the
 * record, so each check covers just what happened since the call before.
 */
#include "games/word/idiom_tiles/scene.h"
#include "word_game_test.h"

namespace idiom_tiles {
namespace {

constexpr const char* help = "game55_button_help.png";
constexpr const char* hintPanel = "game55_msg_tishi.png";
constexpr const char* plainTile = "game55_select_font_bg.png";
constexpr const char* refusal = "ef_wrong.mp3";

struct IdiomTiles : WordGameTest {
    // Long enough for four tiles to be judged and the board to be free again.
    static constexpr engine::Seconds judgement = 1.75s;

    const std::vector<Row> levels = content("idioms.tsv");

    // Levels count from 1 and rows from 0. The first column holds the level's idioms, separated by
    // spaces.
    Row idioms(int level) const { return split(levels.at(level - 1)[0], ' '); }
    int points() const { return stored<int>("point_game55"); }
    int progress() const { return stored<int>("finishGateId_game55"); }

    static std::string spaced(const std::string& idiom) {
        const Row each = charactersOf(idiom);
        // The hint panel shows an idiom with spaces between its four characters.
        return each[0] + " " + each[1] + " " + each[2] + " " + each[3];
    }

    void start(int level, int points = 100, int finished = 0) {
        engine::store().setInt("point_game55", points);
        engine::store().setInt("finishGateId_game55", finished);
        open(GameSence55::createScene(level));
    }

    /// Leaves out tiles that are chosen already, since an idiom may repeat a character.
    void choose(const std::string& word) {
        // A chosen tile changes to another picture, so looking on plain tiles finds the second
        // copy of a repeated character.
        for (const std::string& character : charactersOf(word)) tapOn(plainTile, character);
    }

    void clear(const Row& words) {
        for (const std::string& idiom : words) {
            choose(idiom);
            wait(judgement);
        }
    }

    int pageReturnedTo() {
        EXPECT_TRUE(waitUntil([this] { return layer().director.transition().has_value(); }, 3s));
        EXPECT_EQ(settle(), Transition::FadeDown);
        return isOn<shell::Game55GateSence>() ? shell::Game55GateSence::curentPageNo : 0;
    }
};

TEST_F(IdiomTiles, EveryLevelCanBeWonAndReturnsToThePageOfTheNext) {
    // A fresh store starts with 100 points, and each idiom of a level won for the first time pays
    // 10.
    int expectedPoints = 100;
    for (int level = 1; level <= 70; ++level) {
        open(GameSence55::createScene(level));
        clear(idioms(level));
        ASSERT_TRUE(shows("game55_img_win.png")) << level;
        EXPECT_EQ(progress(), level);
        EXPECT_EQ(points(), expectedPoints += 10 * int(idioms(level).size()));
        // A page holds 35 levels. Winning 34 leads to 35, still on page 1; winning 35 leads to 36
        // on page 2; after 70 there is no further page.
        EXPECT_EQ(pageReturnedTo(), level < 35 ? 1 : 2);
    }
}

TEST_F(IdiomTiles, TheOrderOfThePlacesCountsAndAFreedPlaceIsFilledNext) {
    start(1);
    const Row c = charactersOf(idioms(1)[0]);
    // The right four characters with the first two exchanged are wrong.
    choose(c[1] + c[0] + c[2] + c[3]);
    EXPECT_EQ(sounds().back(), "game55_round_wrong.mp3");
    tapPicture(help);
    tapPicture(plainTile);
    // Two taps during the judgement give a single refusal, and neither changes anything:
    // afterwards all 12 tiles are plain again.
    EXPECT_THAT(sounds(), ElementsAre(refusal));
    wait(judgement);
    EXPECT_EQ(count(plainTile), 12);

    // Places 1 to 3 now hold c[3], c[1] and c[2]. Taking c[3] back frees place 1, which c[0]
    // fills, and c[3] then goes to place 4, giving the right order.
    choose(c[3] + c[1] + c[2]);
    tapText(c[3]);
    choose(c[0]);
    // Three tiles are chosen but just one has this picture, so its number stands for the place and
    // not for the state.
    EXPECT_EQ(textOn("game55_select_font_bg1.png"), c[0]);
    choose(c[3]);
    wait(judgement);
    EXPECT_EQ(count(plainTile), 8);
    EXPECT_FALSE(showsText(c[0]));
    // 100 plus 10 for the idiom; the wrong attempt cost nothing.
    EXPECT_TRUE(showsText("110"));
}

TEST_F(IdiomTiles, AHintClearsTheChoiceShowsAnIdiomThatIsLeftAndBlocksTheBoardUntilItIsClosed) {
    start(1);
    clear({idioms(1)[0]});
    tapPicture(plainTile);
    tapPicture(help);
    // Eight tiles are left after the first idiom, and the one just chosen is plain again.
    EXPECT_EQ(count(plainTile), 8);
    EXPECT_TRUE(showsText(spaced(idioms(1)[1])));
    sounds();
    tapPicture(help);
    tap({10, 10});
    EXPECT_THAT(sounds(), ElementsAre(refusal, refusal));
    tapPicture(hintPanel);
    EXPECT_FALSE(showsText(spaced(idioms(1)[1])));
    // The idioms that are left can be cleared in any order, here the hinted one last.
    clear({idioms(1)[2], idioms(1)[1]});
    EXPECT_EQ(points(), 100 + 3 * 10 - 30);
}

TEST_F(IdiomTiles, AHintNeedsThirtyPointsButOnlyANewLevelChargesOrPays) {
    const struct {
        int finished, before;
        bool hinted;
        // Level 1 pays 30 for its three idioms. On a first play 29 becomes 59 without a hint, and
        // 30 becomes 30 - 30 + 30. With level 4 finished it is a replay: a hint still needs 30
        // points to be had but takes none, and winning adds none.
        int after;
    } cases[]{{0, 29, false, 59}, {0, 30, true, 30}, {4, 29, false, 29}, {4, 40, true, 40}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        start(1, each.before, each.finished);
        tapPicture(help);
        ASSERT_EQ(shows(hintPanel), each.hinted);
        if (each.hinted) tapPicture(hintPanel);
        clear(idioms(1));
        EXPECT_TRUE(showsText(std::to_string(each.after)));
        EXPECT_EQ(points(), each.after);
        EXPECT_EQ(progress(), std::max(each.finished, 1));
    }
}

TEST_F(IdiomTiles, AFullBarLosesEvenWhileTheLastIdiomIsJudgedAndNothingIsStored) {
    start(35, 100, 34);
    Row words = idioms(35);
    const std::string last = words.back();
    words.pop_back();
    clear(words);
    // Eight idioms have used 8 * 1.75 = 14 seconds, so this wait ends 170.5 seconds into the
    // level, just before the ticking.
    wait(170.5s - 8 * judgement);
    EXPECT_THAT(sounds(), Not(Contains("game55_ticking_clock.mp3")));
    wait(8.75s);
    EXPECT_EQ(sounds(), Row(9, "game55_ticking_clock.mp3"));
    // The last idiom is chosen at 179.25 seconds and its judgement would end at 181, after the
    // time has run out.
    clear({last});
    EXPECT_TRUE(shows("game55_img_lose.png"));
    EXPECT_FALSE(shows("game55_img_win.png"));
    EXPECT_EQ(pageReturnedTo(), 1);
    // Eight idioms were right, but their 80 points are lost with the level.
    EXPECT_EQ(points(), 100);
    EXPECT_EQ(progress(), 34);
}

TEST_F(IdiomTiles, Screens) {
    start(1);
    snapshot("idiom_tiles_start");
    // The last three characters of one idiom and the first of the next, each three bytes long,
    // make a wrong choice.
    choose(idioms(1)[0].substr(3) + idioms(1)[1].substr(0, 3));
    wait(1.1s);
    snapshot("idiom_tiles_wrong");
    // Together with the 1.1 seconds before, this outlasts the judgement, so that the board accepts
    // tiles again.
    wait(1s);
    clear(idioms(1));
    wait(1.9s);
    snapshot("idiom_tiles_won");
    start(70, 6130);
    wait(50s);
    choose(idioms(70)[0]);
    wait(1.1s);
    snapshot("idiom_tiles_right");
    wait(3s);
    tapPicture(help);
    wait(1.2s);
    snapshot("idiom_tiles_hint");
    tapPicture(hintPanel);
    ASSERT_TRUE(waitUntil([this] { return shows("game55_img_lose.png"); }, 130s));
    snapshot("idiom_tiles_lost");
}

}  // namespace
}  // namespace idiom_tiles
