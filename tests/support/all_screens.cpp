/*
 * Builds a table of named screens, each with a function that makes it on demand from a number.
 * Where a screen has pages or levels, the number is wrapped with a remainder and shifted by one,
 * so 0 gives the first and a number past the last starts over. These limits are read when a screen
 * is made, not when the table is built.
 */
#include "support/all_screens.h"

#include "shell/game_list.h"
#include "shell/levels/difficulty_list.h"
#include "shell/levels/level_list.h"
#include "shell/loading.h"
#include "shell/main_menu.h"
#include "shell/routes.h"
#include "usercentre/collected_list.h"
#include "usercentre/deletion.h"
#include "usercentre/forms.h"
#include "usercentre/menus.h"

namespace support {
namespace {

template <class Screen>
KnownScreen plain(const char* name) {
    return {name, [](int) { return Screen::createScene(); }};
}

// A comma fold adds one entry for each game, in the order given. `pageOf(count)` is the last page:
// with 16 pages, pick 15 gives page 16 and pick 16 gives page 1 again.
template <int... Games>
void addPagedLists(std::vector<KnownScreen>& screens) {
    (screens.push_back({"list_" + std::to_string(Games),
                        [](int pick) {
                            const ui::Levels& levels = shell::GameGateSence<Games>::levels();
                            return shell::GameGateSence<Games>::createScene(
                                pick % levels.pageOf(levels.count) + 1);
                        }}),
     ...);
}

}  // namespace

// Built at the first call, so a reference taken while other statics are set up finds the list
// complete.
const std::vector<int>& allGames() {
    static const std::vector games{613, 408, 596, 55, 583, 598, 599, 636, 4, 32,
                                   35,  603, 13,  23, 24,  31,  34,  12,  14};
    return games;
}

bool hasPagedList(int game) {
    return game != 613 && game != 32 && game != 583;
}

int levelCountOf(int game) {
    if (hasPagedList(game)) return shell::levelListRow(game).levels.count;
    return game == 583 ? shell::Game583GateSence::difficultyCount : 1;
}

std::vector<KnownScreen> allScreens() {
    std::vector<KnownScreen> screens{
        plain<shell::LoadingSence>("loading"),
        plain<shell::MenuSence>("menu"),
        {"games",
         [](int pick) {
             return shell::GateSence::createScene(pick % shell::LoadingSence::objNum + 1, true);
         }},
        {"list_583",
         [](int pick) { return shell::Game583GateSence::createScene(pick % levelCountOf(583) + 1); }},
        plain<usercentre::MySence>("centre_my"),
        plain<usercentre::XinXiGengZhengSence>("centre_corrections"),
        plain<usercentre::MyCollectInfoSence>("centre_list"),
        plain<usercentre::CommentSence>("centre_feedback"),
        plain<usercentre::JubaoSence>("centre_complaint"),
        plain<usercentre::AccountUpdateSence>("centre_feedback_correction"),
        plain<usercentre::AccountUpdateTsjbSence>("centre_complaint_correction"),
        plain<usercentre::DelAccountSence>("centre_deletion"),
        plain<usercentre::CheHuiYszcSence>("centre_withdrawal"),
    };
    // Template arguments must be constants, so the games are spelled out again; they must stay the
    // ones for which `hasPagedList` is true.
    addPagedLists<408, 596, 55, 598, 599, 636, 4, 35, 603, 13, 23, 24, 31, 34, 12, 14>(screens);
    for (const int game : allGames()) {
        screens.push_back({"game_" + std::to_string(game), [game](int pick) {
                               return shell::routes.play(game, pick % levelCountOf(game) + 1);
                           }});
    }
    return screens;
}

}  // namespace support
