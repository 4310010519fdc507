/*
 * Runs the app's start, in which pictures are loaded and the shipped question database is copied
 * to the writable folder before the menu opens. Most tests first spoil the copy, the shipped file
 * or the folder, then launch and check the bytes of the copy, the reports from `problems()` and
 * whether the database can still be read. A launch keeps a sound copy, replaces a damaged one, and
 * leaves the shipped file to be read when no copy can be used.
 */
#include <climits>

#include <sqlite3.h>

#include "app/app_delegate.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shell/page.h"
#include "shell/question_database.h"
#include "support/app_test.h"
#include "support/file_locks.h"

namespace shell {
namespace {

struct Start : AppTest {
    // These are set before a test changes anything: `copy` keeps naming the first writable folder,
    // and `shipped` keeps the intact bytes even after the asset is replaced.
    std::filesystem::path copy = engine::files().writablePath(questionDatabase);
    std::string shipped = *engine::readFile(engine::files().assetPath(questionDatabase));
    ResourcesDbSqliteManager database;

    /// Nothing is said, and the copy is the shipped database and is read, the second time as well.
    void expectTheCopyKeptAndReadAtEachOfTwoStarts() {
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start ? "second start" : "first start");
            launch();
            EXPECT_THAT(problems(), IsEmpty());
            // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both databases on a
            // failure.
            EXPECT_TRUE(engine::readFile(copy) == shipped);
            ASSERT_TRUE(database.openSqliteDatebase());
            EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
        }
    }

    /// The bytes of a database that `sql` makes.
    static std::string databaseOf(const std::string& sql) {
        const support::TempFolder folder;
        {
            const auto db =
                engine::sqlite::open(folder / "made.db", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            EXPECT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        return *engine::readFile(folder / "made.db");
    }
};

TEST_F(Start, LoadsTheSharedPicturesAndGivesWayToTheMenu) {
    application().onChooseContextAttributes();
    EXPECT_TRUE(application().onLaunch());
    EXPECT_EQ(platform.attributes, (engine::ContextAttributes{8, 8, 8, 8, 24, 8, 0}));
    EXPECT_DOUBLE_EQ(engine::director().frameInterval().count(), 0.025);
    EXPECT_TRUE(showsText("0%"));
    back();
    EXPECT_FALSE(hasEnded());

    engine::textures().waitForPreloads();
    layer().mailbox.deliver();
    EXPECT_TRUE(showsText("100%"));
    EXPECT_EQ(settle(), Transition::None);
    EXPECT_TRUE(isOn<MenuSence>());
    EXPECT_TRUE(engine::textures().find("gatebg_19.png"));

    launch();
    EXPECT_THAT(platform.views, ElementsAre("tesselor-pro")) << "a view that is there is kept";
}

TEST_F(Start, TheFirstOpenWaitsForTheCopy) {
    // The delay makes the open come well before the copy is there; without waiting it would fail,
    // as it does when no copy was started.
    startQuestionDatabaseCopy([files = engine::files()] {
        std::this_thread::sleep_for(100ms);
        return LoadingSence::preDBThread(files);
    });
    ASSERT_TRUE(database.openSqliteDatebase());
    EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
    // The text is bound as a value and does not become part of the query, so no row matches. That
    // is 0, while a query that fails gives -1.
    EXPECT_EQ(database.searchCount("SELECT count(*) FROM t_list WHERE ask = ?", {"' OR 1 --"}), 0);
    EXPECT_EQ(database.searchCount("SELECT count(*) FROM nowhere", {}), -1);
    using Row = ResourcesDbSqliteManager::Row;
    EXPECT_THAT(database.searchData("SELECT ? AS ask, NULL AS answer", {"问"}),
                ElementsAre(Row{{"ask", "问"}, {"answer", ""}}));
    EXPECT_EQ(database.searchCount("DELETE FROM t_list RETURNING 1", {}), -1)
        << "it is open for reading only";
}

TEST_F(Start, AnEarlyOpenCreatesNoFileAndASoundCopyIsNeverReplaced) {
    EXPECT_FALSE(database.openSqliteDatebase());
    EXPECT_FALSE(engine::fileExists(copy));
    // One old row, but in the table and columns that are expected: a launch judges the form of a
    // copy, not its age or content.
    const std::string outdated = databaseOf(
        "CREATE TABLE t_list(id INTEGER PRIMARY KEY, ask TEXT, answer TEXT); INSERT INTO t_list VALUES (1, "
        "'旧', '')");
    engine::writeFile(copy, outdated);
    launch();
    EXPECT_EQ(engine::readFile(copy), outdated);
}

TEST_F(Start, ADamagedCopyIsNamedAndCopiedAgain) {
    // SQLite takes an empty file for a valid empty database, so opening it proves nothing. It
    // takes a look for `t_list` and its columns to find this case and the last two.
    const std::pair<const char*, std::string> damaged[]{
        {"cut short", shipped.substr(0, 9000)},
        {"no database", "\x89PNG rubbish"},
        {"empty", ""},
        {"without the table", databaseOf("CREATE TABLE t_other(id, ask, answer)")},
        {"with other columns", databaseOf("CREATE TABLE t_list(id, question, answer)")},
    };
    for (const auto& [what, bytes] : damaged) {
        engine::writeFile(copy, bytes);
        launch();
        EXPECT_TRUE(engine::readFile(copy) == shipped) << what;
        EXPECT_THAT(problems(), ElementsAre(HasSubstr(copy.string()))) << what;
    }
}

TEST_F(Start, ADamagedCopyThatCannotBeRemovedLeavesTheShippedOneToRead) {
    // A folder with something in it stands where the copy belongs, and a plain remove does not
    // delete that.
    std::filesystem::create_directories(copy / "in the way");
    launch();
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("cannot be removed")));
    ASSERT_TRUE(database.openSqliteDatebase());
    EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
}

TEST_F(Start, ADamagedShippedDatabaseIsNotCopiedUntilItIsRepaired) {
    // The damage is reported against the shipped file, and no copy is left that would hide the
    // repair from the next launch.
    replaceAsset(questionDatabase, shipped.substr(0, 9000));
    launch();
    EXPECT_FALSE(engine::fileExists(copy));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr(engine::files().assetPath(questionDatabase).string())));
    replaceAsset(questionDatabase, shipped);
    launch();
    EXPECT_TRUE(engine::readFile(copy) == shipped);
}

TEST_F(Start, WithoutADataFolderTheShippedDatabaseIsRead) {
    // Nothing can be made below a plain file, whoever runs the test.
    const auto blocked = engine::files().writablePath("blocked");
    engine::writeFile(blocked, "");
    settings.files.writableFolder = blocked / "data";
    launch();
    EXPECT_THAT(problems(), Contains(HasSubstr(questionDatabase)));
    ASSERT_TRUE(database.openSqliteDatebase());
    EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
}

TEST_F(Start, InAFolderWithoutFileLocksTheCopyIsKeptAndRead) {
    const support::FileLocksFail locks(engine::files().writableFolder);
    expectTheCopyKeptAndReadAtEachOfTwoStarts();
}

TEST_F(Start, AFolderWrittenWithALeadingDoubleSlashKeepsAndReadsTheCopy) {
    settings.files.writableFolder = "/" + engine::files().writableFolder.string();
    expectTheCopyKeptAndReadAtEachOfTwoStarts();
}

TEST_F(Start, ACopyThatCannotBeOpenedLeavesTheShippedOneToRead) {
    // Longer than any name that SQLite opens.
    const std::string part(200, 'd');
    settings.files.writableFolder = engine::files().writablePath(part) / part / part;
    std::filesystem::create_directories(settings.files.writableFolder);
    for (int start = 0; start < 2; ++start) {
        launch();
        EXPECT_THAT(problems(),
                    Contains(HasSubstr(std::string(questionDatabase) +
                                       ": cannot be opened, so the teasers are read where they ship")));
        ASSERT_TRUE(database.openSqliteDatebase());
        EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
    }
}

TEST_F(Start, MissingAssetsStillLeadToTheMenu) {
    replaceAsset(questionDatabase, std::nullopt);
    replaceAsset("btn_prev.png", std::nullopt);
    launch();
    EXPECT_TRUE(isOn<MenuSence>());
    EXPECT_FALSE(engine::fileExists(copy));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("btn_prev.png"), HasSubstr(questionDatabase)));
}

// With 560 records at 35 a page there are 16 pages. Page 8 starts at record 7 * 35 = 245, counted
// from 0, and its window runs from 8 - 5 = 3 to 8 + 5 = 13. Near an end the window shifts instead
// of shrinking: the last page has 6 to 16.
TEST(Pager, DerivesItsNeighboursAndItsWindow) {
    // The count of pages, the first record, next, previous, and the window's two ends.
    const std::pair<Page, std::array<int, 6>> cases[]{
        {{1, 8, 8, 10}, {1, 0, 1, 1, 1, 1}},
        {{3, 560, 35, 10}, {16, 70, 4, 2, 1, 11}},
        {{8, 560, 35, 10}, {16, 245, 9, 7, 3, 13}},
        {{16, 560, 35, 10}, {16, 525, 16, 15, 6, 16}},
        {{1, 0, 100, 10}, {0, 0, 0, 1, 1, 0}},
        {{1, -1, 100, 10}, {0, 0, 0, 1, 1, 0}},
        {{2, 101, 100, 10}, {2, 100, 2, 1, 1, 2}},
        {{INT_MAX, 101, 100, 10}, {2, INT_MAX, 2, INT_MAX - 1, 1, 2}},
    };
    // No records, or fewer than none, give 0 pages and a window that ends before it starts. For
    // page INT_MAX the first record is held at INT_MAX, as the product would overflow.
    for (const auto& [page, expected] : cases) {
        EXPECT_EQ((std::array{page.getPageCount(), page.getPageRecordNo(), page.getNext(), page.getPrev(),
                              page.getScopeStart(), page.getScopeLast()}),
                  expected);
    }
}

}  // namespace
}  // namespace shell
