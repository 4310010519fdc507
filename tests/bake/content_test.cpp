/*
 * Turns small content tables into the files that the games load and reads those back with
 * independent parsers. The plist is queried by XPath and the database through SQLite, so the tests
 * see the keys and rows a game would see. The last test feeds in one broken table at a time and
 * expects a message that names the table and, in front of the reason, the line.
 */
#include <fmt/format.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include "bake/content/strings.h"
#include "bake/core/owned.h"
#include "workshop.h"

namespace bake {
namespace {

using Content = Workshop;

TEST_F(Content, TablesBecomeTheKeysThatTheGamesRead) {
    // The backslash and n in the cell are two characters that must come out as one line break, and
    // the carriage return must not end up in the value.
    write("content/interface.tsv", "hello\t甲 & 乙\\n丙\r\n");
    // 大, the first character of the answer, is candidate 2, which is the integer expected under
    // game408_an_1.
    write("content/word_quiz.tsv", "问\t大象\t河大颈象长马鹿\n");
    write("content/riddles.tsv", "谜面\t花生\t解释\n");
    // Characters are numbered on across the rows: the first 3 idioms fill 1 to 12, so 井 is 13, and
    // 6 more idioms end at 12 + 24 = 36 with 剑.
    write("content/idioms.tsv",
          "一心一意 画蛇添足 守株待兔\n井底之蛙 对牛弹琴 亡羊补牢 狐假虎威 掩耳盗铃 刻舟求剑\n");
    write("content/picture_idioms.tsv", "画蛇添足\t1\tx\n守株待兔\t2\tx\n");
    write("art/picture_idioms/rebus/paper.svg", R"(<rect width="{{w}}" height="{{h}}"/>)");
    write("art/picture_idioms/rebus/text.svg", "<g/>");
    // Only the strings are planned here, not a whole bake. The plist must be written even though
    // the short tables are reported as problems.
    Plan plan(source());
    planStrings(plan);
    // These tables are too short, and nothing else is wrong with them.
    EXPECT_THAT(bakeInto(output(), plan, "1").problems, testing::Each(testing::HasSubstr("rows, found")));

    pugi::xml_document plist;
    ASSERT_TRUE(plist.load_file(output("strings.plist").c_str()));
    const auto valueOf = [&](const char* dictionary, const char* key) {
        const auto path =
            fmt::format("/plist/dict/key[.='{}']/following-sibling::dict[1]/key[.='{}']", dictionary, key);
        // In a plist the value is the element right after its key. A key that is not found gives a
        // null node with an empty name and text, so the comparison fails without a crash.
        const auto value = plist.select_node(path.c_str()).node().next_sibling();
        return fmt::format("{} {}", value.name(), value.child_value());
    };
    EXPECT_EQ(valueOf("metadata", "format"), "integer 1");
    const std::pair<const char*, const char*> entries[] = {
        {"hello", "string 甲 & 乙\n丙"},     {"game408_q_1", "string 问"},
        {"game408_an_1", "integer 2"},       {"game408_af_1_2", "string 象"},
        {"game408_sf_1_7", "string 鹿"},     {"game598_ask_1", "string 谜面"},
        {"game598_answer_1", "string 花生"}, {"game598_des_1", "string 解释"},
        {"game55_13", "string 井"},          {"game55_36", "string 剑"},
        {"game596_font_5", "string 守"},
    };
    for (const auto& [key, expected] : entries) EXPECT_EQ(valueOf("data", key), expected) << key;
}

TEST_F(Content, BrainTeasersBecomeADatabaseInTheirOrder) {
    std::string table;
    // 400 rows are the least this table may have, and the apostrophe checks that a quote in the
    // text reaches the database intact.
    for (int n = 1; n <= 400; ++n) table += fmt::format("问'{0}\t答{0}\n", n);
    write("content/brain_teasers.tsv", table);
    ASSERT_THAT(bake().problems, testing::IsEmpty());

    sqlite3* database = nullptr;
    sqlite3_open_v2(output("velmo_v2.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand back a connection even when opening fails, and that one must be closed too.
    const Owned<sqlite3, sqlite3_close> connection(database);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(database, "SELECT ask || answer FROM t_list WHERE id = 400", -1, &query, nullptr);
    // Being declared after the connection, the statement is finalized before it, which matters
    // because sqlite3_close refuses while a statement is still open.
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(query);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "问'400答400");
}

TEST_F(Content, ABrokenRuleNamesItsLine) {
    std::string predictable;
    for (int n = 1; n <= 16; ++n) predictable += fmt::format("问{}\t一\t一二三四五六七\n", n);
    struct Case {
        std::string table;
        std::string rows;
        std::string problem;
    };
    const Case cases[] = {
        {"interface.tsv", "a\t甲\n\na\t乙", ":3: 'a' is already at interface.tsv:1"},
        {"interface.tsv", "a\t甲\nb\t\xE7\x94", ":2: the line is not UTF-8"},
        {"brain_teasers.tsv", "问\t答", ":1: expected at least 400 rows, found 1"},
        {"brain_teasers.tsv", "问\t答\n问\t另", ":2: '问' is already at"},
        {"word_quiz.tsv", "问\t一一八\t一二三四五六七", ":1: there is no candidate for 八"},
        {"word_quiz.tsv", "问\t一\t一二三四五六六", ":1: the candidate 六 is there twice"},
        {"word_quiz.tsv", "问\t一\t一二三四五六七八", ":1: '一二三四五六七八' has 8 characters, not 7"},
        {"word_quiz.tsv", predictable, ":16: most answers of level 1 start at candidate 1"},
        {"riddles.tsv", "谜\tU盘\t解", ":1: 'U' in 'U盘' is not a three-byte character"},
        {"riddles.tsv", "谜\t底", ":1: expected 3 tab-separated cells, found 2"},
        {"idioms.tsv", "一心一意 画蛇添足", ":1: level 1 takes 3 idioms, not 2"},
        {"idioms.tsv", "画龙点睛 守株待兔 画蛇添足", ":1: 画龙点睛 and 画蛇添足 share 画"},
        {"picture_idioms.tsv", "画蛇添足\tx\tx\n画蛇添足\ty\ty", ":2: '画蛇添足' is already at"},
    };
    for (const auto& [table, rows, problem] : cases) {
        fs::remove_all(source("content"));
        write("content/" + table, rows);
        expectProblem(table + problem);
    }
}

}  // namespace
}  // namespace bake
