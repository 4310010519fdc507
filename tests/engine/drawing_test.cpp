/*
 * Checks what reaches the screen: drawing order, bounding boxes, turned and cropped pictures,
 * text, and repainting only what has changed. The tests build small scenes of plain or
 * two-coloured pictures and compare single pixels, or whole canvases where two ways of drawing
 * must agree. Heights in the scene count upwards, while the rows of a bitmap count from the top.
 */
#include <random>

#include "engine/scene/label.h"
#include "engine/scene/progress_timer.h"
#include "stage.h"

namespace engine {
namespace {

using Drawing = StageTest;

/// Red above, blue below.
SpriteFrame twoTone(int width, int height) {
    Bitmap bitmap = plainFrame(width, height).texture->bitmap();
    // Rows are stored from the top, so the second half of the pixels is the lower half of the
    // picture. At 40 x 20 blue starts at pixel 400, which is row 10.
    std::fill(bitmap.pixels.begin() + width * height / 2, bitmap.pixels.end(), 0xFF0000FF);
    const Rect whole = Rect::of(bitmap.size());
    return {std::make_shared<Texture>("two-tone", std::move(bitmap)), whole};
}

TEST_F(Drawing, EqualDrawOrdersKeepTheOrderOfAdding) {
    auto& first = add<Sprite>({50, 50}, plainFrame(20, 20));
    add<Sprite>({50, 50}, plainFrame(20, 20, 0xFF0000FF));
    EXPECT_EQ(colorAt(50, 50), blue);
    first.setZOrder(1);
    EXPECT_EQ(colorAt(50, 50), red);
    first.setZOrder(-1);
    EXPECT_EQ(colorAt(50, 50), blue);
}

TEST_F(Drawing, BoundingBoxesFollowAnchorScaleRotationAndMirroring) {
    auto& sprite = add<Sprite>({100, 100}, twoTone(40, 20));
    // Must not show in the boxes below, which are in the parent's coordinates.
    stage->setPosition({5, 5});
    sprite.setVisible(false);
    sprite.setAnchor({0, 0});
    sprite.setScale({2, 3});
    EXPECT_EQ(sprite.boundingBox(), (Rect{100, 100, 80, 60}));
    sprite.setRotation(90);
    // The 80 x 60 box swings clockwise about its anchor at 100, 100: its width now runs down from
    // 100 to 20 and its height to the right, from 100 to 160.
    EXPECT_EQ(sprite.boundingBox(), (Rect{100, 20, 60, 80}));
    sprite.setRotation(0);
    // Half a turn mirrors the picture about its anchor, so it reaches left from 100 to 20.
    sprite.setTurn(180);
    EXPECT_EQ(sprite.boundingBox(), (Rect{20, 100, 80, 60}));
}

TEST_F(Drawing, RotationIsClockwiseAndSheetRectanglesCountFromTheTop) {
    add<Sprite>({100, 100}, twoTone(40, 40)).setRotation(90);
    EXPECT_EQ(colorAt(110, 100), red);
    EXPECT_EQ(colorAt(90, 100), blue);
    // The red half, 40 x 20, becomes 120 x 60 and reaches down to 270. A point at 271 lies right
    // at the edge where the sheet's blue half begins, so careless filtering would show there.
    add<Sprite>({300, 300}, SpriteFrame{twoTone(40, 40).texture, {0, 0, 40, 20}}).setScale({3, 3});
    EXPECT_EQ(colorAt(300, 271), red) << "nothing of the sheet's other half bleeds in";
}

TEST_F(Drawing, ABarCropsItsPictureAndNeedsNoVisibleSprite) {
    auto& source = add<Sprite>({}, plainFrame(100, 10));
    source.setVisible(false);
    // The picture spans 0 to 100, so 30 percent from the left ends at 30. The other bar is at 30
    // percent after 3 of its 10 s and starts at 70.
    add<ProgressTimer>({50, 10}, source.frame(), ProgressTimer::From::Left).setPercentage(30);
    add<ProgressTimer>({50, 50}, source.frame(), ProgressTimer::From::Right).run(act::progressTo(10s, 100));
    wait(3s);
    EXPECT_EQ(colorAt(29, 10), red);
    EXPECT_EQ(colorAt(30, 10), black);
    EXPECT_EQ(colorAt(69, 50), black);
    EXPECT_EQ(colorAt(70, 50), red);
}

TEST_F(Drawing, PaintingOnlyTheChangesGivesTheSamePictureAndAStillScreenNone) {
    // A fixed seed, so that a failing round can be run again.
    std::mt19937 chance(1);
    const auto below = [&](int limit) { return float(chance() % limit); };
    // Plain pointers will do, as no node is removed during the test.
    std::vector<Node*> nodes{&add<Label>({200, 300}, "益智 Aa", Font{})};
    for (int round = 0; round < 300; ++round) {
        Node& node = *nodes[chance() % nodes.size()];
        switch (chance() % 7) {
            case 0:
                // About half of the new sprites are see-through, so a repaint must also bring back
                // what lies beneath them.
                nodes.push_back(&add<Sprite>({below(480), below(800)}, chance() % 2
                                                                           ? twoTone(200, 150)
                                                                           : plainFrame(90, 60, 0x80004000)));
                break;
            case 1:
                node.setPosition({below(4800) / 10, below(8000) / 10});
                break;
            case 2:
                node.setScale({below(200) / 100, below(200) / 100});
                break;
            case 3:
                node.setRotation(below(8) * 45);
                break;
            case 4:
                node.setZOrder(int(below(3)));
                break;
            default:
                node.setVisible(!node.isVisible());
        }
        render();
        // The rounds in between paint only their changes, so that mistakes can pile up before the
        // whole canvas is compared.
        if (round % 10 != 0) continue;
        render();  // what has just changed shape comes to rest
        EXPECT_THAT(render(), IsEmpty());
        Renderer fresh({480, 800}, 480, 800);
        // A new renderer has no earlier picture to build on and paints the whole scene, which
        // gives the canvas to compare with.
        fresh.render(director().describe());
        int differing = 0;
        for (std::size_t i = 0; i < pixels().pixels.size(); ++i) {
            // Turned pictures are filtered from the area's corner, which can round one step apart.
            for (const int shift : {0, 8, 16}) {
                // Compares blue, green and red but not alpha, and lets each differ by up to 8.
                differing += std::abs(int(pixels().pixels[i] >> shift & 255) -
                                      int(fresh.bitmap().pixels[i] >> shift & 255)) > 8;
            }
        }
        ASSERT_EQ(differing, 0) << "in round " << round;
    }
}

TEST_F(Drawing, TextIsChineseWrapsAnywhereAndSurvivesBrokenBytes) {
    const auto pictureOf = [](const std::string& text, const std::string& font) {
        Bitmap bitmap = Bitmap::blank(60, 60);
        TextBlock(text, {font, 40}).draw(bitmap, {}, {1, 1}, white);
        return bitmap.pixels;
    };
    // Without Chinese in the font, a character would be an outlined box, and less than half as dark as this
    // one.
    for (const char* font : {"Arial", "Marker Felt", "fonts/huawenyuanti.ttf"}) {
        const auto ink = [&](const char* text) {
            // The number of the 60 x 60 pixels that are not empty.
            return 3600 - std::ranges::count(pictureOf(text, font), 0u);
        };
        // Boxes in place of both characters would have about the same ink, so the ratio tells real
        // characters from boxes.
        EXPECT_GT(ink("鹰"), 3 * ink("一")) << font;
    }
    EXPECT_NE(pictureOf("难", "Arial"), pictureOf("难", "fonts/huawenyuanti.ttf"));
    // Three characters of 20 fit into 65 and a fourth does not, so seven make three lines: 60 wide
    // and 3 x 25 = 75 high.
    EXPECT_EQ(TextBlock("一二三四五六七", {.size = 20}, 65).size(), (Size{60, 75}));
    // The two bytes begin a character of three. Each becomes a replacement mark of its own, and
    // the sign after them is kept.
    EXPECT_EQ(TextBlock("好\xE5\xA5!", {}).text(), "好\uFFFD\uFFFD!");
}

TEST_F(Drawing, ALabelShowsOnlyTheLinesThatFitItsBoxWhole) {
    // Room for two lines of 50 and most of a third.
    auto& label = add<Label>({240, 400}, "一二三四", Font{.size = 40}, Size{90, 140});
    render();
    const auto twoLines = pixels().pixels;
    // Two characters fit on a line, so this makes four lines. The third would need 150 of the 140
    // and is left out whole, along with the fourth.
    label.setText("一二三四五六七");
    render();
    EXPECT_TRUE(twoLines == pixels().pixels);
}

TEST_F(Drawing, EnlargedTextIsAsSharpAsLargeText) {
    auto& small = add<Label>({240, 400}, "田", Font{.size = 20});
    // 20 x 8 = 160, the size of the second label. The canvases can match exactly only if the text
    // is drawn at its final size and not enlarged from a small picture.
    small.setScale({8, 8});
    render();
    const auto enlarged = pixels().pixels;
    small.removeFromParent();
    add<Label>({240, 400}, "田", Font{.size = 160});
    render();
    EXPECT_TRUE(enlarged == pixels().pixels);
}

}  // namespace
}  // namespace engine
