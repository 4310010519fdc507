// Pictures of a higher density have more pixels, and nothing else may change: screens that measure,
// place or touch a picture see the same sizes at every density.

#include "support/all_screens.h"
#include "support/app_test.h"

namespace {

using Densities = AppTest;

std::vector<std::string> describe(const std::vector<support::Driver::Seen>& seen) {
    std::vector<std::string> lines;
    lines.reserve(seen.size());
    for (const auto& [name, bounds] : seen) {
        lines.push_back(name + " " + std::to_string(bounds.x) + "," + std::to_string(bounds.y) + " " +
                        std::to_string(bounds.width) + "x" + std::to_string(bounds.height));
    }
    return lines;
}

TEST_F(Densities, EveryScreenPlacesItsPicturesAlikeAtEachDensity) {
    for (const support::KnownScreen& screen : support::allScreens()) {
        SCOPED_TRACE(screen.name);
        std::vector<std::vector<std::string>> seen;
        for (const int density : {1, 2}) {
            restart();
            layer().textures.setDensity(density);
            ASSERT_EQ(layer().textures.density(), density);
            open(screen.make(3));
            wait(0.5s);
            seen.push_back(describe(pictures()));
            if (screen.name == "menu") {
                const auto sun = layer().textures.load("sunshine.png");
                EXPECT_EQ(sun->density(), density);
                EXPECT_EQ(sun->bitmap().width, int(sun->size().width) * density);
            }
        }
        EXPECT_FALSE(seen[0].empty());
        EXPECT_EQ(seen[0], seen[1]);
    }
}

}  // namespace
