/*
 * Tests the maze that the hero wins by leaving through an edge. Helpers of the shared base play
 * the stored solutions, watch the patrols and move the hero; the tests here add open fields with
 * just the monsters, walls and markers they need. Opening a field starts the level afresh, so each
 * case in a loop begins with a living hero and a full clock.
 */
#include "games/action/maze_escape/scene.h"
#include "games/action/maze_player.h"

namespace maze_escape {
namespace {

using maze::Direction;
using maze::Enemy;
using maze::Game12EnemyButtle;
using maze::Tile;

struct MazeEscape : maze::MazeTest {
    MazeEscape() : MazeTest(maze::mazeEscape, "maze_escape", 12) {}

    /// A field without walls. The hero starts at column 3 of row 12.
    void openField(const std::vector<Tile>& tiles) { openMap(mapOf({"walls", "enemys", "exits"}, tiles)); }
};

struct MazeEscapeLevel : MazeEscape, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(All, MazeEscapeLevel, testing::Range(1, 13), testing::PrintToStringParamName());

TEST_P(MazeEscapeLevel, IsWonEvenByAPlayerWhoIsHalfASecondLate) {
    const int level = GetParam();
    // The stored solutions must leave half a second of slack in each move, not just work to the
    // frame.
    for (const auto lateness : {0.0s, 0.5s}) {
        openLevel(level);
        playSolution(level, lateness);
        wait(1s);
        ASSERT_TRUE(shows(level == 12 ? "resultbg_finish.png" : "resultbg_success.png"));
        EXPECT_EQ(progress(), level);
    }
}

TEST_P(MazeEscapeLevel, HasASafeStartAndPatrolsThatKeepWalking) {
    openLevel(GetParam());
    expectAQuietStart();
}

TEST_F(MazeEscape, AllFourKindsComeInOneAtATime) {
    expectKindsToComeInOneAtATime(4);
}

TEST_F(MazeEscape, NeitherTheMarkerNorTheTopEdgeWins) {
    openField({{"exits", 2, 8, 12}});
    press(arrow(Direction::Up));
    wait(6s);
    lift();
    EXPECT_GT(hero().position().y, 800);
    EXPECT_THAT(sounds(), ElementsAre("ef_gamebtn.mp3"));
    press(arrow(Direction::Left));
    wait(3s);
    // The same marker is still on the map, yet it is leaving at the left that wins.
    EXPECT_THAT(sounds(), ElementsAre("ef_gamebtn.mp3", "ef_win.mp3", "result_success.mp3"));
}

TEST_F(MazeEscape, EveryKindOfMonsterKills) {
    // The first is walked into; the others come, or shoot, by themselves.
    const Tile monsters[]{
        {"enemys", 6, 12, 4}, {"enemys", 9, 12, 6}, {"enemys", 9, 12, 8}, {"enemys", 3, 18, 11}};
    for (const Tile& monster : monsters) {
        SCOPED_TRACE(monster.id);
        openField({monster});
        // Only this monster stays where it is, so the hero has to walk the three columns to it.
        // The sounds are dropped next, to keep the button's click out of the list.
        if (monster.id == 4) press(arrow(Direction::Right));
        sounds();
        ASSERT_TRUE(waitUntil([&] { return shows("resultbg_fail.png"); }, 8s));
        EXPECT_THAT(sounds(), ElementsAre("ef_die.mp3", "result_fail.mp3"));
        EXPECT_FALSE(hero().isVisible());
        EXPECT_EQ(progress(), 0);
    }
    tapPicture("btn_retry.png");
    settle();
    EXPECT_TRUE(hero().isPlaying());
}

TEST_F(MazeEscape, AHeroWhoseTimeIsUpCanNoLongerEscape) {
    openField({});
    wait(599.5s);
    press(arrow(Direction::Left));
    // The press comes at 599.5 s and the hero is past the edge at 600.9 s, after the 600 s have
    // run out but before the loss is shown at 601 s. The sounds prove that no win came in between.
    wait(1.4s);
    EXPECT_LT(hero().position().x, 0);
    wait(0.1s);
    EXPECT_TRUE(shows("resultbg_fail.png"));
    EXPECT_THAT(sounds(), testing::Each(testing::AnyOf("ef_clock.mp3", "ef_gamebtn.mp3", "result_fail.mp3")));
    EXPECT_EQ(progress(), 0);
}

TEST_F(MazeEscape, APatrolTurnsOnlyAtWallsAndAShotEndsAtTheMarker) {
    // One patrol has a wall in its lane and another has just a monster there. After 2 s the first
    // has turned left while the second still walks right. The shooter in row 40 has the marker in
    // the way of its shot, which is in flight at 5.5 s and gone at 6.5 s.
    openField({{"enemys", 4, 30, 9},
               {"enemys", 8, 30, 4},
               {"enemys", 4, 20, 9},
               {"walls", 9, 20, 1},
               {"walls", 9, 19, 1},
               {"enemys", 4, 40, 7},
               {"exits", 10, 41, 12}});
    wait(2s);
    const auto monsters = nodes<Enemy>();
    EXPECT_EQ(monsters.at(0)->dir(), Direction::Left);
    EXPECT_EQ(monsters.at(1)->dir(), Direction::Right);
    wait(3.5s);
    EXPECT_EQ(nodes<Game12EnemyButtle>().size(), 1U);
    wait(1s);
    EXPECT_THAT(nodes<Game12EnemyButtle>(), IsEmpty());
}

TEST_F(MazeEscape, BadMapsAreRefusedAndUnknownMonstersSkipped) {
    // The first map is broken XML, the second lacks the layer of the exits.
    expectRefusal("<map", {10, 6});
    expectRefusal(mapOf({"walls", "enemys"}, {}), {10, 6});

    // Ids 3 and 12 lie just outside those that the other tests use for monsters, 4 to 11.
    openField({{"enemys", 9, 20, 3}, {"enemys", 12, 20, 12}});
    EXPECT_THAT(nodes<Enemy>(), IsEmpty());
    EXPECT_TRUE(hero().isPlaying());
}

TEST_F(MazeEscape, Screens) {
    snapshotEveryLevel();
    putHeroAt(nodes<Enemy>().at(0)->position());
    wait(1s);
    ASSERT_TRUE(shows("resultbg_fail.png"));
    snapshot("maze_escape_lost");

    openLevel(6);
    wait(6s);
    // The corner of the window lies outside the maze's edge, so the hero counts as escaped.
    putHeroAt({0, 0});
    wait(1s);
    ASSERT_TRUE(shows("resultbg_success.png"));
    snapshot("maze_escape_won");
}

}  // namespace
}  // namespace maze_escape
