#pragma once

#include <vector>

/// Places are centres, in percent of the window.
namespace colour_zones {

enum class Colour { Red = 1, Blue = 2, Gold = 3, Green = 4 };

enum class WallKind { Floor = 1, Side = 2, Upright = 3, Shelf = 4, ShortUpright = 5, MiddleUpright = 6 };

/// How a barrier lies, and so which way it slides.
enum class BarrierKind { Horizontal = 1, Vertical = 2 };

struct Zone {
    Colour colour;
    float x, y;
    /// The shares of the window's width and height that it covers.
    float fx, fy;
};

struct Wall {
    WallKind kind;
    float x, y;
};

/// Two barriers in line, with a gap between them that starts in the middle of the window.
struct BarrierPair {
    BarrierKind kind;
    /// The y of a horizontal pair, the x of a vertical one.
    float line;
};

/// One way of dividing the field; several levels share it.
struct Field {
    std::vector<Zone> zones;
    std::vector<Wall> walls;
    std::vector<BarrierPair> barriers;
};

struct BallStart {
    Colour colour;
    float x, y;
};

struct Layout {
    int field;
    std::vector<BallStart> balls;
};

/// Both count from 1.
const Field& fieldOf(int number);
const Layout& layoutOf(int level);

}  // namespace colour_zones
