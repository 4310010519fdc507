#pragma once

#include "games/action/map_game.h"
#include "games/action/maze/sprites.h"

namespace maze {

using action::Tile;

/// What the tests of both mazes do.
class MazeTest : public action::MapGameTest {
protected:
    /// `folder` is the game's in assets/levels/.
    MazeTest(const Twin& twin, std::string folder, int game);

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
    /// In window pixels.
    void putHeroAt(engine::Vec2 place) const;

    /// A map of the usual size that holds only these tiles.
    static std::string mapOf(const std::vector<std::string>& layers, const std::vector<Tile>& tiles);

private:
    const Twin& twin_;
    std::string folder_;
};

}  // namespace maze
