/*
 * Plans a TMX map for each text level of each game that has a legend. planMaps finds the legends,
 * planGame reads one and registers a map for each level file beside it, and tmxOf builds the XML
 * from the parsed level and that legend. The helpers append to the pugixml nodes they are handed;
 * these are light handles into the document that tmxOf owns, so passing them by value still
 * changes the tree. Elements and attributes come out in the order of the calls, except where
 * something is prepended.
 */
#include "bake/levels/maps.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "bake/core/files.h"
#include "bake/levels/level.h"

namespace bake {
namespace {

void setSize(pugi::xml_node node, const std::string& prefix, Size size) {
    node.append_attribute((prefix + "width").c_str()) = size.width;
    node.append_attribute((prefix + "height").c_str()) = size.height;
}

pugi::xml_node addNamed(pugi::xml_node parent, const char* element, const std::string& name) {
    auto node = parent.append_child(element);
    node.append_attribute("name") = name.c_str();
    return node;
}

void addTileset(pugi::xml_node map, const Legend& legend) {
    auto tileset = addNamed(map, "tileset", fs::path(legend.tileset).stem());
    // TMX keeps 0 for an empty cell, so the tiles are numbered from 1.
    tileset.prepend_attribute("firstgid") = 1;
    setSize(tileset, "tile", {legend.tileSize, legend.tileSize});
    tileset.append_attribute("tilecount") = legend.tileCount();
    tileset.append_attribute("columns") = legend.tilesetColumns();
    auto image = tileset.append_child("image");
    image.append_attribute("source") = legend.tileset.c_str();
    setSize(image, "", legend.tilesetSize);
}

void fillLayer(pugi::xml_node layer, const std::string& name, const Level& level, const Legend& legend) {
    std::string csv;
    int cell = 0;
    for (const auto& row : level.grid) {
        csv += '\n';
        for (const auto& symbol : row) {
            // The backdrop layer ignores the symbols and counts 1, 2, 3 and so on, row by row,
            // which lays the tileset out as one picture. Counting up before use makes the first
            // cell 1, in step with firstgid.
            csv += fmt::format("{},", name == legend.backdrop ? ++cell : legend.tileOf(symbol, name));
        }
    }
    // Each cell left a comma behind. The last one must go, so a backdrop of two by two ends as the
    // rows "1,2," and "3,4".
    csv.back() = '\n';
    setSize(layer, "", level.size());
    auto data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    data.text() = csv.c_str();
}

void addObject(pugi::xml_node group, const Level::Object& source, int id) {
    static const std::vector<std::string> attributes = {"name", "type", "x", "y", "width", "height"};
    auto object = group.append_child("object");
    object.append_attribute("id") = id;
    for (const auto& [key, value] : source.values) {
        if (std::ranges::count(attributes, key) > 0) {
            object.append_attribute(key.c_str()) = value.c_str();
            continue;
        }
        // Keys outside the list become custom properties. Their parent element is made for the
        // first of them and shared by the rest, so an object without such keys has none.
        if (!object.child("properties")) object.append_child("properties");
        addNamed(object.child("properties"), "property", key).append_attribute("value") = value.c_str();
    }
    for (const char* axis : {"x", "y"}) {
        if (!object.attribute(axis)) object.append_attribute(axis) = 0;
    }
}

std::string tmxOf(const Level& level, const Legend& legend) {
    pugi::xml_document document;
    auto map = document.append_child("map");
    map.append_attribute("version") = "1.8";
    map.append_attribute("orientation") = "orthogonal";
    map.append_attribute("renderorder") = "right-down";
    setSize(map, "", level.size());
    setSize(map, "tile", {legend.tileSize, legend.tileSize});
    addTileset(map, legend);

    int layerId = 0;
    for (const auto& name : legend.layers) {
        auto layer = addNamed(map, "layer", name);
        layer.prepend_attribute("id") = ++layerId;
        fillLayer(layer, name, level, legend);
    }
    int objectId = 0;
    for (const auto& name : legend.objectGroups) {
        auto group = addNamed(map, "objectgroup", name);
        // Groups go on counting where the layers stopped: two layers and one group get the ids 1,
        // 2 and 3, and nextlayerid becomes 4. Object ids likewise run on from group to group.
        group.prepend_attribute("id") = ++layerId;
        for (const auto& object : level.objects) {
            if (object.group == name) addObject(group, object, ++objectId);
        }
    }
    map.append_attribute("nextlayerid") = layerId + 1;
    map.append_attribute("nextobjectid") = objectId + 1;

    std::ostringstream text;
    document.save(text, " ");
    return std::move(text).str();
}

void planGame(Plan& plan, const fs::path& legendFile) {
    const Legend legend = readLegend(legendFile);
    if (!plan.makes(legend.tileset)) {
        throw SourceError(legend.tilesetLine, "no table in art/ lists " + legend.tileset);
    }
    for (const auto& file : filesIn(legendFile.parent_path(), ".txt")) {
        plan.attempt({file}, [&] {
            // The stem must be a number. It is printed again as a plain integer, so zeros in front
            // of it do not reach the map's name.
            const auto name = fmt::format("{}{}.tmx", legend.prefix, toInteger(file.stem().string()));
            plan.add(name, {file}, [&] { return fileOf(tmxOf(readLevel(file, legend), legend)); });
        });
    }
}

}  // namespace

void planMaps(Plan& plan) {
    for (const auto& game : foldersIn(plan.sources() / "levels")) {
        // A game whose levels are built into the code keeps only their solutions here.
        const fs::path legend = game / "legend.tsv";
        if (fs::exists(legend)) plan.attempt({legend}, [&] { planGame(plan, legend); });
    }
}

}  // namespace bake
