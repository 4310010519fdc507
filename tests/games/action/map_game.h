#pragma once

#include "support/app_test.h"

namespace action {

/// Row 0 is the top one.
struct Tile {
    std::string layer;
    int column;
    int row;
    unsigned id = 1;
};

/// A tile map that holds only what a test needs.
struct SmallMap {
    int tileSize;
    int columns;
    int rows;
    std::vector<std::string> layers;
    std::vector<Tile> tiles;
    /// As XML.
    std::string objectGroups;

    std::string xml() const;
};

/// What the tests of all games with a tile map do.
class MapGameTest : public AppTest {
protected:
    explicit MapGameTest(int game) : game_(game) {}

    void openLevel(int level);
    int progress() const;

    /// Opens level 2 with this in place of its map or, given nothing, without one.
    void openMap(const std::optional<std::string>& content);
    /// The level with that map survives a drag from `control` and goes back to the list, with one line
    /// that names the map.
    void expectRefusal(const std::optional<std::string>& content, At control);

private:
    std::string mapName() const;

    int game_;
};

}  // namespace action
