#pragma once

#include <vector>

namespace stacking {

/// Shapes are named by their number in the catalogue.
struct Layout {
    /// Its centre is in percent of the window.
    struct Platform {
        int shape;
        int x;
        int y;
    };

    std::vector<Platform> platforms;
    /// In the order in which they come.
    std::vector<int> pieces;
};

/// `level` is from 1 to 24.
const Layout& layoutOf(int level);

}  // namespace stacking
