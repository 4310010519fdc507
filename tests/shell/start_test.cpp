#include <climits>

#include "app/app_delegate.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shell/page.h"
#include "shell/question_database.h"
#include "support/app_test.h"

namespace shell {
namespace {

struct Start : AppTest {
    std::filesystem::path copy = engine::files().writablePath(questionDatabase);
    ResourcesDbSqliteManager database;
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
    startQuestionDatabaseCopy([files = engine::files()] {
        std::this_thread::sleep_for(100ms);
        LoadingSence::preDBThread(files);
    });
    ASSERT_TRUE(database.openSqliteDatebase());
    EXPECT_GE(database.searchCount("SELECT count(*) FROM t_list", {}), 400);
    EXPECT_EQ(database.searchCount("SELECT count(*) FROM t_list WHERE ask = ?", {"' OR 1 --"}), 0);
    EXPECT_EQ(database.searchCount("SELECT count(*) FROM nowhere", {}), -1);
    using Row = ResourcesDbSqliteManager::Row;
    EXPECT_THAT(database.searchData("SELECT ? AS ask, NULL AS answer", {"问"}),
                ElementsAre(Row{{"ask", "问"}, {"answer", ""}}));
    EXPECT_EQ(database.searchCount("DELETE FROM t_list RETURNING 1", {}), -1)
        << "it is open for reading only";
}

TEST_F(Start, AnEarlyOpenCreatesNoFileAndAnExistingCopyIsNeverReplaced) {
    EXPECT_FALSE(database.openSqliteDatebase());
    EXPECT_FALSE(engine::fileExists(copy));
    engine::writeFile(copy, "outdated");
    launch();
    EXPECT_EQ(engine::readFile(copy), "outdated");
}

TEST_F(Start, MissingAssetsStillLeadToTheMenu) {
    replaceAsset(questionDatabase, std::nullopt);
    replaceAsset("btn_prev.png", std::nullopt);
    launch();
    EXPECT_TRUE(isOn<MenuSence>());
    EXPECT_FALSE(engine::fileExists(copy));
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("btn_prev.png"), HasSubstr(questionDatabase)));
}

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
    for (const auto& [page, expected] : cases) {
        EXPECT_EQ((std::array{page.getPageCount(), page.getPageRecordNo(), page.getNext(), page.getPrev(),
                              page.getScopeStart(), page.getScopeLast()}),
                  expected);
    }
}

}  // namespace
}  // namespace shell
