/*
 * Writes small tile maps as XML and opens levels on them, for the games whose levels are such
 * maps. A made-up map takes the place of one level's asset, and that level is then opened by the
 * usual route, so the game loads it as it would its own.
 */
#include "games/action/map_game.h"

#include <fmt/format.h>

#include "shell/levels/level_list.h"
#include "shell/routes.h"

namespace action {
namespace {

/// Not the first, where the command maze offers only one command.
constexpr int replacedLevel = 2;

}  // namespace

std::string SmallMap::xml() const {
    const std::string size = fmt::format(R"(width="{}" height="{}")", columns, rows);
    std::string map = fmt::format(R"(<map {0} tilewidth="{1}" tileheight="{1}">)", size, tileSize);
    for (const std::string& layer : layers) {
        // Cells without a tile stay 0, which is empty in this format. In a map of 20 columns, row
        // 31 and column 2 give index 622; at() throws for an index past the grid. Tiles of a layer
        // that is not listed are left out.
        std::vector<unsigned> ids(std::size_t(columns) * rows);
        for (const Tile& tile : tiles) {
            if (tile.layer == layer) ids.at(tile.row * columns + tile.column) = tile.id;
        }
        map += fmt::format(R"(<layer name="{}" {}><data encoding="csv">{}</data></layer>)", layer, size,
                           fmt::join(ids, ","));
    }
    return map + objectGroups + "</map>";
}

void MapGameTest::openLevel(int level) {
    open(shell::routes.play(game_, level));
}

int MapGameTest::progress() const {
    return stored<int>(fmt::format("finishGateId_game{}", game_));
}

std::string MapGameTest::mapName() const {
    return fmt::format("game{}_gate{}.tmx", game_, replacedLevel);
}

void MapGameTest::openMap(const std::optional<std::string>& content) {
    // The asset has to be replaced first, as opening the level reads it.
    replaceAsset(mapName(), content);
    openLevel(replacedLevel);
}

void MapGameTest::expectRefusal(const std::optional<std::string>& content, At control) {
    openMap(content);
    press(control);
    slideTo({50, 50});
    lift();
    wait(0.025s);
    settle();
    EXPECT_TRUE(isOn<shell::LevelList>());
    EXPECT_THAT(problems(), ElementsAre(HasSubstr(mapName())));
    EXPECT_EQ(progress(), 0);
}

}  // namespace action
