/*
 * Plays the command maze, where a program of up to ten commands is dragged into slots and then
 * run, each step taking half a second. The fixture's helpers work the screen as a player would:
 * enter drags commands and raises their counts, go starts the run, and goWins waits for the sound
 * of success. Tests use real levels or one-row maps built by rowMap, and judge by sounds, pictures
 * and saved progress. Reading the sounds empties their list, so a bare call to sounds drops what
 * came before.
 */
#include <sstream>

#include <fmt/format.h>

#include "games/action/command_maze/scene.h"
#include "games/action/map_game.h"
#include "support/solutions.h"

namespace command_maze {
namespace {

using testing::AnyOf;
using testing::StartsWith;

/// One row of three cells, with heroes and homes in these columns.
action::SmallMap rowMap(const std::vector<int>& heroes, const std::vector<int>& homes) {
    // The walls layer comes last, which lets a test take it away with one pop_back. It holds no
    // tiles, so only the ends of the row stop the hero.
    action::SmallMap map{40, 3, 1, {"backs", "heros", "homes", "walls"}};
    for (const int column : heroes) map.tiles.push_back({"heros", column, 0});
    for (const int column : homes) map.tiles.push_back({"homes", column, 0});
    return map;
}

struct CommandMaze : action::MapGameTest {
    CommandMaze() : MapGameTest(636) {}

    // Slots count from 1 and go down by 5 percent of the height, which is 40 pixels.
    static ui::Vec2 slotPlace(int slot) { return ui::At(78.6, 75 - 5 * slot).point; }
    void dragCommand(const std::string& direction, ui::Vec2 to) {
        drag(placeOf("game636_command_" + direction + "_bottom.png"), to, 0.05s);
    }
    void plus(int slot) { tap({85, 75 - 5 * slot}); }
    void minus(int slot) { tap({92, 75 - 5 * slot}); }
    void go() { tap({70, 19}); }
    void clear() { tap({88, 19}); }
    // Each filled slot shows one plus button, so counting those counts the commands.
    int filledSlots() const { return count("game636_command_btn_jia.png"); }
    ui::Vec2 heroPlace() const { return nodes<Game636Hero>().at(0)->position(); }

    /// Adds commands written as "left 2".
    void enter(const std::vector<std::string>& commands) {
        for (const std::string& command : commands) {
            std::string direction;
            int steps = 0;
            std::istringstream(command) >> direction >> steps;
            // Read before the drop, because the drop itself fills this slot.
            const int slot = filledSlots() + 1;
            dragCommand(direction, slotPlace(slot));
            // A dropped command starts at one step, so "left 3" needs two presses of plus.
            for (int step = 1; step < steps; ++step) plus(slot);
        }
    }
    void enterSolution() { enter(support::storedSolution("command_maze", Game636GameSence::id)); }
    bool goWins() {
        go();
        // The longest program, ten commands of nine steps at half a second each, takes 45 seconds,
        // so 46 covers any run. Only the latest sound counts, so the success of an earlier level,
        // followed by the sounds of new drops, is not taken for this one.
        return waitUntil(
            [this] { return !audio.effects.empty() && audio.effects.back().starts_with("game636_success"); },
            46s);
    }
};

TEST_F(CommandMaze, EveryLevelIsWonByItsSolutionAndLeadsToTheNext) {
    openLevel(1);
    EXPECT_EQ(audio.music, "game636_bgmusic_game.mp3");
    for (int level = 1; level <= 18; ++level) {
        enterSolution();
        ASSERT_TRUE(goWins()) << "level " << level;
        ASSERT_EQ(progress(), level);
        // The last level offers no next one, so its result stays on screen for the checks below.
        if (level == 18) break;
        tapPicture("btn_start.png");
        EXPECT_EQ(settle(), Transition::SplitColumns);
    }
    EXPECT_TRUE(shows("game636_result_bg.png"));
    EXPECT_FALSE(shows("btn_start.png"));
    tapPicture("btn_main.png");
    EXPECT_EQ(settle(), Transition::Fade);
    EXPECT_TRUE(isOn<shell::Game636GateSence>());
    EXPECT_EQ(shell::Game636GateSence::curentPageNo, 2);
}

TEST_F(CommandMaze, OnlyTheWaitingSlotTakesADropAndOnlyWithinFortyPixels) {
    openLevel(2);
    // One pixel too far along either axis is refused.
    for (const ui::Vec2 miss : {ui::Vec2{41, 0}, {0, -41}}) {
        dragCommand("up", slotPlace(1) + miss);
        EXPECT_THAT(sounds(), ElementsAre("game636_go_up.mp3", "ef_wrong.mp3"));
    }
    EXPECT_EQ(filledSlots(), 0);
    // Forty along both axes is about 57 pixels away in a straight line and is still taken, so each
    // axis is measured on its own.
    dragCommand("down", slotPlace(1) + ui::Vec2{40, -40});
    EXPECT_THAT(sounds(), ElementsAre("game636_go_down.mp3", "ef_release.mp3"));
    EXPECT_EQ(placeOf("game636_command_down.png"), slotPlace(1));

    enter(std::vector<std::string>(9, "up 1"));
    sounds();
    // All ten slots are full, so none is waiting. The command makes only its pick-up sound and
    // returns to its place at the bottom.
    dragCommand("left", slotPlace(10));
    EXPECT_THAT(sounds(), ElementsAre("game636_go_left.mp3"));
    EXPECT_EQ(filledSlots(), 10);
    EXPECT_EQ(placeOf("game636_command_left_bottom.png"), ui::At(29, 10).point);
}

TEST_F(CommandMaze, ACountStaysBetweenOneAndNineUntilItIsCleared) {
    openLevel(2);
    enter({"up 9", "left 1"});
    sounds();
    // The first count is already 9 and the second already 1, so both presses only sound a refusal.
    plus(1);
    minus(2);
    EXPECT_THAT(sounds(), ElementsAre("ef_btn.mp3", "ef_wrong2.mp3", "ef_btn.mp3", "ef_wrong2.mp3"));
    minus(1);
    EXPECT_TRUE(showsText("8"));
    EXPECT_TRUE(showsText("1"));

    clear();
    // What is left is the one waiting slot.
    EXPECT_EQ(count("game636_right_command_bg.png"), 1);
    sounds();
    go();
    clear();
    plus(1);
    // With no commands, starting, clearing and counting up are all silent.
    EXPECT_THAT(sounds(), IsEmpty());
    enter({"down 1"});
    // The slot held 8 before it was cleared; a new command starts from one again.
    EXPECT_TRUE(showsText("1"));
}

TEST_F(CommandMaze, AWallOrTheEndOfTheProgramPutsTheHeroBackAndKeepsTheProgram) {
    struct Case {
        std::vector<std::string> program;
        int steps;
        ui::Vec2 endsAt;
    };
    // The first program stops at a wall after two steps, one up and one right, so its last command
    // never runs. The third fills all ten slots with five steps up and six down, 11 in all, and
    // ends one cell below the start.
    const Case cases[]{
        {{"up 1", "right 5", "down 1"}, 2, {40, 40}},
        {{"right 1"}, 1, {40, 0}},
        {{"up 1", "down 1", "up 1", "down 1", "up 1", "down 1", "up 1", "down 1", "up 1", "down 2"},
         11,
         {0, -40}},
    };
    for (const auto& [program, steps, endsAt] : cases) {
        openLevel(2);
        const ui::Vec2 start = heroPlace();
        enter(program);
        // The second attempt enters nothing again, so it succeeds only if both the hero and the
        // program were kept as they were.
        for (int attempt = 0; attempt < 2; ++attempt) {
            go();
            sounds();
            wait(0.5s * steps);
            EXPECT_THAT(sounds(), ElementsAre(AnyOf("game636_fail1.mp3", "game636_fail2.mp3")));
            // The puff appears where the run ended, while the hero is already back at its start.
            EXPECT_LT((placeOf("fog_1.png") - start - endsAt).length(), 0.1);
            EXPECT_EQ(heroPlace(), start);
            EXPECT_EQ(filledSlots(), int(program.size()));
            // A marker showing up here would mean the run went on after the failure.
            EXPECT_FALSE(waitUntil([this] { return shows("game636_commad_run_tip.png"); }, 1s));
        }
    }
    EXPECT_EQ(progress(), 0);
}

TEST_F(CommandMaze, PassingHomeWinsAtOnceAndThenOnlyTheResultAnswers) {
    // Progress beyond this level is stored first, to show that winning level 2 does not lower it.
    engine::store().setInt("finishGateId_game636", 5);
    openLevel(2);
    enter({"right 9", "up 9"});
    go();
    sounds();
    wait(1s);
    // The way back, a command, a minus and the start button are all tried between reaching home
    // and the result. None may add a sound to the one for arriving.
    tap({87, 85});
    tap({29, 10});
    minus(1);
    go();
    EXPECT_THAT(sounds(), ElementsAre("ef_djgood.mp3"));
    EXPECT_FALSE(shows("game636_result_bg.png"));
    wait(1s);
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("game636_success")));
    EXPECT_EQ(progress(), 5);
    tapPicture("btn_retry.png");
    settle();
    EXPECT_EQ(Game636GameSence::id, 2);
    EXPECT_EQ(filledSlots(), 0);
}

TEST_F(CommandMaze, DuringARunTheMarkerFollowsAndOnlyTheWayBackAnswers) {
    openLevel(10);
    enterSolution();
    go();
    wait(1.3s);
    EXPECT_EQ(count("game636_commad_run_tip.png"), 1);
    EXPECT_NEAR(placeOf("game636_commad_run_tip.png").y, slotPlace(2).y, 1);
    EXPECT_TRUE(shows("game636_hero_left_2.png"));
    sounds();
    // Changing or restarting the program is refused in silence during a run, while the way back
    // still works.
    dragCommand("up", slotPlace(filledSlots() + 1));
    plus(1);
    go();
    clear();
    EXPECT_THAT(sounds(), IsEmpty());
    tap({87, 85});
    EXPECT_EQ(settle(), Transition::Fade);
    EXPECT_EQ(shell::Game636GateSence::curentPageNo, 2);
}

TEST_F(CommandMaze, TheHeroKeepsFacingItsWayFromStepToStep) {
    openLevel(6);
    enter({"up 9"});
    go();
    // Nine steps take 4.5 seconds, so four seconds end before the program does and cover only the
    // changes from step to step.
    EXPECT_FALSE(waitUntil([this] { return shows("game636_hero_down_1.png"); }, 4s));
}

TEST_F(CommandMaze, ADragThatWasCutShortCannotBeDroppedDuringARun) {
    openLevel(6);
    enter({"up 9"});
    press(placeOf("game636_command_left_bottom.png"));
    // Going to the background cuts the drag off with the finger still down, so the lift comes too
    // late to end it properly.
    application().onEnterBackground();
    lift();
    application().onEnterForeground();
    go();
    // If the command were still held, this unrelated drag would drop it into slot 2.
    drag({50, 50}, slotPlace(2));
    clear();
    wait(1s);
    EXPECT_EQ(filledSlots(), 1);
}

TEST_F(CommandMaze, TheFirstLevelOffersOneCommandAndEachTipOnce) {
    openLevel(1);
    // Another command's place, which makes no sound on this level.
    tap({71, 10});
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_TRUE(shows("game636_tip_hand.png"));
    enter({"left 1"});
    EXPECT_FALSE(shows("game636_tip_hand.png"));
    EXPECT_TRUE(shows("game636_tip2_anim1.png"));
    wait(2.5s);
    clear();
    enter({"left 1"});
    // The first command has already brought up both tips, so entering it again after clearing must
    // show neither.
    for (const auto& picture : pictures()) EXPECT_THAT(picture.name, Not(HasSubstr("tip")));
}

TEST_F(CommandMaze, AStepOffTheGridCountsAsAWall) {
    // If the first step were allowed off the grid, the second would bring the hero back and "right
    // 2" would reach home. Not winning therefore shows that the run ended at the edge.
    const std::pair<const char*, const char*> thereAndBack[]{
        {"left 1", "right 1"}, {"up 1", "down 1"}, {"down 1", "up 1"}};
    for (const auto& [there, back] : thereAndBack) {
        openMap(rowMap({0}, {2}).xml());
        enter({there, back, "right 2"});
        EXPECT_FALSE(goWins()) << there;
    }
    // The failed program is still in its slots and has to go first. The win that follows shows
    // that the map itself can be solved.
    clear();
    enter({"right 2"});
    EXPECT_TRUE(goWins());
}

TEST_F(CommandMaze, AMapWhoseLayersAreGroupedIsPlayed) {
    std::string map = rowMap({0}, {2}).xml();
    // Wraps all the layers in two nested groups, the inner one hidden, neither of which may keep
    // the cells from being found.
    map.insert(map.find("<layer"), "<group name='level'><group name='cells' visible='0'>");
    map.insert(map.find("</map>"), "</group></group>");
    openMap(map);
    enter({"right 2"});
    EXPECT_TRUE(goWins());
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(CommandMaze, ABadMapIsRefused) {
    auto withoutWalls = rowMap({0}, {2});
    withoutWalls.layers.pop_back();
    expectRefusal(std::nullopt, {29, 10});
    // In order: no walls layer, no hero, two heroes, no home, and two homes.
    for (const auto& map :
         {withoutWalls, rowMap({}, {2}), rowMap({0, 1}, {2}), rowMap({0}, {}), rowMap({0}, {1, 2})})
        expectRefusal(map.xml(), {29, 10});
}

TEST_F(CommandMaze, Screens) {
    openLevel(1);
    wait(1.4s);
    snapshot("command_maze_start");
    enter({"left 1"});
    wait(0.6s);
    snapshot("command_maze_count_tip");
    go();
    // The single step takes half a second, so this catches the moment just after the failure.
    wait(0.65s);
    snapshot("command_maze_failure");
    openLevel(18);
    enterSolution();
    go();
    wait(3.3s);
    snapshot("command_maze_run");
    wait(15s);
    snapshot("command_maze_result");
    // Levels 1 and 18 already have pictures above.
    for (int level = 2; level <= 17; ++level) {
        openLevel(level);
        snapshot(fmt::format("command_maze_map{:02}", level));
    }
}

}  // namespace
}  // namespace command_maze
