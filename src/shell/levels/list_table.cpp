/*
 * Holds the looks and sizes of the sixteen paged level lists as data. Two builders, one for lists
 * with arrows or signposts and one for lists where the next level is animated, produce the rows,
 * and levelListRow() gathers them once into a map by game number. A row names only what differs
 * from the defaults in LevelListRow. Slots are in level order, because LevelList fills them one
 * after the other.
 */
#include "shell/levels/list_table.h"

#include <map>

#include "engine/service/key_value_store.h"
#include "shell/levels/stars.h"
#include "ui/effects.h"

namespace shell {
namespace {

using engine::black;
using engine::Vec2;
using engine::white;
using Row = LevelListRow;
using Places = std::vector<Vec2>;

// Only the transition differs; picture, height and scale keep their defaults.
const Row::Back backByFadeDown{.transition = engine::Transition::FadeDown};

/// Row by row from the top left.
Places grid(const std::vector<float>& columns, const std::vector<float>& rows) {
    // The order of the places is the order of the levels: with columns 25, 50, 75 and rows 70, 50,
    // 30, the first level of a page sits at (25, 70), the third at (75, 70) and the fourth at (25,
    // 50). Heights are given in falling order, since a larger y is higher up.
    Places places;
    for (const float y : rows) {
        for (const float x : columns) places.push_back({x, y});
    }
    return places;
}

// Every level has its own open and its own locked picture, which is why the row of game 408 has no
// numbers.
std::string quizIcon(int level, bool playable) {
    return ui::numbered(playable ? "game408_gateicon_" : "game408_gateicon_close_", level);
}

// Called for each icon as the page is built, so a new result shows when the list is next opened.
std::string starIcon(int level, bool playable) {
    if (!playable) return "game599_gate_close.png";
    const int stars = engine::store().getInt(memoryQuizStarKey(level));
    // An open level with 0 stars, or with a value outside 1 to 3, gets the plain open picture, so
    // no picture is asked for that the three star pictures do not cover.
    return stars >= 1 && stars <= 3 ? ui::numbered("game599_gate_open", stars) : "game599_gate_open.png";
}

/// The lists that are paged with arrows as well as by swiping.
std::vector<Row> arrowLayout() {
    // 5 columns by 7 rows give the 35 places that games 596 and 55 have on each page. If a grid
    // here changes, perPage must change with it, and the level count must stay a multiple: 560 is
    // 16 full pages, 70 is two.
    const Places fiveBySeven = grid({12, 31, 50, 69, 88}, {80, 70, 60, 50, 40, 30, 20});
    // clang-format off
    return {
        {.levels = {408, 8, 8}, .music = "bgmusic_game408_gate.mp3",
         .icons = {.slots = {{30, 77}, {68, 77}, {68, 59}, {30, 59}, {30, 41}, {68, 41}, {68, 23}, {30, 23}},
                   .scale = 0.8f, .picture = quizIcon},
         .signposts = {{"right", {49, 77}}, {"down", {68, 68}}, {"left", {49, 59}}, {"down", {30, 50}},
                       {"right", {49, 41}}, {"down", {68, 32}}, {"left", {49, 23}}}},

        {.levels = {596, 560, 35}, .music = "game596_bgmusic_gate.mp3",
         .icons = {fiveBySeven, 0.5f},
         .numbers = {{50, white, 0.5f}},
         .back = {"game596_btn_fallback.png"},
         .arrows = {{"game596_btn_prev.png", "game596_btn_next.png", 7, 0.6f}},
         .dots = {{{20, 13}, 4, 0.25f, "game596_ball_selected.png"}}},

        {.levels = {55, 70, 35}, .music = "bgmusic_game55_gate.mp3",
         .icons = {fiveBySeven, 0.9f},
         .numbers = {{27, black}},
         .back = {.y = 8},
         .arrows = Row::PageArrows{.y = 8},
         .dots = Row::PageDots{{45, 8}},
         .alwaysRestartsMusic = true},

        {.levels = {598, 210, 35}, .music = "game598_bgmusic_gate.mp3",
         .icons = {grid({16, 33, 50, 67, 84}, {82, 72.5f, 63, 53.5f, 44, 34.5f, 25}), 0.7f},
         .numbers = {{44, black, 0.5f, {0, 6.4f}}},
         .back = {"game598_gate_btn_back.png", 7, 0.6f},
         .arrows = {{"game598_gate_btn_prev.png", "game598_gate_btn_next.png", 7, 0.6f}},
         .dots = {{{35, 16}, 6, 0.3f}},
         .effectsObeySwitch = true},

        {.levels = {599, 40, 20}, .music = "game599_bgmusic_gate.mp3",
         .icons = {.slots = grid({20, 40, 60, 80}, {80, 65, 50, 35, 20}), .scale = 0.8f, .picture = starIcon},
         .numbers = {{27, white, 1, {0, 8}}},
         .back = {"game599_btn_fallback.png"},
         .arrows = {{"game599_btn_prev.png", "game599_btn_next.png"}},
         .dots = {{{47, 13}, 6, 0.3f, "game599_ball_selected.png"}}},

        {.levels = {636, 18, 9}, .music = "game636_bgmusic_gate.mp3",
         .icons = {grid({20, 50, 80}, {70, 50, 30}), 0.9f},
         .numbers = {{50, white, 0.5f}},
         .arrows = Row::PageArrows{},
         .dots = {{{47, 17}, 6, 0.35f}}},
    };
    // clang-format on
}

// The values follow the order of the fields in Row::Icons: slots, scale, round, z, highlight. A
// field inserted there shifts them. The picture function stays empty, so these lists use the
// game's gate_open and gate_close pictures.
Row::Icons pulsing(Places slots, float scale) {
    return {std::move(slots), scale, true, 2, Row::Highlight::Pulse};
}

/// The lists that are paged by swiping alone, and in which the next level moves.
std::vector<Row> pulseLayout() {
    // Nine places, used for the 63 levels of game 35 (7 pages) and the 27 of game 24 (3 pages).
    const Places threeByThree = grid({25, 50, 75}, {70, 50, 30});
    // Twelve places for games 4 and 14, whose twelve levels fit on one page, so neither row has
    // dots.
    const Places wideTwelve = grid({20, 50, 80}, {75, 57, 39, 21});
    // Also twelve, but closer together: two pages for game 13 and four for game 34.
    const Places narrowTwelve = grid({25, 50, 75}, {75, 60, 45, 30});
    // clang-format off
    std::vector<Row> rows{
        {.levels = {31, 60, 30}, .music = "bgmusic_game31_gate.mp3",
         .icons = pulsing(grid({12, 31, 50, 69, 88}, {80, 68, 56, 44, 32, 20}), 0.65f),
         .numbers = {{28, white, 1, {-2, 1}}},
         .back = backByFadeDown,
         .dots = Row::PageDots{{45, 8}}},

        {.levels = {4, 12, 12}, .music = "bgmusic_game4_gate.mp3",
         .icons = pulsing(wideTwelve, 0.8f),
         .numbers = {{32, white, 1, {-1, 1}}},
         .back = backByFadeDown},

        {.levels = {35, 63, 9}, .music = "bgmusic_game35_gate.mp3",
         .icons = pulsing(threeByThree, 0.95f),
         .numbers = {{27, black, 1, {-1, 6}}},
         .back = backByFadeDown,
         .dots = Row::PageDots{{20, 15}}},

        {.levels = {603, 12, 6}, .music = "game603_bgmusic_gate.mp3",
         .icons = {.slots = {{25, 75}, {75, 75}, {75, 50}, {25, 50}, {25, 25}, {75, 25}},
                   .highlight = Row::Highlight::Blink},
         .numbers = {{44, white, 0.5f, {0, -12}, true}},
         .back = {.y = 8},
         .dots = Row::PageDots{{45, 8}},
         .signposts = {{"right", {50, 75}}, {"down", {75, 62}}, {"left", {50, 50}}, {"down", {25, 37}},
                       {"right", {50, 25}}},
         .alwaysRestartsMusic = true, .twinkles = true},

        {.levels = {13, 24, 12}, .music = "bgmusic_game13_gate.mp3",
         .icons = pulsing(narrowTwelve, 0.95f),
         .numbers = {{27, black, 1, {0, 2}}},
         .dots = Row::PageDots{{45, 15}}},

        {.levels = {23, 70, 35}, .music = "bgmusic_game23_gate.mp3",
         .icons = pulsing(grid({10, 30, 50, 70, 90}, {80, 70, 60, 50, 40, 30, 20}), 0.6f),
         .numbers = {{26, white, 1, {0, 1}}},
         .dots = Row::PageDots{{45, 7}}},

        {.levels = {24, 27, 9}, .music = "bgmusic_game24_gate.mp3",
         .icons = pulsing(threeByThree, 0.8f),
         .numbers = {{32, white, 1, {-1, 0}}},
         .dots = Row::PageDots{{40, 12}}},

        {.levels = {34, 48, 12}, .music = "bgmusic_game34_gate.mp3",
         .icons = pulsing(narrowTwelve, 0.95f),
         .numbers = {{29, black, 1, {0, 8}}},
         .back = backByFadeDown,
         .dots = Row::PageDots{{35, 15}}},

        {.levels = {12, 12, 12}, .music = "bgmusic_game12_gate.mp3",
         .icons = pulsing({{35, 7}, {56, 8}, {76, 15}, {87, 23}, {87, 34}, {76, 44}, {63, 52}, {46, 47},
                           {34, 55}, {23, 65}, {12, 75}, {35, 76}}, 0.55f),
         .numbers = {{22, black}},
         .back = backByFadeDown},

        {.levels = {14, 12, 12}, .music = "bgmusic_game14_gate.mp3",
         .icons = pulsing(wideTwelve, 0.8f),
         .numbers = {{32, white, 1, {-1, 1}}},
         .back = backByFadeDown},
    };
    // clang-format on
    for (Row& row : rows) row.musicVolume = 0.5f;
    // The loop above runs over the finished list, so a volume written in one of these rows would
    // be overwritten with 0.5. The rows of arrowLayout() leave the volume unset.
    return rows;
}

}  // namespace

// A game without a row makes at() throw std::out_of_range. The reference stays valid while the
// program runs, since the map is not changed once built, and LevelList relies on that by keeping
// it.
const LevelListRow& levelListRow(int game) {
    // Built on the first call only; the language makes other threads wait until that is done.
    static const auto byGame = [] {
        std::map<int, Row> rows;
        for (const auto& layout : {arrowLayout(), pulseLayout()}) {
            // emplace() keeps the entry that is already there, so if a game were listed twice the
            // first row would win, and arrowLayout() comes first.
            for (const Row& row : layout) rows.emplace(row.levels.game, row);
        }
        return rows;
    }();
    return byGame.at(game);
}

}  // namespace shell
