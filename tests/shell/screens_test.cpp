/*
 * Walks the shell from loading through consent and menu to the lists and takes a picture at each
 * stop. Each consent picture depends on the answers tapped before it, so the order of the steps
 * matters.
 */
#include "shell/game_list.h"
#include "shell/levels/difficulty_list.h"
#include "shell/levels/level_list.h"
#include "shell/loading.h"
#include "support/all_screens.h"
#include "support/app_test.h"

namespace shell {
namespace {

using Shell = AppTest;

TEST_F(Shell, Screens) {
    open(LoadingSence::createScene());
    snapshot("shell_loading");
    launch();
    snapshot("shell_consent_first");
    tapPicture("yszc_btn_cancel.png");
    snapshot("shell_consent_second");
    tapPicture("yszc_btn_second_base.png");
    launch();
    snapshot("shell_consent_reminder");
    tapPicture("yszc_base_showprivce.png");
    tapPicture("yszc_btn_ok.png");
    wait(2s);
    snapshot("shell_menu");

    LoadingSence::objNum = GateSence::gameCount;
    open(GateSence::createScene(3, true));
    snapshot("shell_games");
    open(Game583GateSence::createScene(10));
    snapshot("list_583");

    for (const int game : support::allGames()) {
        if (!support::hasPagedList(game)) continue;
        // The last page but one, half won, has the longest numbers and both arrows.
        const LevelListRow& row = levelListRow(game);
        // For 560 levels at 35 a page this is page 15, which holds 491 to 525, and the win
        // recorded is level 35 * 15 - 17 = 508. `max` keeps a short list on page 1.
        const int page = std::max(1, row.levels.count / row.levels.perPage - 1);
        row.levels.recordWin(row.levels.perPage * page - row.levels.perPage / 2);
        const auto list = std::make_shared<LevelList>(row, page, true, nullptr);
        list->init();
        open(std::make_shared<engine::Scene>(list));
        wait(1.3s);
        snapshot("list_" + std::to_string(game));
    }
}

}  // namespace
}  // namespace shell
