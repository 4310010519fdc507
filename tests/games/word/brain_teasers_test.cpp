/*
 * Drives the riddle list of game 613 through taps and keys and checks what its labels, its stored
 * page and row numbers and its transitions say afterwards. A test that calls fill() or
 * fillNumbered() writes its own question database and must do so before browse(), which opens the
 * list on it. Position is carried from one opening to the next by the keys under pageKey and
 * rowKey, so tests also write these directly to reach a page or row without scrolling there. Pages
 * and rows both count from 1, with a hundred rows to a page.
 */
#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

#include "games/word/brain_teasers/scene.h"
#include "shell/game_list.h"
#include "shell/routes.h"
#include "support/app_test.h"

namespace brain_teasers {
namespace {

constexpr const char* pageKey = "curentPageNo_game613";
constexpr const char* rowKey = "userSelectItemIndex_game613";
constexpr const char* answerButton = "game613_obj_answerbtn.png";
const engine::Vec2 previousButton{33, 5};
const engine::Vec2 nextButton{88, 5};

struct BrainTeasers : AppTest {
    static std::filesystem::path database() { return engine::files().writablePath(shell::questionDatabase); }

    /// `select` gives id, teaser and answer.
    static void fill(const std::string& select) {
        // The test's writable folder may not have the database's directory yet, and SQLite creates
        // a file but not its parents.
        std::filesystem::create_directories(database().parent_path());
        const auto db = engine::sqlite::open(database(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        const std::string sql =
            "CREATE TABLE t_list(id INTEGER PRIMARY KEY, ask TEXT, answer TEXT); INSERT INTO t_list " +
            select;
        // A failed ASSERT leaves only this helper, so the calling test would go on with an
        // incomplete table.
        ASSERT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// 单1, 双2, 单3 and so on, answered by 答1, 答2, 答3.
    static void fillNumbered(int count) {
        // The id doubles as the number in the texts, so a row's page can be worked out: odd ids
        // are 单 and even ones 双, and half of any even count matches either word.
        fill(
            fmt::format("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {}) "
                        "SELECT i, iif(i % 2, '单', '双') || i, '答' || i FROM n",
                        count));
    }

    void browse() { open(shell::routes.play(613, 0)); }

    void search(const std::string& word) {
        tap({40, 85});
        // The field may still hold the previous word. It takes ten characters, so ten backspaces
        // from its end empty it.
        key(engine::Key::End);
        for (int i = 0; i < 10; ++i) key(engine::Key::Backspace);
        type(word);
        tapPicture("game613_search_btn.png");
        EXPECT_EQ(settle(), Transition::Fade);
    }

    /// False when the button is disabled.
    bool turn(engine::Vec2 button) {
        tap({button.x, button.y});
        return settle().has_value();
    }

    /// Each row's teaser and answer in turn.
    std::vector<engine::Label*> rowLabels() const {
        // The last label is the page number and belongs to no row. What remains is in pairs,
        // teaser at even and answer at odd indices.
        auto labels = nodes<engine::Label>();
        labels.pop_back();
        return labels;
    }

    std::vector<std::string> teasers() const {
        std::vector<std::string> all;
        const auto labels = rowLabels();
        for (size_t i = 0; i < labels.size(); i += 2) all.push_back(labels[i]->text());
        return all;
    }
};

TEST_F(BrainTeasers, EveryShippedTeaserAndAnswerFitsItsRow) {
    // No fill() here, because the rows to be measured are those of the shipped database.
    launch();
    browse();
    EXPECT_EQ(audio.music, "");
    size_t seen = 0;
    // The page is measured before turning, so the last one is included; the loop ends when the
    // next button no longer leads anywhere.
    do {
        const auto labels = rowLabels();
        for (size_t i = 0; i < labels.size(); i += 2, ++seen) {
            EXPECT_LE(labels[i]->textSize().height, 3 * 50) << labels[i]->text();
            EXPECT_LE(labels[i + 1]->textSize().width, 840) << labels[i + 1]->text();
        }
    } while (turn(nextButton));
    // Guards against passing on an empty or truncated list, where the loop would measure little or
    // nothing.
    EXPECT_GE(seen, 400);
}

TEST_F(BrainTeasers, TheWordIsAPatternAndNeverSql) {
    // The rows are inserted out of order to show that the list follows the ids, and one answer is
    // NULL to show that such a row is still listed.
    fill(R"(VALUES (3, '什么牛不吃草', '蜗牛'), (1, 'It''s "ABC"', NULL), (2, '牛吃什么', '草'))");
    const std::string abc = R"(It's "ABC")";
    // The word is matched within the teaser but not the answer, so 蜗牛 finds nothing. As in SQL's
    // LIKE, _ stands for one character, % for any number, and ASCII case is ignored. The overlong
    // word is cut to its first ten characters, which are exactly It's "ABC". An empty word matches
    // all rows.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"什么", {"牛吃什么", "什么牛不吃草"}},
        {"蜗牛", {}},
        {"牛_吃", {"什么牛不吃草"}},
        {"吃%么", {"牛吃什么"}},
        {"'", {abc}},
        {"\"abc", {abc}},
        {"' OR 1 --", {}},
        {"It's \"ABC\" and more than fits", {abc}},
        {"", {abc, "牛吃什么", "什么牛不吃草"}},
    };
    browse();
    for (const auto& [word, expected] : cases) {
        search(word);
        EXPECT_EQ(teasers(), expected) << word;
        // With no match the page is still 1 while the page count is 0.
        EXPECT_TRUE(showsText(expected.empty() ? "第 1 / 0 页" : "第 1 / 1 页")) << word;
    }
}

TEST_F(BrainTeasers, PagesHoldAHundredMatchesAndASearchStartsAtTheFirst) {
    fillNumbered(300);
    browse();
    // Half of the 300 rows match, so there are two pages, of 100 and 50. The second begins with
    // the 101st even number, 202.
    search("双");
    EXPECT_EQ(teasers().size(), 100);
    EXPECT_FALSE(turn(previousButton));
    tapPicture(answerButton);
    EXPECT_TRUE(turn(nextButton));
    EXPECT_EQ(teasers().size(), 50);
    EXPECT_TRUE(showsText("双202"));
    // The new page starts from its first row again.
    EXPECT_EQ(stored<int>(rowKey), 1);
    EXPECT_FALSE(turn(nextButton));
    search("");
    // The search was made from page 2 but shows page 1 of the 300 rows, since a position in the
    // old result means nothing in the new one.
    EXPECT_TRUE(showsText("第 1 / 3 页"));
}

TEST_F(BrainTeasers, ReopensAtTheAnswerLastShownWithAllAnswersHidden) {
    fillNumbered(400);
    browse();
    search("单");
    turn(nextButton);
    // Page 2 of the odd rows begins at 201, so row 50 is 299 and row 51 is 201 + 2 * 50 = 301.
    engine::store().setInt(rowKey, 50);
    browse();
    EXPECT_FALSE(showsText("答301"));
    tap({50, 22.7});  // the button of the row below the middle one
    EXPECT_TRUE(showsText("答301"));
    EXPECT_EQ(stored<int>(rowKey), 51);
    // Text that is typed without pressing the search button must not replace the stored word, as
    // the reopened list shows further down.
    tap({40, 85});
    type("typed only");
    tapPicture("game613_btn_back.png");
    EXPECT_EQ(settle(), Transition::FlipX);
    EXPECT_TRUE(isOn<shell::GateSence>());

    restart();
    browse();
    EXPECT_TRUE(showsText("单"));
    EXPECT_TRUE(showsText("第 2 / 2 页"));
    EXPECT_FALSE(showsText("答301"));
    // Row 51 was the last one answered, so it now stands in the middle, where row 50 stood before.
    tap({50, 40});
    EXPECT_TRUE(showsText("答301"));
}

TEST_F(BrainTeasers, AStoredPageThatDoesNotExistLeadsBack) {
    fillNumbered(150);
    // The extreme values would overflow an int in a careless step such as page + 1 or row - 1.
    engine::store().setInt(pageKey, std::numeric_limits<int>::max());
    engine::store().setInt(rowKey, std::numeric_limits<int>::min());
    browse();
    EXPECT_THAT(teasers(), IsEmpty());
    // From a page far beyond the end the next button goes to the last real page, 2 of 2.
    turn(nextButton);
    EXPECT_TRUE(showsText("第 2 / 2 页"));
    // A page below 1 is taken as the first.
    engine::store().setInt(pageKey, -7);
    browse();
    EXPECT_TRUE(showsText("第 1 / 2 页"));
}

TEST_F(BrainTeasers, AMissingOrDamagedDatabaseGivesAnEmptyList) {
    const auto expectEmptyList = [this] {
        browse();
        EXPECT_THAT(teasers(), IsEmpty());
        EXPECT_TRUE(showsText("第 1 / 0 页"));
        EXPECT_FALSE(turn(previousButton));
        EXPECT_FALSE(turn(nextButton));
    };
    // The missing file has to be tried first, because the later cases create one.
    expectEmptyList();
    EXPECT_FALSE(engine::fileExists(database())) << "an empty file would keep the real one from being copied";
    fillNumbered(2000);
    // 2000 rows need far more than 9000 bytes, so the header stays readable while pages that it
    // refers to are gone.
    std::filesystem::resize_file(database(), 9000);
    expectEmptyList();
    engine::writeFile(database(), "no database");
    expectEmptyList();
}

TEST_F(BrainTeasers, AHugeDatabaseCanBeReadToItsEnd) {
    fillNumbered(100'000);
    // 100000 rows make 1000 pages, and row 100 of the last one is the very last row.
    engine::store().setInt(pageKey, 1000);
    engine::store().setInt(rowKey, 100);
    browse();
    EXPECT_TRUE(showsText("双100000"));
    // The page number is at its widest here, with four digits on both sides, and must still not
    // run into the buttons beside it.
    const engine::Rect label = nodes<engine::Label>().back()->boundingBox();
    for (const Seen& picture : pictures()) {
        if (picture.name.ends_with("page.png")) {
            EXPECT_FALSE(picture.bounds.intersects(label));
        }
    }
    turn(previousButton);
    EXPECT_TRUE(showsText("第 999 / 1000 页"));
}

TEST_F(BrainTeasers, Screens) {
    launch();
    browse();
    tap({50, 67});
    snapshot("brain_teasers_start");

    std::string longest;
    do {
        for (const auto& teaser : teasers()) {
            // Length is counted in bytes, and the first of equally long teasers is kept.
            if (teaser.size() > longest.size()) longest = teaser;
        }
    } while (turn(nextButton));
    search(longest);
    tapPicture(answerButton);
    snapshot("brain_teasers_longest");
    search("没有这样的题");
    snapshot("brain_teasers_nothing_found");
    // Ten wide characters fill the search field completely.
    search("一二三四五六七八九十");
    snapshot("brain_teasers_longest_word");
}

}  // namespace
}  // namespace brain_teasers
