/*
 * Writes small palettes, templates and picture tables into a temporary workshop and checks the
 * text, pixels or problem messages that come out. The shared fixture supplies a one-colour palette
 * and a fill template, and each test adds its own drawings to the game's art folder. Template
 * syntax is checked by drawing straight from a Studio, without baking. The picture tests bake
 * first and then decode the finished images, so their pixel checks mean something only once the
 * bake has reported no problems.
 */
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "bake/art/render.h"
#include "bake/art/studio.h"
#include "bake/core/owned.h"
#include "workshop.h"

namespace bake {
namespace {

class Art : public Workshop {
protected:
    // The palette row holds a name, its face colour and its lip colour, so c=red turns {{c.face}}
    // into #FF0000 and {{red.lip}} gives #800000. The fill template falls back to opacity 1 when a
    // row passes no a.
    Art() {
        write("art/palette.tsv", "red\t#FF0000\t#800000\n");
        write("art/common/fill.svg",
              R"(<?default a=1?><rect width="{{w}}" height="{{h}}" fill="{{c.face}}" opacity="{{a}}"/>)");
    }

    /// The channels of a baked picture's middle pixel.
    std::vector<int> middleOf(const std::string& name) const {
        const Owned<GdkPixbuf, g_object_unref> image(gdk_pixbuf_new_from_file(output(name).c_str(), nullptr));
        // An unreadable file gives an empty list, which fails the caller's ElementsAre instead of
        // dereferencing null.
        if (!image) return {};
        const int channels = gdk_pixbuf_get_n_channels(image.get());
        // A row may end in padding, so rows are stepped by the rowstride and not by width times
        // channels. Integer division picks row 3, column 4 of a 9x7 picture.
        const guchar* pixel = gdk_pixbuf_read_pixels(image.get()) +
                              gdk_pixbuf_get_height(image.get()) / 2 * gdk_pixbuf_get_rowstride(image.get()) +
                              gdk_pixbuf_get_width(image.get()) / 2 * channels;
        return {pixel, pixel + channels};
    }
};

TEST_F(Art, TemplatesExpand) {
    write("art/common/inner.svg", "<?default c=none?>common {{c}} {{w}}");
    write("art/common/shadowed.svg", "common");
    write("art/game/shadowed.svg", "own");
    // The cases draw at 100x50 with n=2 and c=red. A default yields to a passed value, so n stays
    // 2 and k becomes 4, while set overrides n from there on. Lists count from 1 and wrap: with
    // two items, index 3 is the first again. An include uses its own default c, not the caller's,
    // and cx=50 with box=20 puts x at 50 - 20/2 = 40.
    const std::pair<const char*, const char*> cases[] = {
        {"{{w/2 - 4}} {{mod(-1, 3)}} {{cos(90)}} {{n > 1 ? 0.5 : 7}}", "46 2 0 0.5"},
        {"<?default n=9 k={{n*2}}?>{{n}} {{k}}<?set n=3?> {{n}}", "2 4 3"},
        {"{{red.lip}} {{c.face}} {{#000000.light}}", "#800000 #FF0000 #666666"},
        {"<?set list=甲,乙?>{{list[n]}}{{list[n+1]}}", "乙甲"},
        {R"(<?set text="a <b>"?>{{text}}<!-- {{nothing}} -->)", "a &#60;b&#62;"},
        {"<?repeat i=1..3?><?if i == n?>x<?else?>{{i}}<?end?><?end?>", "1x3"},
        {"<?if c=red?>a<?end?><?if unset?>b<?end?>", "a"},
        {"<?include inner cx=50 y=1 box=20?>",
         R"(<svg x="40" y="1" width="20" height="20">common none 20</svg>)"},
        {"<?include shadowed?>", R"(<svg x="0" y="0" width="100" height="50">own</svg>)"},
    };
    for (const auto& [text, expected] : cases) {
        write("art/game/case.svg", text);
        EXPECT_EQ(
            Studio(source("art")).draw(source("art/game"), "case", {100, 50}, {{"n", "2"}, {"c", "red"}}),
            expected);
    }
}

TEST_F(Art, PicturesHaveTheirColoursAndAlphaOnlyWhereNeeded) {
    write("art/game/heart.svg", R"(<image href="emoji:💚" width="{{w}}" height="{{h}}"/>)");
    // The braces make one picture per value and bind n to it, so p1 gets opacity 1 and p2 gets
    // 1/2, about 128 of 255.
    write("art/game/pictures.tsv",
          "p{1..2}.png\t9x7\tfill\tc=red a={{1/n}}\n"
          "photo.jpg\t9x7\tfill\tc=#0000FF\n"
          "heart.png\t40x40\theart\n");
    ASSERT_THAT(bake().problems, testing::IsEmpty());
    EXPECT_THAT(middleOf("p1.png"), testing::ElementsAre(255, 0, 0));
    EXPECT_THAT(middleOf("p2.png"), testing::ElementsAre(255, 0, 0, 128));
    // JPEG is lossy, so the blue is checked by bounds and not by exact values.
    EXPECT_THAT(middleOf("photo.jpg"),
                testing::ElementsAre(testing::Lt(5), testing::Lt(5), testing::Gt(250)));
    EXPECT_THAT(middleOf("heart.png"),
                testing::ElementsAre(testing::Lt(150), testing::Gt(150), testing::_, 255));

    // Of the four pictures, p1 and p2 use red, so a new red must redraw just those two, once for
    // each density.
    write("art/palette.tsv", "red\t#EE0000\t#800000\n");
    EXPECT_EQ(bake().baked, 2 * std::ssize(kDensities));
}

TEST_F(Art, DenserPicturesAreDrawnAgainRatherThanEnlarged) {
    // An edge half way across a pixel of the design is a whole pixel's edge at twice the density.
    write("art/game/half.svg", R"(<rect width="4.5" height="{{h}}" fill="#000000"/>)");
    write("art/game/pictures.tsv", "half.png\t9x3\thalf\n");
    ASSERT_THAT(bake().problems, testing::IsEmpty());
    const auto alphaAt = [this](const std::string& name, int x) {
        const Owned<GdkPixbuf, g_object_unref> image(gdk_pixbuf_new_from_file(output(name).c_str(), nullptr));
        // No alpha is -1, so a picture that cannot be read fails the checks below.
        if (!image) return -1;
        EXPECT_EQ(gdk_pixbuf_get_width(image.get()), name.starts_with("2x/") ? 18 : 9) << name;
        return int(gdk_pixbuf_read_pixels(image.get())[x * gdk_pixbuf_get_n_channels(image.get()) + 3]);
    };
    // The edge at 4.5 covers half of pixel 4. At twice the density it lies at 9, so pixel 8 is
    // full and pixel 9 is empty.
    EXPECT_NEAR(alphaAt("half.png", 4), 128, 2);
    EXPECT_EQ(alphaAt("2x/half.png", 8), 255);
    EXPECT_EQ(alphaAt("2x/half.png", 9), 0);
}

TEST_F(Art, CentredTextStaysCentredWhenStretched) {
    // Only the middle character has ink at its centre.
    write("art/game/word.svg", R"svg(<g transform="translate({{w/2}} {{h/2}}) scale(1 {{n}})" font-size="40">
        <text y="15" text-anchor="middle" letter-spacing="6">口口口■口口口</text></g>)svg");
    write("art/game/pictures.tsv", "word{0.7,1,1.3}.png\t400x100\tword\n");
    ASSERT_THAT(bake().problems, testing::IsEmpty());
    for (const char* name : {"word0.7.png", "word1.png", "word1.3.png"}) {
        EXPECT_THAT(middleOf(name), testing::ElementsAre(0, 0, 0, 255)) << name;
    }
}

TEST_F(Art, FaultsNameTheirLine) {
    struct Case {
        const char* row;
        const char* drawing;
        const char* problem;
    };
    const Case cases[] = {
        {"a.png\t9x9\tcase", "<!--\n-->\n{{missing}}", "case.svg:3: no value for 'missing'"},
        {"a.png\t9x9\tcase", "\n<?if w?>", "case.svg:2: <?if?> lacks its <?end?>"},
        {"a.png\t9x9\tcase", "<?include case?>", "case.svg:1: templates include each other"},
        {"a.png\t9x9\tcase", "<g><rect></g>", "pictures.tsv:2: Start-end tags mismatch"},
        {"a.png\t9x9\tcase", R"(<image href="emoji:字"/>)", "pictures.tsv:2: '字' is not one glyph"},
        {"a.png\t9x9\tcase", R"(<image href="emoji:🐍🐍"/>)", "is not one glyph"},
        {"a.png\t9x9\tfill\tc=pink", "", "no colour 'pink'"},
        {"a.png\t9\tcase", "", "pictures.tsv:2: '9' is not a size"},
        {"a.jpg\t9x9\tcase", "", "pictures.tsv:2: a .jpg cannot be transparent"},
        {"../a.png\t9x9\tcase", "", "pictures.tsv:2: '../a.png' cannot name"},
        {"a{1..2}.png\t9x9\tcase\na2.png\t9x9\tcase", "", "pictures.tsv:3: a2.png is already made by"},
    };
    for (const auto& [row, drawing, problem] : cases) {
        write("art/game/pictures.tsv", std::string("# comment\n") + row);
        write("art/game/case.svg", drawing);
        expectProblem(problem);
    }
}

}  // namespace
}  // namespace bake
