#pragma once

#include "games/action/maze/sprites.h"
#include "support/app_test.h"

namespace maze {

/// What the tests of both mazes do.
class MazeTest : public AppTest {
protected:
    /// `folder` is the game's in assets/levels/.
    MazeTest(const Twin& twin, std::string folder, int game);

    void openLevel(int level);
    Hero& hero() const { return *nodes<Hero>().at(0); }
    engine::Vec2 arrow(Direction direction) const;

    /// Holds the arrows as the stored solution says, each of them `lateness` after its time.
    void playSolution(int level, engine::Seconds lateness = {});
    /// Leaves the hero where it starts for a minute, which it must survive, while every patrol must
    /// keep to its lane and keep turning.
    void expectAQuietStart();
    void expectKindsToComeInOneAtATime(std::size_t kinds);
    /// Each with the first shots in the air.
    void snapshotEveryLevel();

    /// A tile of a layer. Row 0 is the top one.
    struct Tile {
        std::string layer;
        int column;
        int row;
        unsigned id;
    };
    /// Replaces the map of level 1 by one that holds only these tiles, and opens it.
    void openMap(const std::vector<std::string>& layers, const std::vector<Tile>& tiles);
    void replaceMap(const std::optional<std::string>& content);
    /// The level that was just opened goes back to the list, with one line that names its map.
    void expectRefusal();

private:
    std::string mapName() const { return twin_.prefix + "gate1.tmx"; }

    const Twin& twin_;
    std::string folder_;
    int game_;
};

}  // namespace maze
