#pragma once

#include <vector>

#include "bake/rebus/notation.h"

namespace bake::rebus {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Placed {
    Item item;
    Box box;
};

/// Every item in drawing order, as large as fits, centred on a square picture of this side.
std::vector<Placed> layOut(const Rebus& rebus, double side);

/// The boxes of so many copies in rows within a square of this side, the last row centred.
std::vector<Box> tile(int copies, double side);

}  // namespace bake::rebus
