/*
 * Plays the fish game through its own screens, by presses and waits. The staged tests open a small
 * made-up sea, set bodies on or near the hero by hand and run a frame, so that a collision happens
 * just when the test wants it. The level test lets a simple player steer through levels 1 to 12
 * instead. A sea or level has to be open before a helper looks for the hero, a fish or an item,
 * because they are found among the nodes of the current screen. sounds() yields what has played
 * since it was last asked, so a check covers the steps after the previous one.
 */
#include <numbers>

#include <fmt/format.h>

#include "games/action/fish/scene.h"
#include "games/action/map_game.h"

namespace fish {
namespace {

using kit::PlayState;
using ui::Vec2;

/// A map with the hero in the middle of the sea and these tile ids along its bottom row.
std::string seaMap(const std::vector<unsigned>& kinds, const std::string& objects, int heroes = 1) {
    // The map is 20 by 32 tiles of 40 pixels, so 800 by 1280. Other hero counts than one serve the
    // refusal test. A kind's place in the list is its column, which leaves room for 20 of them.
    action::SmallMap map{40, 20, 32, {"heros", "enemys"}, {}, objects};
    for (int i = 0; i < heroes; ++i) map.tiles.push_back({"heros", 10 + i, 15});
    for (int column = 0; const unsigned kind : kinds) map.tiles.push_back({"enemys", column++, 31, kind});
    return map.xml();
}

// The score to reach is the type of the object in the "money" group, not a property of the map.
std::string target(int score) {
    return fmt::format(R"(<objectgroup name="money"><object type="{}"/></objectgroup>)", score);
}

// Box2D works in metres per second; the tests compare in pixels per second.
Vec2 velocityOf(const Game4Enemy& enemy) {
    const b2Vec2 velocity = enemy.body().GetLinearVelocity();
    return Vec2{velocity.x, velocity.y} * pixelsPerMetre;
}

struct Fish : action::MapGameTest {
    Fish() : MapGameTest(4) {}

    void openSea(const std::vector<unsigned>& kinds, int targetScore = 1000) {
        openMap(seaMap(kinds, target(targetScore)));
    }

    // Looked up anew on each call, because opening a level replaces the screen and its nodes.
    // Without a hero, at() throws and the test fails instead of reading a missing node.
    Game4Hero& hero() const { return *nodes<Game4Hero>().at(0); }
    Vec2 scroll() const { return screen<GameSence4>()->position(); }
    float scoreBar() const { return nodes<engine::ProgressTimer>().at(0)->percentage(); }
    void step() { wait(0.025s); }

    // Staging encounters

    static void put(b2Body& body, Vec2 place) {
        // Only the place and angle change: the body keeps its velocity, so a fish that is put
        // somewhere swims on from there on its old course.
        body.SetTransform({place.x / pixelsPerMetre, place.y / pixelsPerMetre}, 0);
    }
    // Gives the first fish of the kind in node order. Where several are alike, repeated calls
    // reach the next one once the first has been eaten and removed.
    Game4Enemy& fishOf(int kind) const {
        for (Game4Enemy* enemy : nodes<Game4Enemy>()) {
            if (enemy->kind() == kind) return *enemy;
        }
        throw std::runtime_error("no such fish is left");
    }
    /// Lets a fish touch the hero, and takes it away again if it lives.
    void meet(int kind) {
        // Shared ownership keeps the fish alive through the step, in which it may be eaten and
        // taken off the screen. Its missing parent then tells that it is gone, where a plain
        // reference would dangle.
        const auto enemy = std::static_pointer_cast<Game4Enemy>(fishOf(kind).shared_from_this());
        put(enemy->body(), hero().position());
        step();
        if (enemy->parent()) put(enemy->body(), {0, 0});
    }
    /// Waits with the fish kept out of the way.
    void waitAlone(engine::Seconds duration) {
        // The fish swim on by themselves, so they are put back each second before they can reach
        // the hero. The last slice is shorter where needed: 9.8 s is nine whole seconds and one of
        // 0.8 s.
        for (; duration > 0s; duration -= 1s) {
            for (Game4Enemy* enemy : nodes<Game4Enemy>()) put(enemy->body(), {100, 100});
            wait(std::min<engine::Seconds>(duration, 1s));
        }
    }
    /// Waits for items of a type, and holds them still in a corner.
    std::vector<Game4Eat*> gather(ItemType type, std::size_t number) {
        std::vector<Game4Eat*> items;
        for (int round = 0; round < 20 && items.size() < number; ++round) {
            // An item appears every 45 s, so each round brings one, and the newest is the last
            // node. Items of the wrong type are parked in the corner too, or they could drift into
            // the hero and take effect. After 20 rounds the list may be shorter than asked, which
            // callers notice through at().
            waitAlone(45s);
            Game4Eat* item = nodes<Game4Eat>().back();
            item->body().SetLinearVelocity(b2Vec2_zero);
            put(item->body(), {20, 1000});
            if (item->type() == type) items.push_back(item);
        }
        return items;
    }
    void take(Game4Eat* item) {
        put(item->body(), hero().position());
        // gather() has stopped the item, so it is set moving again before the step in which the
        // hero touches it.
        item->moveToUp();
        step();
    }

    // A simple player

    /// How good it looks to swim that way for a second, if every fish keeps its course.
    static float prospectOf(Vec2 heading, const Game4Hero& hero, const std::vector<Game4Enemy*>& enemies) {
        // The hero is treated as a circle that swims 100 pixels a second and is held inside the
        // sea of 800 by 1120, so headings into a wall are judged by where it would really end up.
        const float radius = 43 * hero.levelScale();
        const auto heroAfter = [&](float seconds) {
            const Vec2 place = hero.position() + heading * (100 * seconds);
            return Vec2{std::clamp(place.x, radius, 800 - radius),
                        std::clamp(place.y, radius, 1120 - radius)};
        };
        float lure = 0;
        float danger = 0;
        for (const Game4Enemy* enemy : enemies) {
            const auto offsetAfter = [&](float seconds) {
                return enemy->position() + velocityOf(*enemy) * seconds - heroAfter(seconds);
            };
            if (hero.canEat(enemy->kind())) {
                const bool reachable = engine::Rect{0, 0, 800, 1120}.contains(enemy->position());
                // Only the nearest prey counts, by its distance 0.3 s from now: 200 pixels away is
                // worth 800. Prey outside the sea is ignored, as the hero cannot get there.
                if (reachable) lure = std::max(lure, 1000 - offsetAfter(0.3f).length());
                continue;
            }
            const Vec2 half = enemy->species().size * (enemy->species().scale * 0.4f);
            for (const float seconds : {0.2f, 0.5f, 1.f}) {
                const Vec2 offset = offsetAfter(seconds);
                // The distance is taken from the edge of a box around the hunter, not from its
                // centre, and is 0 on an axis where the hero lies within the box.
                const Vec2 outside{std::max(std::abs(offset.x) - half.x, 0.f),
                                   std::max(std::abs(offset.y) - half.y, 0.f)};
                const float tooClose = std::max(radius + 40 - outside.length(), 0.f);
                // Squaring makes a near miss far worse than a distant one, and dividing by the
                // time makes early danger weigh more. Being 40 pixels too close at 0.5 s adds 1600
                // / 0.5 = 3200, which costs 3200 / 40 = 80 points, as much as 80 pixels of
                // distance to the prey.
                danger += tooClose * tooClose / seconds;
            }
        }
        return lure - danger / 40;
    }

    /// Five times a second, moves the finger to the best of sixteen directions.
    bool playWins(engine::Seconds limit) {
        const Game4Hero& player = hero();
        press({50, 50});
        for (; limit > 0s && player.state() == PlayState::Running; limit -= 0.2s) {
            const auto enemies = nodes<Game4Enemy>();
            std::map<float, Vec2> headings;
            for (int i = 0; i < 16; ++i) {
                const float angle = float(i) * std::numbers::pi_v<float> / 8;
                const Vec2 heading{std::cos(angle), std::sin(angle)};
                // The map is sorted by prospect, so the last entry is the best heading. Of equal
                // prospects the later direction replaces the earlier, which does no harm.
                headings[prospectOf(heading, player, enemies)] = heading;
            }
            // The hero's position is in the sea and the finger's in the window; adding the scroll
            // converts one to the other. A finger 12 pixels ahead is enough to give the direction.
            slideTo(player.position() + scroll() + headings.rbegin()->second * 12);
            wait(0.2s);
        }
        lift();
        return player.state() == PlayState::Won;
    }
};

struct FishLevel : Fish, testing::WithParamInterface<int> {};

TEST_P(FishLevel, StartsSafeAndIsWonByASimplePlayer) {
    // The hero's size on winning, by level: level 7 is at index 6 and ends at size 4.
    constexpr int sizesAtTheEnd[]{2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
    const int level = GetParam();
    openLevel(level);
    for (const Game4Enemy* enemy : nodes<Game4Enemy>()) {
        // Fish of kind 1 may start close by, since the smallest hero can eat them.
        EXPECT_TRUE(enemy->kind() == 1 || (enemy->position() - hero().position()).length() >= 200);
    }
    // On the later levels the player is eaten now and then, and tries again. The clock is the seed.
    for (int retries = 0; !playWins(400s) && retries < 9; ++retries) {
        // The time has to change before the level opens. With the same seed the next attempt would
        // meet the same fish again. There are at most ten attempts, the first included.
        ++platform.time;
        openLevel(level);
    }
    wait(1s);
    ASSERT_TRUE(shows(level == 12 ? "resultbg_finish.png" : "resultbg_success.png"))
        << "score " << hero().score();
    EXPECT_EQ(hero().level(), sizesAtTheEnd[level - 1]);
    EXPECT_EQ(progress(), level);
    tap({68, 38});
    settle();
    // Going on from level 12 leads to level 12 again, as there is no 13.
    EXPECT_EQ(GameSence4::id, std::min(level + 1, 12));
}

INSTANTIATE_TEST_SUITE_P(All, FishLevel, testing::Range(1, 13), testing::PrintToStringParamName());

TEST_F(Fish, TheHeroFollowsTheFingerAndTheWindowFollowsItToTheEdges) {
    openSea({});
    step();
    const Vec2 start = hero().position();
    press({10, 50});
    wait(1s);
    lift();
    wait(1s);
    EXPECT_NEAR(hero().position().x, start.x - 100, 0.1);
    EXPECT_NEAR(hero().position().y, start.y, 0.1);
    EXPECT_TRUE(hero().isFlippedX());

    press({0, 0});
    wait(20s);
    EXPECT_EQ(scroll(), (Vec2{0, 0}));
    EXPECT_NEAR(hero().position().x, 13, 1);
    EXPECT_NEAR(hero().position().y, 13, 1);
    slideTo({100, 100});
    wait(30s);
    lift();
    // At the far corner 800 - 320 = 480 by 1120 - 480 = 640 pixels of the sea remain in view, so
    // the scroll stops with the sea's edge at the window's edge.
    EXPECT_EQ(scroll(), (Vec2{-320, -480}));
    EXPECT_NEAR(hero().position().x, 800 - 13, 1);
    EXPECT_NEAR(hero().position().y, 1120 - 13, 1);

    EXPECT_EQ(placeOf("game4_game_top_1.png"), ui::At(50, 90).point);
    tap({90, 75});
    EXPECT_EQ(settle(), Transition::FadeDown);
    EXPECT_TRUE(isOn<shell::Game4GateSence>());
}

TEST_F(Fish, TheTenthPointGrowsTheHeroAndTheTargetWins) {
    openSea({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}, 12);
    for (int i = 0; i < 9; ++i) meet(1);
    EXPECT_EQ(sounds(), std::vector<std::string>(9, "ef_eat_enemy.mp3"));
    // Nine points of twelve are 75 percent. The target lies above ten so that growing at the tenth
    // point can be seen before the win.
    EXPECT_EQ(scoreBar(), 75);
    meet(1);
    EXPECT_THAT(sounds(), ElementsAre("ef_eat_enemy.mp3", "ef_update.mp3"));
    EXPECT_TRUE(shows("game4_game_top_2.png"));
    EXPECT_LT((placeOf("bigboom_1.png") - ui::At(24, 85).point).length(), 0.1);

    // Out of reach of the small body, within that of the grown one.
    put(fishOf(2).body(), hero().position() + Vec2{0, 29});
    step();
    EXPECT_THAT(sounds(), ElementsAre("ef_eat_enemy.mp3", "ef_enough.mp3"));
    EXPECT_TRUE(shows("game4_point_3.png"));
    EXPECT_EQ(scoreBar(), 100);
}

TEST_F(Fish, ABiggerFishEatsTheHeroAndTheResultStandsInTheWindow) {
    openSea({1, 2});
    meet(2);
    EXPECT_TRUE(shows("game4_hero_die.png"));
    meet(1);
    wait(1s);
    EXPECT_THAT(sounds(), ElementsAre("ef_eat_hero.mp3", "result_fail.mp3"));
    EXPECT_LT((placeOf("resultbg_fail.png") - ui::At(50, 45).point).length(), 0.1);
    EXPECT_EQ(progress(), 0);
    tap({90, 75});
    EXPECT_FALSE(settle()) << "the back button is dead under the result";
    tap({50, 38});
    EXPECT_EQ(settle(), Transition::SplitColumns);
    EXPECT_EQ(hero().state(), PlayState::Running);
}

TEST_F(Fish, TheSharkEatsEvenTheLargestHeroWhichStaysHiddenThoughItWasBlinking) {
    openSea({1, 1, 1, 1, 1, 1, 1, 1, 6});
    for (int level = 1; const int scoreToGrow : {10, 40, 90, 190}) {
        // Lifts the score to two below the threshold, so that one fish leaves it a point short and
        // the next one reaches it. For 10 that is 8, then 9 at the old size, then 10 at the new.
        // Four sizes at two fish each use up the eight fish of kind 1.
        hero().addScore(scoreToGrow - 2 - hero().score());
        meet(1);
        EXPECT_EQ(hero().level(), level);
        meet(1);
        EXPECT_EQ(hero().level(), ++level);
    }
    meet(6);
    EXPECT_FALSE(waitUntil([this] { return hero().isVisible(); }, 2s));
    EXPECT_TRUE(shows("resultbg_fail.png"));
}

TEST_F(Fish, AFishSwallowedInTheLastMomentStillWinsButDoesNotBringTheHeroBack) {
    openSea({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}, 10);
    for (int i = 0; i < 9; ++i) meet(1);
    // Marks the tenth fish as swallowed by hand, so that its point arrives in the same step in
    // which the fish of kind 3 eats the hero.
    fishOf(1).isEaten = true;
    meet(3);
    EXPECT_THAT(sounds(), Contains("ef_eat_hero.mp3"));
    EXPECT_FALSE(waitUntil([this] { return hero().isVisible(); }, 2s));
    EXPECT_TRUE(shows("resultbg_success.png"));
}

TEST_F(Fish, NearTheHeroPreyFleesAndAHunterGivesChase) {
    for (const float side : {-1.f, 1.f}) {
        openSea({1, 2});
        // Long enough for every fish to decide.
        for (int tick = 0; tick < 160; ++tick) {
            // Pinning the fish before each frame keeps them 140 pixels from the hero through 160
            // frames, or 4 s, while their velocity still shows what they decided. Multiplied by
            // the side, a positive velocity leads away from the hero and a negative one towards
            // it.
            for (Game4Enemy* enemy : nodes<Game4Enemy>())
                put(enemy->body(), hero().position() + Vec2{side * 140, 0});
            step();
        }
        EXPECT_GT(velocityOf(fishOf(1)).x * side, 0);
        EXPECT_LT(velocityOf(fishOf(2)).x * side, 0);
        EXPECT_EQ(fishOf(2).isFlippedX(), side < 0);
    }
}

TEST_F(Fish, AFishThatLeavesTheSeaComesBackFromBehind) {
    openSea({1, 1, 1, 1, 1, 1});
    for (Game4Enemy* enemy : nodes<Game4Enemy>()) {
        const Vec2 velocity = velocityOf(*enemy);
        put(enemy->body(), {400, 1340});
        wait(0.05s);
        EXPECT_EQ(velocityOf(*enemy), velocity);
        // A fish that swims right comes back 40 pixels beyond the left edge, and one that swims
        // left beyond the right edge, at 800 + 40. The height may be anything from 128 to 1024,
        // with 2 pixels of leeway for the way swum since.
        EXPECT_NEAR(enemy->position().x, velocity.x > 0 ? -40 : 840, 2);
        EXPECT_NEAR(enemy->position().y, (128 + 1024) / 2., (1024 - 128) / 2. + 2);
    }
}

TEST_F(Fish, AnItemRisesEvery45SecondsAndLeavesAtTheTop) {
    openSea({});
    wait(44.9s);
    EXPECT_THAT(nodes<Game4Eat>(), IsEmpty());
    wait(0.1s);
    ASSERT_EQ(nodes<Game4Eat>().size(), 1u);
    put(nodes<Game4Eat>()[0]->body(), {20, 1260});
    wait(1s);
    EXPECT_EQ(nodes<Game4Eat>().size(), 1u);
    wait(1.5s);
    EXPECT_THAT(nodes<Game4Eat>(), IsEmpty());
}

TEST_F(Fish, ASecondShieldRestartsTheTenSeconds) {
    openSea({1, 6});
    // Both shields are collected before the first is used, because waiting for another would
    // outlast the ten seconds.
    const auto shields = gather(ItemType::Invincibility, 2);
    take(shields.at(0));
    waitAlone(6s);
    take(shields.at(1));
    waitAlone(9.8s);
    // Drops the sounds of the shields, so that the next check shows that the shark made none and
    // only the prey was eaten.
    sounds();
    meet(6);
    meet(1);
    EXPECT_THAT(sounds(), ElementsAre("ef_eat_enemy.mp3"));
    // With the steps of take() and meet() this ends just over ten seconds after the second shield.
    // The hero must then stay visible, no longer blinking, and the shark can eat it.
    waitAlone(0.2s);
    EXPECT_FALSE(waitUntil([this] { return !hero().isVisible(); }, 1s));
    meet(6);
    EXPECT_THAT(sounds(), ElementsAre("ef_eat_hero.mp3"));
}

TEST_F(Fish, FrozenFishLieStillForTenSecondsFromTheLastFreeze) {
    openSea({2});
    const auto freezes = gather(ItemType::Freeze, 2);
    take(freezes.at(0));
    const Vec2 frozenAt = fishOf(2).position();
    const auto moves = [&] { return fishOf(2).position() != frozenAt; };
    wait(6s);
    take(freezes.at(1));
    // Had the second item not restarted the time, the fish would be free 4 s into this wait. The
    // wait after it is longer than the last tenth of a second, as a thawed fish may take a while
    // to choose a course.
    EXPECT_FALSE(waitUntil(moves, 9.9s));
    EXPECT_TRUE(waitUntil(moves, 4.2s));
}

TEST_F(Fish, UnknownTilesAreSkippedAndWithoutATargetTheFirstFishWins) {
    // The last id is 1 with its highest bit set, and must not pass for a fish of kind 1.
    openMap(seaMap({7, 1, 0x8000'0001}, R"(<objectgroup name="money"/>)"));
    EXPECT_EQ(nodes<Game4Enemy>().size(), 1u);
    meet(1);
    EXPECT_EQ(scoreBar(), 100);
    EXPECT_EQ(hero().state(), PlayState::Won);
}

TEST_F(Fish, ABadMapIsRefused) {
    // In order: no map at all, no layer for the fish, no group for the target, no hero, and two
    // heroes.
    const std::optional<std::string> maps[]{
        std::nullopt,
        action::SmallMap{40, 20, 32, {"heros"}, {{"heros", 10, 15}}, target(1)}.xml(),
        seaMap({1}, ""),
        seaMap({1}, target(1), 0),
        seaMap({1}, target(1), 2),
    };
    for (const auto& map : maps) expectRefusal(map, {40, 40});
}

TEST_F(Fish, Screens) {
    for (int level = 1; level <= 12; ++level) {
        openLevel(level);
        step();
        snapshot(fmt::format("fish_map{:02}", level));
    }
    // The last level of the loop is still open. 9 + 1 points reach the first growth, which the
    // picture is to catch.
    hero().addScore(9);
    meet(1);
    wait(0.1s);
    snapshot("fish_growth");
    meet(6);
    wait(0.2s);
    snapshot("fish_eaten");
    wait(1s);
    snapshot("fish_lost");

    openLevel(1);
    // 13 + 1 points make the hero large enough to eat the fish of kind 2 below.
    hero().addScore(13);
    meet(1);
    waitAlone(45s);
    put(nodes<Game4Eat>().at(0)->body(), hero().position() + ui::design({90, 0}));
    meet(2);
    wait(0.4s);
    snapshot("fish_full");
    wait(1s);
    snapshot("fish_won");
}

}  // namespace
}  // namespace fish
