/*
 * Holds the values that make two games out of one maze. A breed's place in its list is its kind,
 * which picks its picture names, and together with firstMonsterId it fixes the tile ids that stand
 * for it in a map. A breed put in the middle would shift both for those after it.
 */
#include "games/action/maze/twins.h"

namespace maze {
namespace {

using enum Direction;

// The first tile id of such a breed starts downwards, the second upwards.
constexpr std::array vertical{Down, Up};

}  // namespace

// Six breeds of two ids each take the ids 11 to 22. Id 15 is index 4, so kind 3, facing left.
const Twin coinMaze{
    .prefix = "game603_",
    .wallPictures = "game603_wall_",
    .puffPictures = "game603_fog_",
    .deathSound = "game603_ef_die.mp3",
    .arrowSound = "game603_ef_gamebtn.mp3",
    .step = 0.025s,
    .arrows = {{{Left, {20, 5}}, {Right, {40, 5}}, {Up, {60, 5}}, {Down, {80, 5}}}},
    .arrowScale = 0.8f,
    .heroScale = 0.85f,
    .heroGirth = 0.63f,
    .heroZ = 3,
    .breeds = {{.picture = {30, 30}, .scale = 0.8f, .frames = 4, .looksOneWay = true},
               {.picture = {80, 74}, .scale = 0.39f, .frames = 3, .fireInterval = 240},
               {.picture = {54, 67}, .scale = 0.45f, .frames = 4, .speed = 2.5f},
               {.picture = {54, 67}, .scale = 0.45f, .frames = 4, .speed = 3.6f},
               {.picture = {50, 50}, .scale = 0.55f, .frames = 4, .facings = vertical, .speed = 2.5f},
               {.picture = {50, 50}, .scale = 0.55f, .frames = 4, .facings = vertical, .speed = 3.6f}},
    .firstMonsterId = 11,
    .stepsBetweenTurns = 20,
    .turnsAtMonsters = true,
    .shotHalfSide = 0.4667f,
    .idleHeroStopsShots = false,
};

// The ids 4 to 11 are monsters: id 7 is index 3, so kind 2, the turret, facing right. It fires
// every 180 steps of 0.03 seconds, which is every 5.4 seconds.
const Twin mazeEscape{
    .prefix = "game12_",
    .wallPictures = "game12_block_wall_",
    .puffPictures = "fog_",
    .deathSound = "ef_die.mp3",
    .arrowSound = "ef_gamebtn.mp3",
    .step = 0.03s,
    .arrows = {{{Left, {10, 6}}, {Right, {30, 6}}, {Up, {90, 18}}, {Down, {90, 6}}}},
    .arrowScale = 0.75f,
    .heroScale = 0.88f,
    .heroGirth = 0.8f * 0.88f,
    .heroZ = 0,
    .breeds = {{.picture = {96, 96}, .scale = 0.3f, .frames = 3},
               {.picture = {58, 77}, .scale = 0.42f, .frames = 3, .fireInterval = 180},
               {.picture = {171, 143}, .scale = 0.18f, .frames = 3, .speed = 2.5f},
               {.picture = {64, 64}, .scale = 0.4f, .frames = 4, .facings = vertical, .speed = 2.5f}},
    .firstMonsterId = 4,
    .stepsBetweenTurns = 15,
    .turnsAtMonsters = false,
    .shotHalfSide = 0.35f,
    .idleHeroStopsShots = true,
};

}  // namespace maze
