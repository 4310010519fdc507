/*
 * Ties the games' numbers to the functions that make their scenes, and adds two pages of the user
 * centre. No scene is made here: the table holds functions, and a scene comes into being when one
 * of them is called. The launch code stores the table in shell::routes before it creates the
 * loading scene, so the routes are in place from the first scene on.
 */
#include "app/wiring.h"

#include "games/action/coin_maze/scene.h"
#include "games/action/command_maze/scene.h"
#include "games/action/fish/scene.h"
#include "games/action/maze_escape/scene.h"
#include "games/parking/scene.h"
#include "games/puzzle/colour_flood/scene.h"
#include "games/puzzle/colour_zones/scene.h"
#include "games/puzzle/fruit_links/scene.h"
#include "games/puzzle/lights_out/scene.h"
#include "games/puzzle/memory_pairs/scene.h"
#include "games/puzzle/picture_swap/scene.h"
#include "games/puzzle/shape_dropping/scene.h"
#include "games/puzzle/stacking/scene.h"
#include "games/word/brain_teasers/scene.h"
#include "games/word/idiom_tiles/scene.h"
#include "games/word/memory_quiz/scene.h"
#include "games/word/picture_idioms/scene.h"
#include "games/word/riddles/scene.h"
#include "games/word/word_quiz/scene.h"
#include "usercentre/forms.h"
#include "usercentre/menus.h"

namespace app {

shell::Routes allRoutes() {
    // This game's createScene takes no number, so the wrapper accepts the one it is handed and
    // drops it. Whichever level is asked for, the call is the same.
    const auto teasers = [](int) { return brain_teasers::Game613GameSence::createScene(); };
    // Passes the number on as the difficulty and fixes the second argument at false. Like the
    // wrapper above it captures nothing, so it stays valid in the table after this function has
    // returned.
    const auto pairs = [](int difficulty) {
        return memory_pairs::GameSence583::createScene(difficulty, false);
    };
    // The number is the key by which a game is asked for, so 596 leads to picture_idioms; the
    // order of the rows follows no numbering. Functions that can be called with one number go in
    // directly, the other two through their wrappers. The member names must keep the order in
    // which Routes declares them, or this does not compile.
    return {.playScenes = {{613, teasers},
                           {408, word_quiz::GameSence408::createScene},
                           {596, picture_idioms::Game596GameSence::createScene},
                           {55, idiom_tiles::GameSence55::createScene},
                           {583, pairs},
                           {598, riddles::Game598GameSence::createScene},
                           {599, memory_quiz::Game599GameSence::createScene},
                           {636, command_maze::Game636GameSence::createScene},
                           {4, fish::GameSence4::createScene},
                           {32, colour_flood::GameSence32::createScene},
                           {35, colour_zones::GameSence35::createScene},
                           {603, coin_maze::Game603GameSence::createScene},
                           {13, stacking::GameSence13::createScene},
                           {23, fruit_links::GameSence23::createScene},
                           {24, shape_dropping::GameSence24::createScene},
                           {31, lights_out::GameSence31::createScene},
                           {34, parking::GameSence34::createScene},
                           {12, maze_escape::GameSence12::createScene},
                           {14, picture_swap::GameSence14::createScene}},
            .myPage = usercentre::MySence::createScene,
            .complaintForm = usercentre::JubaoSence::createScene};
}

}  // namespace app
