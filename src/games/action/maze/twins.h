#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"
#include "games/action/direction.h"

/// What the coin maze and the maze escape share.
namespace maze {

using action::Direction;

/// In design pixels, and the length of a metre in window pixels.
inline constexpr int tileSize = 15;
/// Of a frame on the hero's sheet.
inline constexpr float heroSide = 34;

/// One kind of monster. A kind has two tile ids in a row, one for each way that it can face.
struct Breed {
    engine::Size picture;
    float scale = 1;
    int frames = 0;
    /// By tile id.
    std::array<Direction, 2> facings{Direction::Left, Direction::Right};
    /// In metres a second in a window of the design height; 0 for one that stays put.
    float speed = 0;
    /// In physics steps; 0 for one that never fires.
    int fireInterval = 0;
    /// It has only its left frames.
    bool looksOneWay = false;
};

struct ArrowPlace {
    Direction direction;
    /// In percent of the window.
    engine::Vec2 at;
};

/// All in which the two games' heroes, monsters, walls and arrows differ.
struct Twin {
    /// How the names of its pictures begin.
    std::string prefix;
    std::string wallPictures;
    std::string puffPictures;
    std::string deathSound;
    std::string arrowSound;
    engine::Seconds step;

    std::array<ArrowPlace, 4> arrows;
    float arrowScale;

    float heroScale;
    /// The share of the unscaled frame that the hero's body fills.
    float heroGirth;
    int heroZ;

    /// The first is kind 1.
    std::vector<Breed> breeds;
    unsigned firstMonsterId;
    /// A patrol turns only after more steps than this, so that two tiles of one wall turn it once.
    int stepsBetweenTurns;
    bool turnsAtMonsters;

    /// Half the side of a shot's body, in metres at the design size.
    float shotHalfSide;
    /// Whether the hero still stops shots once the round is decided.
    bool idleHeroStopsShots;
};

extern const Twin coinMaze;
extern const Twin mazeEscape;

}  // namespace maze
