/*
 * Checks how tile maps, string tables, pictures and sounds are read, and that a broken file is
 * reported without stopping the app. Most tests put their own contents in place of an asset, load
 * it through the engine and compare the reported lines with what is expected. The texture tests
 * mostly build a cache and a mailbox of their own, where waitForPreloads comes before deliver, and
 * only then are the results looked at. The last test damages files of several kinds together and
 * uses them all twice.
 */
#include "engine/backend/mixer_audio.h"
#include "engine/scene/label.h"
#include "engine/scene/tile_map_node.h"
#include "stage.h"

namespace engine {
namespace {

using Resources = StageTest;

// The layer is always 2 x 2 tiles, so the data decides whether the count fits. What is in `rest`
// follows the layer, which puts even a tileset behind the tiles that use it.
std::string mapWith(const std::string& data, const std::string& rest = "") {
    return R"(<map tilewidth="10" tileheight="10"><layer name="walls" width="2" height="2">)" + data +
           "</layer>" + rest + "</map>";
}

// 2147483650 is 0x80000000 + 2: tile 2 with the highest bit set, which marks it as mirrored left
// to right. The line breaks and the comma at the end of the first row must not count as values.
const std::string csv = "<data encoding='csv'>\n1,0,\n2147483650,3\n</data>";

TEST(TileMaps, AreReadInEveryEncodingAndRefusedWhenTheDataDoesNotFit) {
    // The same four tiles in every form. A tile element without a gid stands for 0, an empty
    // place.
    const std::string sound[]{
        csv,
        "<data><tile gid='1'/><tile/><tile gid='2147483650'/><tile gid='3'/></data>",
        "<data encoding='base64'>\n AQAAAAAAAAACAACAAwAAAA==\n</data>",
        "<data encoding='base64' compression='zlib'>eJxjZIAAJgaGBmYgDQACvACH</data>",
        "<data encoding='base64' compression='gzip'>H4sIAAAAAAACA2NkgAAmBoYGZiANAMXCpaMQAAAA</data>",
    };
    for (const std::string& data : sound) {
        const auto map = TileMap::parse(mapWith(data), {});
        ASSERT_TRUE(map) << data;
        // The mirror bit stays in the stored id, so whoever looks up a tile has to take it off
        // first.
        EXPECT_THAT(map->layer("walls")->gids, ElementsAre(1, 0, 0x80000002, 3)) << data;
        // Column 2 is outside the layer. Without a check of the column, place 0 * 2 + 2 would give
        // the first tile of the next row.
        EXPECT_EQ(map->layer("walls")->gidAt(2, 0), 0u);
    }
    // Each with what the refusal says.
    const std::pair<std::string, std::string> damaged[]{
        {"<data encoding='csv'>1,2,3</data>", "layer walls: it holds 3 tiles instead of 2 x 2"},
        {"<data encoding='csv'>1,2,x,4</data>",
         "layer walls: the value x at column 0, row 1 is not a tile id"},
        {"<data encoding='csv'>1,-4,2,3</data>", "the value -4 at column 1, row 0 is not"},
        {"<data encoding='csv'>1,0,\n4.5,3</data>", "the value 4.5 at column 0, row 1 is not"},
        {"<data encoding='csv'>0x1,0,2,3</data>", "the value 0x1 at column 0, row 0 is not"},
        {"<data encoding='csv'>1,0,2,4294967296</data>", "the value 4294967296 at column 1, row 1 is not"},
        {"<data encoding='csv'>1;0;2;3</data>", "the value 1;0;2;3 at column 0, row 0 is not"},
        {"<data encoding='csv'>1,0,2,3,+5</data>", "the value +5 at place 5 is not"},
        {"<data encoding='base64'>=</data>", "holds 0 tiles"},
        {"<data encoding='base64' compression='zlib'>eJxjZIAAJgaG</data>",
         "packed tiles are damaged or cut short"},
        {"<data encoding='base64' compression='zlib'>eJxjZIAAJgaGBmYgzTjKH+WP8uF8AJ5wGi0=</data>",
         "packed tiles are damaged"},
        {"<data encoding='base64' compression='zstd'>KLUv/SAQgQAAAQAAAAAAAAACAACAAwAAAA==</data>",
         "zstd compression is not read"},
        {"<data encoding='base32'>AEAAAAAA</data>", "the encoding base32 is not read"},
        {"<data", "Error parsing start element tag at byte"},
        // What the file says is quoted escaped, and cut when it is long.
        {"<data encoding='csv'>1,\x1b[2J,2,3</data>", R"(the value \x1b[2J at column 1, row 0 is not)"},
        {"<data encoding='csv'>" + std::string(100, '7') + "x,0,2,3</data>",
         "the value " + std::string(60, '7') + "… at column 0, row 0 is not"},
        {"<data encoding='base\x9f'>AA</data>", R"(the encoding base\x9f is not read)"},
        {"<data encoding='base64' compression='z&#10;std'>AA</data>", R"(z\x0astd compression is not read)"},
    };
    for (const auto& [data, reason] : damaged) {
        // New for each row, so that the reason of an earlier row cannot satisfy this one.
        std::string fault;
        EXPECT_FALSE(TileMap::parse(mapWith(data), {}, &fault)) << data;
        EXPECT_THAT(fault, HasSubstr(reason)) << data;
    }
}

TEST_F(Resources, ARefusedMapIsNamedOnceWithTheReason) {
    // The cuts at 90, 52 and 30 characters fall inside the start tags of the data, the layer and
    // the map. The PNG start is given its length of 16 because it holds zeros, at which a plain
    // literal would end. The layer of 520 x 210 has fewer tiles than 512 x 512, so it is refused
    // for its one long side and not for its total.
    const std::pair<std::string, std::string> refused[]{
        {R"(<map tilewidth="10" tileheight="10" infinite="1"><layer name="walls" width="2" height="2">
            <data encoding="csv"><chunk x="0" y="0" width="2" height="2">1,0,2,3</chunk></data></layer></map>)",
         "infinite maps are not read"},
        {mapWith(csv).substr(0, 90), "cut short"},
        {mapWith(csv).substr(0, 52), "cut short"},
        {mapWith(csv).substr(0, 30), "cut short"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "it is not a map"},
        {"<html><body>", "it is not a map"},
        {R"(<map orientation="isometric" tilewidth="10" tileheight="10"/>)",
         "its orientation is isometric, and only orthogonal maps are read"},
        {R"(<map orientation="hexagonal" tilewidth="10" tileheight="10"/>)", "its orientation is hexagonal"},
        {R"(<map orientation="staggered" tilewidth="10" tileheight="10"/>)", "its orientation is staggered"},
        {"", "empty"},
        {"<tileset/>", "holds no map"},
        {R"(<map tilewidth="10" tileheight="10"><tileset firstgid="1" source="absent.tsx"/></map>)",
         "tileset absent.tsx cannot be read"},
        {R"(<map tilewidth="0" tileheight="10"/>)", "tiles of 0 x 10 pixels"},
        {R"(<map tilewidth="10" tileheight="10"><layer name="w&#27;alls" width="520" height="210"/></map>)",
         R"(layer w\x1balls: its size of 520 x 210 tiles is larger than the 512 x 512 tiles that are read)"},
        {R"(<map orientation="iso&#7;" tilewidth="10" tileheight="10"/>)", R"(its orientation is iso\x07,)"},
        {"<map tilewidth='10' tileheight='10'><tileset firstgid='1' source='ab\x9f.tsx'/></map>",
         R"(tileset ab\x9f.tsx cannot be read)"},
    };
    for (const auto& [xml, reason] : refused) {
        replaceAsset("map.tmx", xml);
        // The second load fails as well but must not add a line, and neither may the row before:
        // the list below has exactly one.
        for (int again = 0; again < 2; ++again) EXPECT_FALSE(TileMap::load("map.tmx"));
        EXPECT_THAT(problems(), ElementsAre(testing::AllOf(HasSubstr("map.tmx"), HasSubstr(reason)))) << xml;
    }
}

TEST_F(Resources, AMapWithATilesetOfSeparateImagesIsNamedAndItsTilesAreLeftOut) {
    replaceAsset("map.tmx", mapWith(csv, R"(<tileset firstgid="1" tilewidth="10" tileheight="10">
        <tile id="0"><image source="ball.png" width="10" height="10"/></tile></tileset>)"));
    const auto map = TileMap::load("map.tmx");
    ASSERT_TRUE(map);
    // The map keeps the id although no picture can be cut for it. Only the node leaves the tile
    // out.
    EXPECT_EQ(map->layer("walls")->gidAt(0, 0), 1u);
    const TileMapNode node(*map);
    EXPECT_EQ(node.tileAt("walls", 0, 0), nullptr);
    EXPECT_THAT(problems(), ElementsAre(testing::AllOf(HasSubstr("map.tmx"), HasSubstr("separate images"))));
}

TEST_F(Resources, AMapHasExternalTilesetsAndObjectsAndIsDrawnFromItsTopRow) {
    replaceAsset(
        "set.tsx",
        R"(<tileset tilewidth="10" tileheight="10" spacing="2" margin="1"><image source="ball.png"/></tileset>)");
    replaceAsset("map.tmx", mapWith(csv, R"(<tileset firstgid="1" source="set.tsx"/><objectgroup name="money">
        <object type="120"><properties><property name="bonus" value="5"/></properties></object></objectgroup>)"));
    const auto map = TileMap::load("map.tmx");
    ASSERT_TRUE(map);
    // The attributes of an object and its properties end up in one table, all as text.
    EXPECT_EQ(map->objectGroup("money")->objects.at(0), (TileMap::Object{{"type", "120"}, {"bonus", "5"}}));

    const TileMapNode node(*map);
    // Heights count from the bottom: in a map of two rows of 10 pixels, the top row starts at 20 -
    // 10 = 10.
    EXPECT_EQ(node.tileAt("walls", 0, 0)->boundingBox(), (Rect{0, 10, 10, 10}));
    EXPECT_EQ(node.tileAt("walls", 1, 0), nullptr);
    // Id 2 is the second tile of a set that starts at 1, so its left edge is the margin of 1 plus
    // one step of 10 + 2, which is 13. The mirror bit has to be gone before this sum and comes
    // back as the flip below.
    EXPECT_EQ(node.tileAt("walls", 0, 1)->frame().rect, (Rect{13, 1, 10, 10}));
    EXPECT_TRUE(node.tileAt("walls", 0, 1)->isFlippedX());
}

TEST_F(Resources, LayersAndObjectGroupsAreFoundInTheirGroupsAndAHiddenGroupHidesWhatItHolds) {
    // A layer of one row, so `ids` has to hold two values.
    const auto row = [](const char* name, const char* ids) {
        return std::string(R"(<layer name=")") + name + R"(" width="2" height="1"><data encoding="csv">)" +
               ids + "</data></layer>";
    };
    // Two layers are called walls, one two groups deep in the hidden group and one at the top
    // level. The inner group says nothing of being visible, so what it holds can only be hidden by
    // the group around it.
    replaceAsset("map.tmx",
                 R"(<map orientation="orthogonal" tilewidth="10" tileheight="10">
        <tileset firstgid="1" tilewidth="10" tileheight="10"><image source="ball.png"/></tileset>
        <group name="ground" visible="0" offsetx="5" opacity="0.5">)" +
                     row("backs", "1,2") + "<group name='inner'>" + row("walls", "3,0") +
                     R"(<objectgroup name="money"><object type="120"/></objectgroup></group></group>)" +
                     row("walls", "0,4") + "<group name='shown'>" + row("heros", "1,0") + "</group></map>");
    const auto map = TileMap::load("map.tmx");
    ASSERT_TRUE(map);
    std::vector<std::string> layers;
    for (const auto& layer : map->layers) layers.push_back(layer.name + (layer.visible ? "" : " hidden"));
    // Layers come out of their groups in the order of the file, and a lookup by name gives the
    // first: the walls with 3 and 0.
    EXPECT_THAT(layers, ElementsAre("backs hidden", "walls hidden", "walls", "heros"));
    EXPECT_THAT(map->layer("walls")->gids, ElementsAre(3, 0));
    EXPECT_EQ(map->objectGroup("money")->objects.at(0).at("type"), "120");

    const TileMapNode node(*map);
    ASSERT_NE(node.tileAt("backs", 1, 0), nullptr);
    // A hidden layer still gets its tiles, so the game can find them; they are just not shown.
    EXPECT_FALSE(node.tileAt("backs", 1, 0)->isVisible());
    EXPECT_TRUE(node.tileAt("heros", 0, 0)->isVisible());
    // The offset and the opacity of the group are no reason for a report.
    EXPECT_THAT(problems(), IsEmpty());
}

// The two dictionaries that a strings file needs: the format number in the metadata, and the
// entries in the data.
std::string table(const std::string& format, const std::string& data) {
    return "<plist><dict><key>metadata</key><dict><key>format</key><integer>" + format +
           "</integer></dict><key>data</key><dict>" + data + "</dict></dict></plist>";
}

TEST(StringsTable, KeepsTheFirstValueOfAKeyAndTakesOnlyFormatOne) {
    Configuration strings;
    // A refused table must leave nothing behind. Had its "no" been kept, it would be the first
    // value of a and would win below.
    EXPECT_FALSE(strings.merge(table("2", "<key>a</key><string>no</string>")));
    EXPECT_TRUE(
        strings.merge(table("1",
                            "<key>a</key><string>甲 &amp; 乙</string><key>a</key><string>again</string>"
                            "<key>n</key><integer>3</integer>")));
    // A table whose only key is already known still counts as merged.
    EXPECT_TRUE(strings.merge(table("1", "<key>a</key><string>later</string>")));
    EXPECT_EQ(strings.text("a"), "甲 & 乙");
    EXPECT_EQ(strings.number("n"), 3);
    // Asking for a number where there is text gives 0, and a missing key gives empty text, so
    // callers need no check of their own.
    EXPECT_EQ(strings.number("a"), 0);
    EXPECT_EQ(strings.text("missing"), "");
}

TEST_F(Resources, BrokenUtf8InTheStringsTableIsNamedOnceWithItsKey) {
    // The first key is cut off in the middle of a character, the second holds a byte that starts none.
    replaceAsset("strings.plist", table("1",
                                        "<key>cut</key><string>字\xE5\xAD</string>"
                                        "<key>stray</key><string>a\xFF"
                                        "b</string><key>fine</key><string>字</string>"));
    // The lines are there before any label uses the text, so reading the table finds the broken
    // values, and the sound key is not named.
    EXPECT_THAT(problems(), ElementsAre(testing::AllOf(HasSubstr("strings.plist"), HasSubstr("key cut")),
                                        testing::AllOf(HasSubstr("strings.plist"), HasSubstr("key stray"))));
    open(std::make_shared<Scene>(stage));
    for (int again = 0; again < 2; ++again) {
        // The damaged text has to get through layout and drawing, more than once.
        add<Label>({10, 10}, strings().text("cut"), Font{});
        render();
    }
    EXPECT_EQ(strings().text("fine"), "字");
}

TEST_F(Resources, PreloadsCompleteInOneFrameAlsoForCachedAndMissingPictures) {
    // Held for the whole test, to compare with what the cache gives after the preloads.
    const TexturePtr cached = textures().load("ball.png");
    int completed = 0;
    for (const char* name : {"ball.png", "absent.png", "menubg.png"}) {
        textures().preload(name, [&](const TexturePtr&) { ++completed; });
    }
    textures().waitForPreloads();
    // The loading is over but no callback has run. They come with the next frame, even for the
    // picture that was in the cache from the start, so a caller never gets one in the middle of
    // its own call.
    EXPECT_EQ(completed, 0);
    wait(0.025s);
    // The missing picture counts too. Otherwise whoever counts completed preloads would wait for
    // it forever.
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(textures().find("ball.png"), cached);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("absent.png")));
}

TEST_F(Resources, OnlyPicturesNeitherPreloadedNorInUseAreDroppedBeyondTheBudget) {
    Mailbox mailbox;
    // The budget is exactly the size of btn_next.png, so the two pictures loaded last cannot both
    // stay.
    TextureCache cache(support::bakedAssets(), mailbox, textures().load("btn_next.png")->bitmap().bytes());
    cache.preload("btn_exit.png", [](const TexturePtr&) {});
    cache.waitForPreloads();
    mailbox.deliver();
    // Holding the pointer is what makes this picture count as in use. The two below are let go at
    // once, and of them the one loaded earlier is dropped.
    const TexturePtr inUse = cache.load("btn_main.png");
    cache.load("btn_prev.png");
    cache.load("btn_next.png");
    cache.trim();
    EXPECT_TRUE(cache.find("btn_exit.png"));
    EXPECT_TRUE(cache.find("btn_main.png"));
    EXPECT_TRUE(cache.find("btn_next.png"));
    EXPECT_FALSE(cache.find("btn_prev.png"));
}

TEST_F(Resources, ALargePreloadedPictureTakesRoomOnlyWhileItIsNeeded) {
    Mailbox mailbox;
    // With a budget of 0 nothing may stay for its size alone.
    TextureCache cache(support::bakedAssets(), mailbox, 0);
    cache.preload("menubg.png", [](const TexturePtr&) {});
    cache.waitForPreloads();
    mailbox.deliver();
    for (int again = 0; again < 2; ++again) {
        // The size is asked for first, and the bytes are still 0 after it: a packed picture knows
        // its size without being unpacked.
        EXPECT_EQ(cache.find("menubg.png")->size(), (Size{480, 800}));
        EXPECT_EQ(cache.find("menubg.png")->bytes(), 0u);
        // Asking for the bitmap unpacks the picture. Comparing inside EXPECT_TRUE keeps a failure
        // from printing all the pixels.
        EXPECT_TRUE(cache.find("menubg.png")->bitmap().pixels ==
                    textures().load("menubg.png")->bitmap().pixels);
        // No pointer is held here, so trimming packs the picture again, and the second round finds
        // it as the first did.
        cache.trim();
    }
}

TEST_F(Resources, APrefetchedPictureIsTheOneThatALoadOrAPreloadGets) {
    Mailbox mailbox;
    TextureCache cache(support::bakedAssets(), mailbox);
    cache.prefetch("menubg.png");
    cache.prefetch("btn_exit.png");
    // Nothing waits for the prefetch, so the load has to give the whole picture however far that
    // has come.
    const TexturePtr loaded = cache.load("menubg.png");
    EXPECT_FALSE(loaded->isPacked());
    EXPECT_TRUE(loaded->bitmap().pixels == textures().load("menubg.png")->bitmap().pixels);

    TexturePtr preloaded;
    cache.preload("btn_exit.png", [&](const TexturePtr& texture) { preloaded = texture; });
    cache.waitForPreloads();
    mailbox.deliver();
    // The same object and not merely an equal one: a second copy would be decoded and kept for
    // nothing.
    EXPECT_EQ(cache.load("btn_exit.png"), preloaded);
    EXPECT_EQ(cache.load("menubg.png"), loaded);
}

TEST_F(Resources, PackedPicturesDecodedTogetherMatchThoseDecodedAlone) {
    const auto root = support::bakedAssets();
    std::vector<std::shared_ptr<Texture>> packed;
    for (const char* name : {"menubg.png", "sunshine.png", "gatebg_1.png", "gatebg_2.png", "yszc_bg.png",
                             "resultbg.png", "gatebg_3.png", "gatebg_4.png", "gatebg_5.png", "absent.png"}) {
        // These stay packed until unpackTogether, as the check below makes sure. Had they been
        // decoded here, the test would prove nothing.
        packed.push_back(std::make_shared<Texture>(name, root / name, Texture::Packing::IfLarge));
    }
    // Plain pointers for the call, while `packed` keeps the textures alive.
    std::vector<const Texture*> all(packed.size());
    std::ranges::transform(packed, all.begin(), &std::shared_ptr<Texture>::get);
    // The last name is the missing file, which has nothing to pack and is left out.
    EXPECT_TRUE(std::all_of(all.begin(), all.end() - 1, std::mem_fn(&Texture::isPacked)));

    // The missing picture goes in with the others and must not disturb them.
    unpackTogether(all);
    for (const auto& texture : packed) {
        EXPECT_FALSE(texture->isPacked()) << texture->name();
        // Decoded by itself as soon as it is made, which gives the pixels to compare with.
        const Texture alone(texture->name(), root / texture->name(), Texture::Packing::Never);
        EXPECT_TRUE(texture->bitmap().pixels == alone.bitmap().pixels) << texture->name();
    }
    // The missing file is opened twice, here and for the comparison, so the number of lines is
    // left open and only their subject is checked.
    EXPECT_THAT(problems(), Each(HasSubstr("absent.png")));
}

TEST_F(Resources, EachDamagedFileGetsOneLineAndTheAppGoesOn) {
    const std::vector<std::string> names{"ball.png",   "fonts/huawenyuanti.ttf", "map.tmx",
                                         "ef_btn.mp3", "bgmusic_menu.mp3",       "strings.plist"};
    // This begins like a PNG but is no valid file of any of these kinds, so each reader has to
    // find that out for itself.
    for (const std::string& name : names) replaceAsset(name, "\x89PNG rubbish");
    const auto layer = std::make_shared<Stage>();
    open(std::make_shared<Scene>(layer));
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver is chosen before the mixer opens, so the test needs no sound device.
    MixerAudio mixer(files().assetFolder);
    mixer.open();
    // The second round uses every damaged file again and must not add a line.
    for (int again = 0; again < 2; ++again) {
        layer->addChild(std::make_shared<Sprite>("ball.png"));
        // One label needs two of the damaged files, the font and the strings table, and still has
        // to be drawn.
        layer->addChild(std::make_shared<Label>("字" + strings().text("loading"), Font{names[1]}));
        render();
        EXPECT_FALSE(TileMap::load("map.tmx"));
        // Sound files that are whole are played among the damaged ones and must not be reported.
        for (const char* effect : {"ef_btn.mp3", "ef_wrong.mp3", "game599_buttonclick.wav"})
            mixer.playEffect(effect);
        for (const char* music : {"bgmusic_menu.mp3", "bgmusic_gate.mp3"}) mixer.playMusic(music);
    }
    // A sound may still be in work when playEffect or playMusic returns, so the lines are read
    // only after this.
    mixer.waitUntilIdle();
    const auto lines = problems();
    // As many lines as names, and each name in one of them: together this means that no file is
    // reported twice.
    EXPECT_EQ(lines.size(), names.size());
    for (const std::string& name : names) EXPECT_THAT(lines, Contains(HasSubstr(name)));
}

}  // namespace
}  // namespace engine
