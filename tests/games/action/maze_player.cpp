/*
 * Plays and checks mazes for the tests of both maze games. A stored solution is a list of timed
 * moves, which playSolution() turns into presses on the arrow buttons, following the hero's real
 * position to know when to let go. The other helpers run through levels and watch what the
 * monsters do. They act on the level that is open, and those that loop over levels leave the last
 * one open.
 */
#include "games/action/maze_player.h"

#include <set>
#include <sstream>

#include <fmt/format.h>

#include "support/solutions.h"

namespace maze {
namespace {

using engine::Seconds;
using engine::Vec2;

constexpr Seconds frame = 0.025s;
constexpr int levels = 12;
constexpr int columns = 32;
constexpr int rows = 53;

struct Move {
    Seconds time;
    Direction direction;
    int tiles;
};

/// Reads "1.5 left 4".
Move moveOf(const std::string& line) {
    double time = 0;
    std::string way;
    int tiles = 0;
    // A line without a number of tiles reads as 0 tiles; an unknown direction is refused.
    std::istringstream(line) >> time >> way >> tiles;
    for (const Direction direction : action::directions) {
        if (action::nameOf(direction) == way) return {Seconds(time), direction, tiles};
    }
    throw std::runtime_error("not a move: " + line);
}

// The part of a vector that points in a direction. For a goal 30 pixels to the left, (-30, 5),
// left gives 30, and once the hero has passed the goal the result is negative.
float along(Vec2 vector, Direction direction) {
    const Vec2 parts = vector * unitOf(direction);
    return parts.x + parts.y;
}

}  // namespace

MazeTest::MazeTest(const Twin& twin, std::string folder, int game)
    : MapGameTest(game), twin_(twin), folder_(std::move(folder)) {}

Vec2 MazeTest::arrow(Direction direction) const {
    return placeOf(twin_.prefix + "game_btn_" + action::nameOf(direction) + ".png");
}

void MazeTest::playSolution(int level, Seconds lateness) {
    const Hero& walker = hero();
    Vec2 goal = walker.position();
    Seconds now{};
    const auto waitWhile = [&](const std::function<bool()>& condition) {
        // A hero that has died or won ends the wait, and so do 200 s in all, so a solution that
        // fails cannot hang the test.
        for (; condition() && walker.isPlaying() && now < 200s; now += frame) wait(frame);
    };
    for (const std::string& line : support::storedSolution(folder_, level)) {
        const Move move = moveOf(line);
        // Goals add up from the start and not from where the hero stopped, so small errors do not
        // pile up over the moves.
        goal = goal + ui::design(unitOf(move.direction) * float(move.tiles * tileSize));
        // Times count from the start of the level, so this must be called right after opening it.
        // If the move before took longer than planned, the next one starts at once.
        waitWhile([&] { return now < move.time + lateness; });
        press(arrow(move.direction));
        // The hero takes one more step after the finger lifts.
        waitWhile([&] { return along(goal - walker.position(), move.direction) > 2; });
        lift();
    }
    wait(0.1s);
}

void MazeTest::expectAQuietStart() {
    struct Watch {
        const Enemy* patrol;
        Vec2 start;
        Vec2 last;
    };
    std::vector<Watch> watches;
    for (const Enemy* monster : nodes<Enemy>()) {
        if (monster->canMove()) watches.push_back({monster, monster->position(), monster->position()});
    }
    std::vector<int> halts(watches.size());
    // 240 looks at 0.25 s make the minute.
    for (int look = 0; look < 240; ++look) {
        wait(0.25s);
        for (std::size_t i = 0; i < watches.size(); ++i) {
            const Vec2 now = watches[i].patrol->position();
            const Vec2 moved = now - watches[i].start;
            // It may be seen at one place twice as it turns, but not three times.
            halts[i] = (now - std::exchange(watches[i].last, now)).length() < 1 ? halts[i] + 1 : 0;
            ASSERT_LT(halts[i], 2) << "patrol " << i << " is stuck";
            // A patrol moves along one axis, so one of the two distances from its start stays near
            // 0: (48, 0.2) passes and (48, 3) does not.
            ASSERT_LT(std::min(std::abs(moved.x), std::abs(moved.y)), 1)
                << "patrol " << i << " is pushed aside";
            ASSERT_TRUE(engine::Rect::of(engine::winSize()).contains(now)) << "patrol " << i << " has left";
        }
    }
    EXPECT_TRUE(hero().isPlaying());
}

void MazeTest::expectKindsToComeInOneAtATime(std::size_t kinds) {
    std::set<int> met;
    for (int level = 1; level <= levels; ++level) {
        openLevel(level);
        const std::size_t before = met.size();
        for (const Enemy* monster : nodes<Enemy>()) met.insert(monster->kind());
        // The set grows over the levels, so this compares each level with all those before it.
        EXPECT_LE(met.size(), before + 1) << "level " << level;
    }
    EXPECT_EQ(met.size(), kinds);
}

void MazeTest::snapshotEveryLevel() {
    for (int level = 1; level <= levels; ++level) {
        openLevel(level);
        wait(6.5s);
        snapshot(fmt::format("{}_level_{:02}", folder_, level));
    }
}

void MazeTest::putHeroAt(Vec2 place) const {
    // The maze's bodies count one tile as a metre. A hero that stands still may be asleep, and
    // would not notice what it now touches unless woken.
    hero().body->SetTransform({place.x / tileSize, place.y / tileSize}, 0);
    hero().body->SetAwake(true);
}

std::string MazeTest::mapOf(const std::vector<std::string>& layers, const std::vector<Tile>& tiles) {
    return action::SmallMap{tileSize, columns, rows, layers, tiles}.xml();
}

}  // namespace maze
