#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A map as the tile-map editor writes it. Row 0 is the top one.
struct TileMap {
    struct Layer {
        std::string name;
        int columns = 0;
        int rows = 0;
        bool visible = true;
        std::vector<std::uint32_t> gids;

        /// The raw tile id, flip flags and all; 0 for an empty cell and outside the layer.
        std::uint32_t gidAt(int column, int row) const;
    };

    struct Tileset {
        std::uint32_t firstGid = 1;
        /// Relative to the folder of the map; empty for a tileset of separate images, which is not drawn.
        std::string picture;
        int tileWidth = 0;
        int tileHeight = 0;
        int margin = 0;
        int spacing = 0;
    };

    /// An object's attributes (such as "type") and its own properties, by name.
    using Object = std::map<std::string, std::string>;

    struct ObjectGroup {
        std::string name;
        std::vector<Object> objects;
    };

    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<Tileset> tilesets;
    /// Those in groups too, nested or not, in the order of the file; a layer in a hidden group is hidden.
    /// Offsets and opacity, of a layer or a group, are not read.
    std::vector<Layer> layers;
    std::vector<ObjectGroup> objectGroups;

    /// Reads an asset. One that is missing or refused is reported with the reason, and so is a tileset
    /// that cannot be drawn.
    static std::optional<TileMap> load(const std::string& name);
    /// External tilesets are looked for in `folder`. A refusal says why in `fault`.
    static std::optional<TileMap> parse(std::string_view xml, const std::filesystem::path& folder,
                                        std::string* fault = nullptr);

    /// The first of that name in the file; null when there is none.
    const Layer* layer(std::string_view name) const;
    const ObjectGroup* objectGroup(std::string_view name) const;
};

}  // namespace engine
