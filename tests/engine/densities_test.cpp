/*
 * Checks how a texture cache changes between pictures at the design's density and pictures twice
 * as dense: when the change shows, which files it reads, and what is shown when a file is damaged.
 * The tests work on copies of baked pictures in a temporary folder, with the denser ones under
 * "2x". Results of background reading show only after two steps in this order: waiting for the
 * preloads, then delivering the mailbox. A watch on the denser folder tells which pictures were
 * opened there.
 */
#include <set>

#include <sys/inotify.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/render/renderer.h"
#include "stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::StartsWith;

/// Copies pictures at both densities, or at the design's only.
void copyPictures(const fs::path& to, const std::vector<std::string>& names, bool denser = true) {
    const fs::path baked = support::bakedAssets();
    fs::create_directories(to / "2x");
    for (const std::string& name : names) {
        // copy_file fails when the target exists, so a name can be copied into a folder only once.
        fs::copy_file(baked / name, to / name);
        if (denser) fs::copy_file(baked / "2x" / name, to / "2x" / name);
    }
}

/// A folder with buttons and backgrounds at two densities and the icon at the design's only.
struct Densities : StageTest {
    support::TempFolder assets;
    Mailbox mailbox;

    Densities() {
        copyPictures(assets.path(), {"btn_exit.png", "btn_start.png", "menubg.png"});
        copyPictures(assets.path(), {"icon.png"}, false);
    }

    // Waits first, so that what the loader has posted is there to deliver. Work that starts during
    // the delivery needs another call.
    void settle(TextureCache& cache) {
        cache.waitForPreloads();
        mailbox.deliver();
    }
};

/// The files opened in a folder since this was last asked.
class Opened {
public:
    // Non-blocking, so that reading an empty queue fails at once and ends the loop in files()
    // instead of waiting for the next event. The watch covers the folder's own entries and not
    // those of folders inside it.
    explicit Opened(const fs::path& folder)
        : inotify_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(::inotify_add_watch(inotify_, folder.c_str(), IN_OPEN)) {}
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    // Closing the descriptor ends its watch as well.
    ~Opened() { ::close(inotify_); }

    // Reading takes the events off the queue, so a second call reports only later ones. A file
    // opened twice is listed twice, and the names come out sorted, which is why the expected lists
    // are in alphabetical order.
    std::multiset<std::string> files() {
        EXPECT_GE(watch_, 0) << "cannot watch the folder";
        std::multiset<std::string> names;
        // Aligned for the event structure, since the bytes are read through a pointer to it.
        alignas(inotify_event) std::array<char, 4096> buffer{};
        for (ssize_t got; (got = ::read(inotify_, buffer.data(), buffer.size())) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(&buffer[std::size_t(at)]);
                // An event about the folder itself carries no name.
                if (event->len > 0) names.emplace(event->name);
                // Events vary in length, as the name is padded with zeros that len counts. The 12
                // letters of btn_exit.png take 16 bytes, so the next event starts 16 + 16 = 32
                // bytes on.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int inotify_;
    int watch_;
};

TEST_F(Densities, AChangeShowsTheOldPicturesUntilAllTheNewOnesCanTakeOverTogether) {
    TextureCache cache(assets.path(), mailbox);
    const TexturePtr button = cache.load("btn_exit.png");
    TexturePtr background;
    cache.preload("menubg.png", [&](const TexturePtr& texture) { background = texture; });
    cache.waitForPreloads();
    mailbox.deliver();
    // Makes sure that the change below meets both kinds of texture, one loaded at once and one
    // still packed.
    ASSERT_TRUE(background && background->isPacked());
    const Size size = button->size();

    cache.setDensity(2);
    // The denser pictures have been read by now, but they take over only with the delivery, which
    // stands for the next frame.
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
    // The same object as before: a changeover replaces what is inside a texture, so those who hold
    // it need not fetch it again.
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

TEST_F(Densities, AChangeReadsAgainOnlyWhatIsShownOrKeptAndNotAtTheNewDensityYet) {
    TextureCache cache(assets.path(), mailbox, 0);
    TexturePtr button = cache.load("btn_exit.png");
    // The pointer is dropped at once, so nothing shows this picture when the density changes.
    cache.load("btn_start.png");
    // The callback keeps nothing either, but a preloaded picture is kept by the cache and so has
    // to be read again.
    cache.preload("menubg.png", [](const TexturePtr&) {});
    settle(cache);
    Opened opened(assets / "2x");

    cache.setDensity(2);
    settle(cache);
    EXPECT_THAT(opened.files(), ElementsAre("btn_exit.png", "menubg.png"));
    EXPECT_EQ(button->density(), 2);
    EXPECT_EQ(cache.find("menubg.png")->density(), 2);
    EXPECT_EQ(cache.find("btn_start.png"), nullptr) << "nothing shows it: it is read when it is next loaded";
    EXPECT_EQ(cache.load("btn_start.png")->density(), 2);
    // Discards what the load above has opened, so that the next check sees only what the changes
    // of density open.
    opened.files();

    // There and back before the changeover is in: the pictures are where they were, and stay.
    const auto changeovers = cache.changeovers();
    cache.setDensity(1);
    cache.setDensity(2);
    settle(cache);
    EXPECT_THAT(opened.files(), IsEmpty());
    EXPECT_EQ(cache.changeovers(), changeovers);
    EXPECT_EQ(button->density(), 2);

    // Nor does a changeover keep a picture that has gone out of use meanwhile.
    cache.setDensity(1);
    // The change to 1 is still under way here. If it held the texture itself, trim could not let
    // go of it and find would still return it.
    button.reset();
    cache.trim();
    EXPECT_EQ(cache.find("btn_exit.png"), nullptr);
    settle(cache);
    EXPECT_EQ(cache.find("menubg.png")->density(), 1);
}

TEST_F(Densities, ASupersededChangeoverReadsNoMore) {
    // The pictures decoded ahead keep the loader busy past both changes.
    std::vector<std::string> queued;
    for (int i = 1; i <= 19; ++i) queued.push_back("gatebg_" + std::to_string(i) + ".png");
    // No denser versions are copied, so reading these cannot open anything in the watched folder.
    // Only btn_exit.png could show up there.
    copyPictures(assets.path(), queued, false);
    TextureCache cache(assets.path(), mailbox);
    const TexturePtr button = cache.load("btn_exit.png");
    Opened opened(assets / "2x");
    for (const std::string& name : queued) cache.prefetch(name);

    cache.setDensity(2);
    cache.setDensity(1);
    settle(cache);
    // By the time the loader gets to the change to 2, the change back to 1 has replaced it, so the
    // denser button must not even be opened.
    EXPECT_THAT(opened.files(), IsEmpty());
    EXPECT_EQ(button->density(), 1);
}

TEST_F(Densities, APreloadUnderWayWhenTheDensityChangesTakesOnTheNewOne) {
    TextureCache cache(assets.path(), mailbox);
    TexturePtr background;
    cache.preload("menubg.png", [&](const TexturePtr& texture) { background = texture; });
    // Before the preload is in the cache: only the preload itself can tell that it is out of date.
    cache.setDensity(2);
    settle(cache);
    ASSERT_TRUE(background);
    // The first delivery may hand over the picture as it was asked for, at density 1. This one
    // brings in the change that follows.
    settle(cache);
    EXPECT_EQ(background->density(), 2);
    EXPECT_EQ(background->bitmap().width, 2 * int(background->size().width));
}

TEST_F(Densities, ADenserPictureThatIsDamagedOrOfTheWrongSizeGivesWayToTheDesignsOwn) {
    // Each entry makes the new contents of the denser file from the denser file and the design's.
    const std::pair<const char*, std::function<std::string(const std::string&, const std::string&)>>
        damages[]{
            {"the design's own", [](const std::string&, const std::string& design) { return design; }},
            {"cut short", [](const std::string& dense, const std::string&) { return dense.substr(0, 900); }},
            {"garbage",
             [](const std::string& dense, const std::string&) { return std::string(dense.size(), 'x'); }},
        };
    // Loaded whole; preloaded to stay packed until it is painted; and preloaded at the design's density,
    // then changed over while still packed.
    enum class Way { Loaded, Preloaded, ChangedOver };
    for (const auto& [damage, make] : damages) {
        for (const Way way : {Way::Loaded, Way::Preloaded, Way::ChangedOver}) {
            SCOPED_TRACE(std::string(damage) + ", way " + std::to_string(int(way)));
            const support::TempFolder folder;
            const std::string name = way == Way::Loaded ? "btn_exit.png" : "menubg.png";
            copyPictures(folder.path(), {name});
            const fs::path dense = folder / "2x" / name;
            const std::string contents = make(*readFile(dense), *readFile(folder / name));
            fs::remove(dense);
            writeFile(dense, contents);

            // Stays at the design's density and so gives the picture to compare with.
            TextureCache design(folder.path(), mailbox);
            const TexturePtr expected = design.load(name);
            TextureCache cache(folder.path(), mailbox);
            if (way != Way::ChangedOver) cache.setDensity(2);
            // A second cache over the same folder, which meets the same damaged file later on.
            TextureCache again(folder.path(), mailbox);
            again.setDensity(2);
            TexturePtr texture;
            if (way == Way::Loaded) {
                texture = cache.load(name);
            } else {
                cache.preload(name, [&](const TexturePtr& loaded) { texture = loaded; });
                settle(cache);
            }
            ASSERT_TRUE(texture);
            if (way == Way::ChangedOver) {
                ASSERT_TRUE(texture->isPacked());
                cache.setDensity(2);
                settle(cache);
            }
            EXPECT_EQ(texture->size(), expected->size());
            // Asks for the pixels before the density, because damage to a packed picture's data
            // can show only when it is unpacked.
            EXPECT_FALSE(texture->bitmap().pixels.empty());
            EXPECT_TRUE(texture->bitmap().pixels == expected->bitmap().pixels)
                << "as at the design's density";
            EXPECT_EQ(texture->density(), 1);
            // Once, however often it is read.
            again.load(name)->bitmap();
            // One entry for two caches that both read the file. The count is exact in each round,
            // so problems() must report only what is new since the round before.
            EXPECT_THAT(problems(), ElementsAre(HasSubstr(dense.string())));
        }
    }
}

/// A PNG file with some bytes of its header replaced and the header's checksum made right again, so
/// that only the values are wrong.
std::string withHeaderBytes(std::string png, std::size_t at, std::string_view bytes) {
    png.replace(at, bytes.size(), bytes);
    // The header's name stands at byte 12 and its 13 bytes of values at 16 to 28, and the checksum
    // covers both, 17 bytes. So `at` and the bytes put there must stay within 16 to 28.
    const auto checksum = std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(&png[12]), 17));
    // The checksum follows at 29 to 32 with its highest byte first: 0x12345678 is written as 12,
    // 34, 56, 78.
    for (int i = 0; i < 4; ++i) png[29 + std::size_t(i)] = char(checksum >> (24 - 8 * i));
    return png;
}

TEST_F(Densities, ADesignsPictureWhoseHeaderCannotBeTrustedIsNamedAndItsDenserPictureShown) {
    const std::pair<const char*, std::function<std::string(const std::string&)>> damages[]{
        // Its sizes read as 32 x 32.
        {"garbage after the first 16 bytes",
         [](const std::string& png) {
             // These 16 bytes are the signature and the header's length and name, so the filling
             // starts with the width. Its length of 4 is given because a text that begins with a
             // zero byte would otherwise count as empty.
             std::string damaged = png.substr(0, 16);
             while (damaged.size() < png.size()) damaged += std::string("\0\0\0\x20", 4);
             return damaged;
         }},
        {"a wrong checksum",
         [](std::string png) { return png.replace(16, 4, std::string("\0\0\0\x20", 4)); }},
        {"no signature", [](std::string png) { return png.replace(1, 3, "JPG"); }},
        {"cut short", [](const std::string& png) { return png.substr(0, 30); }},
        {"a width of 0",
         [](const std::string& png) { return withHeaderBytes(png, 16, std::string(4, '\0')); }},
        {"a bit depth of 7", [](const std::string& png) { return withHeaderBytes(png, 24, "\x07"); }},
        {"a palette of 16 bits", [](const std::string& png) { return withHeaderBytes(png, 24, "\x10\x03"); }},
    };
    for (const auto& [damage, make] : damages) {
        for (const bool preloaded : {false, true}) {
            SCOPED_TRACE(std::string(damage) + (preloaded ? ", preloaded" : ""));
            const support::TempFolder folder;
            const std::string name = preloaded ? "menubg.png" : "btn_exit.png";
            copyPictures(folder.path(), {name});
            const fs::path design = folder / name;
            const std::string contents = make(*readFile(design));
            fs::remove(design);
            writeFile(design, contents);
            // Decoded without a cache, to give the pixels and the size to expect.
            const auto denser = decodeImage(*readFile(folder / "2x" / name));
            ASSERT_TRUE(denser);

            // The second round has a new cache but the same file, whose problem must not be
            // reported again.
            for (int again = 0; again < 2; ++again) {
                TextureCache cache(folder.path(), mailbox);
                cache.setDensity(2);
                TexturePtr texture;
                if (preloaded) {
                    cache.preload(name, [&](const TexturePtr& loaded) { texture = loaded; });
                    settle(cache);
                } else {
                    texture = cache.load(name);
                }
                ASSERT_TRUE(texture);
                EXPECT_EQ(texture->density(), 2);
                // The design's own header gives no size to go by, so the size has to be half that
                // of the denser picture.
                EXPECT_EQ(texture->size(), (Size{denser->size().width / 2, denser->size().height / 2}));
                EXPECT_TRUE(texture->bitmap().pixels == denser->pixels);
            }
            // Once, and of the file that is at fault.
            EXPECT_THAT(problems(), ElementsAre(AllOf(StartsWith(design.string() + ": "),
                                                      Not(HasSubstr((folder / "2x").string())))));
        }
    }
}

TEST_F(Densities, ADenserPictureIsPaintedPixelForPixelInADenserWindow) {
    TextureCache cache(assets.path(), mailbox);
    cache.setDensity(2);
    const TexturePtr button = cache.load("btn_exit.png");
    const Size size = button->size();
    const Bitmap& source = button->bitmap();
    // The scene has the design's size and the canvas the denser picture's, so each design pixel
    // covers two by two canvas pixels.
    Renderer renderer(size, source.width, source.height);
    // A picture's rows count downwards and the scene's height upwards, so the transform takes y to
    // height - y and puts row 0 at the top.
    const DrawItem item{.content = SpriteFrame{button, Rect::of(size)},
                        .transform = {{1, 0}, {0, -1}, {0, size.height}}};
    renderer.render({{item}});
    // The canvas is black beneath, and the pixels carry their alpha multiplied in.
    int differing = 0;
    for (int y = 0; y < source.height; ++y) {
        // Counts the pixels that differ, so that a failure gives one number and not a message for
        // each pixel. A single blended pixel would show.
        for (int x = 0; x < source.width; ++x) differing += renderer.bitmap().at(x, y) != source.at(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace engine
