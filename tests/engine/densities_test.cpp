#include "engine/render/renderer.h"
#include "stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A folder with the exit button at two densities and the icon at the design's only.
struct Densities : StageTest {
    support::TempFolder assets;
    Mailbox mailbox;

    Densities() {
        const fs::path baked = support::bakedAssets();
        fs::create_directories(assets / "2x");
        for (const char* name : {"btn_exit.png", "menubg.png"}) {
            fs::copy_file(baked / name, assets / name);
            fs::copy_file(baked / "2x" / name, assets / "2x" / name);
        }
        fs::copy_file(baked / "icon.png", assets / "icon.png");
    }
};

TEST_F(Densities, AChangeShowsTheOldPicturesUntilAllTheNewOnesCanTakeOverTogether) {
    TextureCache cache(assets.path(), mailbox);
    const TexturePtr button = cache.load("btn_exit.png");
    TexturePtr background;
    cache.preload("menubg.png", [&](const TexturePtr& texture) { background = texture; });
    cache.waitForPreloads();
    mailbox.deliver();
    ASSERT_TRUE(background && background->isPacked());
    const Size size = button->size();

    cache.setDensity(2);
    cache.waitForPreloads();
    EXPECT_EQ(button->density(), 1) << "nothing changes before the next frame";
    EXPECT_EQ(button->bitmap().width, int(size.width));
    EXPECT_EQ(cache.changeovers(), 0u);
    mailbox.deliver();
    EXPECT_EQ(cache.changeovers(), 1u);
    for (const TexturePtr& texture : {button, background}) {
        EXPECT_EQ(texture->density(), 2) << texture->name();
        EXPECT_EQ(texture->bitmap().width, 2 * int(texture->size().width)) << texture->name();
    }
    EXPECT_EQ(button->size(), size) << "sizes stay in design pixels";
    EXPECT_EQ(cache.load("btn_exit.png"), button);
    EXPECT_EQ(cache.load("icon.png")->density(), 1) << "a picture made at one density only";
    EXPECT_EQ(cache.load("icon.png")->size(), (Size{128, 128}));

    // Back and forth before the first changeover is in: only the last one counts.
    cache.setDensity(1);
    cache.setDensity(2);
    cache.setDensity(1);
    cache.waitForPreloads();
    mailbox.deliver();
    EXPECT_EQ(button->density(), 1);
    EXPECT_EQ(button->bitmap().width, int(size.width));
}

TEST_F(Densities, ADenserPictureIsPaintedPixelForPixelInADenserWindow) {
    TextureCache cache(assets.path(), mailbox);
    cache.setDensity(2);
    const TexturePtr button = cache.load("btn_exit.png");
    const Size size = button->size();
    const Bitmap& source = button->bitmap();
    Renderer renderer(size, source.width, source.height);
    const DrawItem item{.content = SpriteFrame{button, Rect::of(size)},
                        .transform = {{1, 0}, {0, -1}, {0, size.height}}};
    renderer.render({{item}});
    // The canvas is black beneath, and the pixels carry their alpha multiplied in.
    int differing = 0;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) differing += renderer.bitmap().at(x, y) != source.at(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
