/*
 * Turns the XML of a tile map into a `TileMap`, or refuses it with a reason. `load` reads the
 * asset and logs a refusal, while `parse` does the checking and passes one fault string down to
 * the tileset and layer readers, which fill it just before they return nothing. Tilesets are read
 * first, then the groups are walked in the order of the file for layers and object groups. The
 * first tileset or layer that is refused ends the whole map. A layer that gets through holds
 * exactly columns times rows ids, which `gidAt` relies on.
 */
#include "engine/resource/tile_map.h"

#include <algorithm>
#include <charconv>

#include <glib.h>
#include <pugixml.hpp>
#include <zlib.h>

#include "engine/resource/file_utils.h"
#include "engine/resource/printable.h"
#include "engine/service/log.h"

namespace engine {
namespace {

using Gids = std::vector<std::uint32_t>;

// Far beyond any level, and small enough that a damaged size cannot exhaust the memory.
constexpr int longestSide = 512;

// Accepts 1 to 512. An attribute that is missing or not a number is read as 0, so it is refused
// here as well.
bool isSensible(int side) {
    return side > 0 && side <= longestSide;
}

std::string sizeOf(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

/// What a refusal says; empty while all is well. What it quotes of the file is `shown`, so that a damaged
/// file cannot work the terminal that the log goes to.
using Fault = std::string;

/// Where the value of number `index` (from 0) would stand in a layer `columns` wide.
std::string placeOf(std::size_t index, int columns, std::size_t count) {
    // A value beyond the expected count has no cell to name. With 10 columns and 20 tiles, index
    // 13 is "column 3, row 1", but index 20 is "place 21".
    if (index >= count) return "place " + std::to_string(index + 1);
    return "column " + std::to_string(index % columns) + ", row " + std::to_string(index / columns);
}

/// A tile id is a plain decimal that fits in 32 bits, flip flags and all.
Gids fromCsv(std::string_view text, int columns, std::size_t count, Fault& fault) {
    Gids gids;
    // A run of separators is skipped as one, so "1,,2" gives two ids; the gap shows up later as a
    // wrong number of tiles.
    constexpr std::string_view separators = ", \t\r\n";
    for (auto at = text.find_first_not_of(separators); at != text.npos;
         at = text.find_first_not_of(separators, at)) {
        // After the last value no separator is found, and the huge length that results makes
        // `substr` take the rest of the text.
        const auto value = text.substr(at, text.find_first_of(separators, at) - at);
        const char* end = value.data() + value.size();
        // The id is appended first and then parsed in place, so `gids.size() - 1` is the index of
        // this value in the message below.
        const auto [stop, error] = std::from_chars(value.data(), end, gids.emplace_back());
        // Both tests are needed: 4294967296 sets an error because it overflows, while "12x" parses
        // as 12 and is caught only because parsing stopped before the end.
        if (error != std::errc{} || stop != end) {
            fault = "the value " + shown(value) + " at " + placeOf(gids.size() - 1, columns, count) +
                    " is not a tile id";
            return {};
        }
        at += value.size();
    }
    return gids;
}

/// Empty unless the data unpacks to exactly `size` bytes.
std::string inflated(std::string packed, std::size_t size) {
    // The buffer has the expected size from the start, so data that would unpack to more cannot
    // make it grow: `inflate` runs out of room and does not report the end of the stream. Data
    // that unpacks to less leaves room over and fails the second half of the test.
    std::string bytes(size, '\0');
    // Zeroed allocator fields make zlib use its own memory functions.
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = uInt(size);
    // Adding 32 to the window bits makes zlib tell the two formats apart by their header, so both
    // compression names are served by the same call.
    constexpr int zlibOrGzip = MAX_WBITS + 32;
    if (inflateInit2(&stream, zlibOrGzip) != Z_OK) return {};
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    // Frees what `inflateInit2` allocated, so it has to run whether or not the data was whole.
    inflateEnd(&stream);
    return whole ? bytes : std::string();
}

// `count` matters only for packed data, whose unpacked size must be known beforehand. The size of
// plain data is judged by the caller from the number of ids.
Gids fromBase64(std::string bytes, std::string_view compression, std::size_t count, Fault& fault) {
    // GLib's in-place decoder demands at least two characters. The empty result then fails the
    // caller's count, which is at least 1.
    if (bytes.size() < 2) return {};
    gsize length = 0;
    // Four characters become at most three bytes, so the result fits over its own source. White
    // space around the data is skipped by the decoder.
    g_base64_decode_inplace(bytes.data(), &length);
    bytes.resize(length);
    if (!compression.empty()) {
        bytes = inflated(std::move(bytes), count * 4);
        // The expected size is never 0 here, so an empty string can only mean failure.
        if (bytes.empty()) fault = "its packed tiles are damaged or cut short";
    }
    // The ids start at 0, which the `|=` below needs. One to three bytes left over at the end make
    // no id.
    Gids gids(bytes.size() / 4);
    for (std::size_t i = 0; i < gids.size() * 4; ++i) {
        // Ids are stored with the lowest byte first, and shifting reads them alike on any machine:
        // the bytes 05 00 00 80 give 0x80000005. The cast to `uint8_t` keeps a negative `char`
        // from setting all the higher bits.
        gids[i / 4] |= std::uint32_t(std::uint8_t(bytes[i])) << (8 * (i % 4));
    }
    return gids;
}

// A node without the attribute counts as visible.
bool isShown(pugi::xml_node node) {
    return node.attribute("visible").as_bool(true);
}

/// `inShownGroup` is false inside a hidden group.
std::optional<TileMap::Layer> readLayer(pugi::xml_node node, bool inShownGroup, Fault& fault) {
    TileMap::Layer layer{node.attribute("name").value(), node.attribute("width").as_int(),
                         node.attribute("height").as_int(), inShownGroup && isShown(node)};
    // Puts the layer's name before the reason, and returns the empty result so that each check can
    // refuse in one statement.
    const auto refuse = [&](const std::string& why) {
        fault = "layer " + shown(layer.name) + ": " + why;
        return std::nullopt;
    };
    const std::string size = "its size of " + sizeOf(layer.columns, layer.rows) + " tiles";
    if (std::max(layer.columns, layer.rows) > longestSide)
        return refuse(size + " is larger than the " + sizeOf(longestSide, longestSide) +
                      " tiles that are read");
    // Only a side of zero or less is left to catch here. Past this line `count` is at least 1 and
    // at most 512 * 512 = 262144, and `columns` can be divided by in `placeOf`.
    if (!isSensible(layer.columns) || !isSensible(layer.rows)) return refuse(size + " is not read");
    const std::size_t count = std::size_t(layer.columns) * layer.rows;

    const auto data = node.child("data");
    const std::string_view encoding = data.attribute("encoding").value();
    const std::string_view compression = data.attribute("compression").value();
    // Tested before any decoding, so that an unknown method is named as such instead of being
    // reported as damage.
    if (!compression.empty() && compression != "zlib" && compression != "gzip")
        return refuse(shown(compression) + " compression is not read");
    std::string damage;
    if (encoding == "csv") {
        layer.gids = fromCsv(data.child_value(), layer.columns, count, damage);
        if (!damage.empty()) return refuse(damage);
    } else if (encoding == "base64") {
        layer.gids = fromBase64(data.child_value(), compression, count, damage);
        if (!damage.empty()) return refuse(damage);
    } else if (encoding.empty()) {
        // Without an encoding each cell is an element of its own, and one without a gid becomes 0,
        // an empty cell. A layer with no data at all also comes this way and fails the count
        // below.
        for (const auto tile : data.children("tile")) layer.gids.push_back(tile.attribute("gid").as_uint());
    } else {
        return refuse("the encoding " + shown(encoding) + " is not read");
    }
    // The one check that all encodings share. `gidAt` indexes by columns and rows alone, so a
    // shorter list would be read past its end.
    if (layer.gids.size() != count) {
        return refuse("it holds " + std::to_string(layer.gids.size()) + " tiles instead of " +
                      sizeOf(layer.columns, layer.rows) + ", so it is damaged or cut short");
    }
    return layer;
}

std::optional<TileMap::Tileset> readTileset(pugi::xml_node node, const std::filesystem::path& folder,
                                            Fault& fault) {
    // Has to be read before `node` is switched to the root of an external file, because the first
    // id belongs to the map's own element.
    const std::uint32_t firstGid = node.attribute("firstgid").as_uint(1);
    const std::filesystem::path source = node.attribute("source").value();
    // Declared out here because `node` may come to point into it, and must stay valid until the
    // tileset is built.
    pugi::xml_document external;
    if (!source.empty()) {
        const auto xml = readFile(folder / source);
        if (!xml || !external.load_buffer(xml->data(), xml->size())) {
            fault = "its tileset " + shown(source.string()) + " cannot be read";
            return std::nullopt;
        }
        // If the file has another root, `node` becomes null, its sizes read as 0, and the check of
        // the tile size refuses it.
        node = external.child("tileset");
    }
    // Missing or negative gaps become 0 and oversized ones 512; unlike a bad tile size, they do
    // not refuse the map.
    const auto gap = [&](const char* name) {
        return std::clamp(node.attribute(name).as_int(), 0, longestSide);
    };
    // A tileset of separate images has none of its own; its tiles are drawn as nothing.
    const std::string picture = node.child("image").attribute("source").value();
    // An external tileset names its picture relative to itself, so the folder of `source` goes in
    // front: "sets/a.tsx" with "b.png" gives "sets/b.png". For an embedded tileset that folder is
    // empty and the name stays as it is.
    const TileMap::Tileset tileset{
        firstGid,
        picture.empty() ? std::string() : (source.parent_path() / picture).string(),
        node.attribute("tilewidth").as_int(),
        node.attribute("tileheight").as_int(),
        gap("margin"),
        gap("spacing")};
    if (!isSensible(tileset.tileWidth) || !isSensible(tileset.tileHeight)) {
        fault = "the tiles of its tileset from id " + std::to_string(firstGid) + ", of " +
                sizeOf(tileset.tileWidth, tileset.tileHeight) + " pixels, are not read";
        return std::nullopt;
    }
    return tileset;
}

TileMap::ObjectGroup readObjectGroup(pugi::xml_node node) {
    TileMap::ObjectGroup group{node.attribute("name").value()};
    for (const auto element : node.children("object")) {
        TileMap::Object& object = group.objects.emplace_back();
        for (const auto attribute : element.attributes()) object[attribute.name()] = attribute.value();
        // Some versions of the editor write an object's type as "class".
        if (const auto type = element.attribute("class")) object.try_emplace("type", type.value());
        // Properties come last and are assigned, so one that shares its name with an attribute
        // replaces it.
        for (const auto property : element.child("properties").children("property")) {
            object[property.attribute("name").value()] = property.attribute("value").value();
        }
    }
    return group;
}

/// Whatever stands on its own or in a group, nested or not, in the order of the file. Groups are
/// walked without recursion, so no depth of nesting can exhaust the stack.
template <class Visit>
void forEachInGroups(pugi::xml_node map, const Visit& visit) {
    // Whether each group entered, and all around it, is shown.
    std::vector<bool> shown{true};
    for (auto node = map.first_child(); node;) {
        // An empty group has no child to step into, so it is handed to `visit` like any other
        // node.
        if (std::string_view(node.name()) == "group" && node.first_child()) {
            // One entry is pushed for each group entered, and a hidden group hides all that is
            // nested in it, whatever the inner groups say.
            shown.push_back(shown.back() && isShown(node));
            node = node.first_child();
            continue;
        }
        visit(node, shown.back());
        // After the last child of a group, climbs until a node has a sibling or stands directly in
        // the map, dropping one entry for each group left. At the top level a missing sibling then
        // ends the outer loop.
        while (node.parent() != map && !node.next_sibling()) {
            node = node.parent();
            shown.pop_back();
        }
        node = node.next_sibling();
    }
}

/// Why a file that the XML parser refuses is no map.
std::string refusalOf(std::string_view xml, const pugi::xml_parse_result& read) {
    if (xml.empty()) return "it is empty";
    std::string_view text = xml;
    // A byte order mark may stand before the XML; left in place, it would make the file look like
    // no map.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == text.npos || text[start] != '<' || text.find("<map") == text.npos) return "it is not a map";
    // A map ends with the end of its root; a file that stops before that has lost its end.
    const bool atEnd = std::size_t(read.offset) + 1 >= xml.size();
    if (atEnd || text.find("</map") == text.npos) return "it ends in the middle, so it was cut short";
    return read.description() + std::string(" at byte ") + std::to_string(read.offset);
}

// The result points into the vector, so it is valid only while that vector lives and is not
// changed.
template <class Named>
const Named* findNamed(const std::vector<Named>& all, std::string_view name) {
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Named& one) { return one.name == name; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

std::uint32_t TileMap::Layer::gidAt(int column, int row) const {
    // Each side is tested by itself, since a column beyond the right edge would otherwise land in
    // the next row. In a layer 10 wide, column 3 of row 2 is index 23.
    const bool inside = column >= 0 && column < columns && row >= 0 && row < rows;
    return inside ? gids[row * columns + column] : 0;
}

std::optional<TileMap> TileMap::load(const std::string& name) {
    const auto file = files().assetPath(name);
    const auto xml = readFile(file);
    // Stands as the reason only when the file cannot be read, as `parse` is not called then; a
    // refusal by `parse` replaces it.
    std::string fault = "cannot be read";
    auto map = xml ? parse(*xml, file.parent_path(), &fault) : std::nullopt;
    if (!map) {
        log::problem(file, "is refused as a tile map: " + fault);
        return map;
    }
    // A tileset without a picture does not refuse the map; it is only reported.
    for (const Tileset& tileset : map->tilesets) {
        if (tileset.picture.empty()) {
            log::problem(file, "its tileset from id " + std::to_string(tileset.firstGid) +
                                   " is made of separate images, which are not drawn");
        }
    }
    return map;
}

std::optional<TileMap> TileMap::parse(std::string_view xml, const std::filesystem::path& folder,
                                      std::string* fault) {
    std::string ignored;
    // Lets the code below write a reason without asking each time whether the caller wants it.
    std::string& why = fault ? *fault : ignored;
    pugi::xml_document document;
    if (const auto read = document.load_buffer(xml.data(), xml.size()); !read) {
        why = refusalOf(xml, read);
        return std::nullopt;
    }
    const auto root = document.child("map");
    if (!root) {
        why = "it holds no map";
        return std::nullopt;
    }
    if (root.attribute("infinite").as_bool()) {
        why = "infinite maps are not read";
        return std::nullopt;
    }
    // Only a grid of squares is drawn and scanned as such.
    if (const std::string_view orientation = root.attribute("orientation").as_string("orthogonal");
        orientation != "orthogonal") {
        // An absent attribute has already defaulted to orthogonal, so an empty value means that it
        // is there but blank.
        why = "its orientation is " + (orientation.empty() ? "not named" : shown(orientation)) +
              ", and only orthogonal maps are read";
        return std::nullopt;
    }
    TileMap map{root.attribute("tilewidth").as_int(), root.attribute("tileheight").as_int()};
    if (!isSensible(map.tileWidth) || !isSensible(map.tileHeight)) {
        why = "its tiles of " + sizeOf(map.tileWidth, map.tileHeight) + " pixels are not read";
        return std::nullopt;
    }

    for (const auto node : root.children("tileset")) {
        auto tileset = readTileset(node, folder, why);
        if (!tileset) return std::nullopt;
        map.tilesets.push_back(std::move(*tileset));
    }
    // The walk cannot be stopped from inside, so once a layer is refused the remaining nodes are
    // passed over. Otherwise a later bad layer would overwrite the first reason.
    bool whole = true;
    forEachInGroups(root, [&](pugi::xml_node node, bool shown) {
        if (!whole) return;
        const std::string_view kind = node.name();
        if (kind == "layer") {
            auto layer = readLayer(node, shown, why);
            whole = layer.has_value();
            if (layer) map.layers.push_back(std::move(*layer));
        } else if (kind == "objectgroup") {
            // Object groups are kept whether shown or not, and the flag is not recorded for them.
            // Nodes of other kinds are skipped.
            map.objectGroups.push_back(readObjectGroup(node));
        }
    });
    if (!whole) return std::nullopt;
    return map;
}

const TileMap::Layer* TileMap::layer(std::string_view name) const {
    return findNamed(layers, name);
}

const TileMap::ObjectGroup* TileMap::objectGroup(std::string_view name) const {
    return findNamed(objectGroups, name);
}

}  // namespace engine
