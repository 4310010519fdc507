/*
 * Bakes levels drawn as text grids into Tiled maps and checks the result by XPath. A legend says
 * what each character puts on which layer, and the grid file supplies the characters, followed by
 * optional objects and a solution. The tests share one legend and append rows to it, so later rows
 * can extend it or break it.
 */
#include <pugixml.hpp>

#include "workshop.h"

namespace bake {
namespace {

const std::string kLegend =
    "prefix\tmaze\n"
    "tile\t10\n"
    "tileset\ttiles.png\t20x20\n"
    "layers\tbacks things\n"
    "objects\tmoney\n"
    "fill\tbacks:1\n"
    "char\t.\n"
    "char\t#\tthings:2 backs:0\n"
    "char\t鱼\tthings:4\n"
    "once\t鱼\n";

class Levels : public Workshop {
protected:
    // A legend may only name a tileset that a table in art/ lists, so the fixture lists tiles.png.
    Levels() {
        write("art/maze/pictures.tsv", "tiles.png\t20x20\ttiles");
        write("art/maze/tiles.svg", "<g/>");
    }
};

TEST_F(Levels, AGridBecomesAMap) {
    write("levels/maze/legend.tsv", kLegend);
    // The leading zero is dropped, so 07.txt becomes maze7.tmx. In the row .鱼# the first two cells
    // keep the fill and # clears it, giving 1,1,0 on backs, while things gets 0,4,2.
    write("levels/maze/07.txt", "// note\n##.\n.鱼#\n\nobject: money type=120 bonus=3\nsolution:\nleft 2\n");
    ASSERT_THAT(bake().problems, testing::IsEmpty());

    pugi::xml_document map;
    ASSERT_TRUE(map.load_file(output("maze7.tmx").c_str()));
    const std::pair<const char*, const char*> facts[] = {
        {"concat(map/@width, 'x', map/@height, ' of ', map/@tilewidth)", "3x2 of 10"},
        {"concat(//tileset/@tilecount, ' in ', //tileset/image/@source)", "4 in tiles.png"},
        {"map/layer[1][@name='backs']/data", "\n0,0,1,\n1,1,0\n"},
        {"map/layer[2][@name='things']/data", "\n2,2,0,\n0,4,2\n"},
        {"map/objectgroup[@name='money']/object/@type", "120"},
        {"//object/properties/property[@name='bonus']/@value", "3"},
    };
    for (const auto& [path, expected] : facts)
        EXPECT_EQ(pugi::xpath_query(path).evaluate_string(map), expected);
}

TEST_F(Levels, ABackdropShowsTheTilesetTileForTile) {
    // The backdrop numbers its layer 1 to 4 in reading order, so the first cell shows tile 1
    // although # asks for backs:0 there.
    write("levels/maze/legend.tsv", kLegend + "size\t2x2\nbackdrop\tbacks");
    write("levels/maze/01.txt", "#.\n.鱼");
    ASSERT_THAT(bake().problems, testing::IsEmpty());

    pugi::xml_document map;
    ASSERT_TRUE(map.load_file(output("maze1.tmx").c_str()));
    EXPECT_EQ(pugi::xpath_query("map/layer[@name='backs']/data").evaluate_string(map), "\n1,2,\n3,4\n");
}

TEST_F(Levels, FaultsNameTheirLine) {
    struct Case {
        const char* moreLegend;
        const char* grid;
        const char* problem;
    };
    const Case cases[] = {
        {"", "鱼.\n.", "01.txt:2: the row is 1 wide, not 2"},
        {"", "鱼.\n.?", "01.txt:2: '?' is not in the legend"},
        {"", "鱼鱼", "01.txt: expected one '鱼', found 2"},
        {"", "solution:", "01.txt: there is no grid"},
        {"", "鱼\nobject: gold type=1", "01.txt:2: an object starts with"},
        {"tile\t0", "鱼", "legend.tsv:11: a tile is at least 1 pixel"},
        {"size\t1x2", "鱼", "01.txt: the grid is 1 high, not 2"},
        {"char\tx\tthings:5", "鱼", "legend.tsv:11: the tileset has 4 tiles"},
        {"char\tx\twalls:1", "鱼", "legend.tsv:11: no layer 'walls'"},
        {"size\t1x1\nbackdrop\tbacks", "鱼", "legend.tsv:12: a backdrop needs a size, and a tileset as wide"},
        {"tileset\tother.png\t20x20", "鱼", "legend.tsv:11: no table in art/ lists other.png"},
    };
    for (const auto& [moreLegend, grid, problem] : cases) {
        // Grids that test a legend fault hold exactly one 鱼, as the legend's once row demands, so
        // the grid adds no fault of its own.
        write("levels/maze/legend.tsv", kLegend + moreLegend);
        write("levels/maze/01.txt", grid);
        expectProblem(problem);
    }
}

}  // namespace
}  // namespace bake
