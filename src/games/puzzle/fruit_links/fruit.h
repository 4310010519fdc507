#pragma once

namespace fruit_links {

/// What a special fruit does when it goes.
enum class Feature { Plain = 0, Double = 1, Row = 2, Column = 3, Cross = 4, SameType = 5 };

struct Fruit {
    /// From 1 to 5, or 0 for no fruit. Only fruits of one type chain.
    int type = 0;
    Feature feature = Feature::Plain;

    friend bool operator==(const Fruit&, const Fruit&) = default;
};

}  // namespace fruit_links
