#pragma once

#include <string>
#include <vector>

#include "bake/art/studio.h"
#include "bake/memory/catalogue.h"

namespace bake::memory {

inline constexpr Size kSceneSize{440, 400};

/// A stretch of a backdrop along which things stand: a shelf, a roof, the sky.
struct Place {
    std::string name;
    double left = 0;
    double right = 0;
    double y = 0;
    /// Every second thing stands this much higher.
    double stagger = 0;
    /// Of its things, as long as they have room.
    double size = 0;
    /// Its things fly, swim or hang, and so cast no shadow.
    bool floating = false;
};

struct Backdrop {
    std::string svg;
    std::vector<Place> places;
    /// The names of what is painted in it.
    std::vector<std::string> painted;

    /// Null when there is none of that name.
    const Place* place(const std::string& name) const;
};

/// One thing in a scene.
struct Item {
    std::string name;
    /// Empty for a pictograph.
    std::string colour;
    std::string place;
    bool mirrored = false;
    /// The square that it fills.
    double x = 0;
    double y = 0;
    double side = 0;
};

struct Scene {
    Backdrop backdrop;
    /// Those of one place follow one another, from left to right.
    std::vector<Item> items;
};

/// Draws the template `name` and reads its <place> and <desc> elements.
Backdrop readBackdrop(Studio& studio, const fs::path& folder, const std::string& name);

/// Puts things such as "屋顶上 公鸡 / 草地上 小鸡*3 气球:红色" into their places. Throws when one would
/// be too small, reach out of the picture or cover another.
Scene compose(Backdrop backdrop, const std::string& things, const Catalogue& catalogue);

std::string paint(const Scene& scene, const Catalogue& catalogue, Studio& studio, const fs::path& folder);

}  // namespace bake::memory
