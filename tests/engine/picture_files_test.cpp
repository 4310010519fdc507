/*
 * Checks that pictures made in memory are decoded to the right colours and that damaged or
 * oversized ones are refused. JPEGs are encoded from a row of flat blocks and then altered as
 * strings: bytes are added behind, a part is cut off, the size is patched or a long segment is
 * pushed in. PNGs are put together chunk by chunk. The bytes go to decodeImage for their pixels,
 * or through a file in a temporary folder to imageHeader for the size and the problem it names.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <turbojpeg.h>
#include <zlib.h>

#include "engine/resource/bitmap.h"
#include "engine/resource/file_utils.h"
#include "engine/resource/image_header.h"
#include "support/folders.h"

namespace engine {
namespace {

/// Blocks of 8 x 8 pixels, the size that the encoder works in, in a row.
struct Blocks {
    // A TJPF_ format of four bytes a pixel, as jpegOf copies all four bytes of a colour for each
    // pixel.
    int format;
    std::vector<std::array<std::uint8_t, 4>> colours;
};

/// A JPEG file of the blocks, as the encoder writes it. Inks make a file of four components.
std::string jpegOf(const Blocks& blocks) {
    const int width = 8 * int(blocks.colours.size());
    std::vector<std::uint8_t> pixels;
    // Each of the 8 rows repeats every colour 8 times, so four colours make a picture of 32 x 8
    // pixels.
    for (int y = 0; y < 8; ++y) {
        for (const auto& colour : blocks.colours) {
            for (int x = 0; x < 8; ++x) pixels.insert(pixels.end(), colour.begin(), colour.end());
        }
    }
    const tjhandle encoder = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The library allocates the output because jpeg is null, and a pitch of 0 means rows without
    // padding. Full colour resolution (4:4:4) keeps a block from taking on its neighbour's colour,
    // which the narrow tolerance in expectColours relies on.
    EXPECT_EQ(
        tjCompress2(encoder, pixels.data(), width, 0, 8, blocks.format, &jpeg, &size, TJSAMP_444, 95, 0), 0)
        << tjGetErrorStr2(encoder);
    // The bytes are copied before tjFree releases the encoder's buffer.
    std::string file(reinterpret_cast<const char*>(jpeg), size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return file;
}

/// Red, green, blue and a mid grey.
const std::vector<Color> colours{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};

std::string rgbJpeg() {
    Blocks blocks{TJPF_RGBX, {}};
    // The fourth byte only fills the X of RGBX.
    for (const Color colour : colours) blocks.colours.push_back({colour.r, colour.g, colour.b, 0});
    return jpegOf(blocks);
}

/// The same colours in inks as a JPEG stores them, 255 for none.
std::string inkJpeg() {
    // The order is cyan, magenta, yellow, black. Red is thus no cyan, full magenta and yellow and
    // no black, and the grey is black ink alone at 128.
    return jpegOf({TJPF_CMYK, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}}});
}

/// The place of the frame header, which the encoder writes before its other tables.
std::size_t frameHeaderIn(const std::string& jpeg) {
    return jpeg.find("\xFF\xC0");
}

std::string withSize(std::string jpeg, int width, int height) {
    // Behind the marker come two bytes of length and one of precision, so the height starts at 5
    // and the width at 7, both with the high byte first: 20000 is 0x4E20 and becomes 4E 20.
    const std::size_t at = frameHeaderIn(jpeg);
    jpeg[at + 5] = char(height >> 8);
    jpeg[at + 6] = char(height);
    jpeg[at + 7] = char(width >> 8);
    jpeg[at + 8] = char(width);
    return jpeg;
}

/// Behind its start, a segment of the greatest length that one can have, as one of camera data may be.
std::string withLongSegment(const std::string& jpeg) {
    // The length 0xFFFF counts its own two bytes, which leaves 65533 for the data. The segment
    // goes behind the two bytes of the start marker, which have to stay first.
    return jpeg.substr(0, 2) + "\xFF\xE1\xFF\xFF" + std::string(0xFFFF - 2, 'e') + jpeg.substr(2);
}

void expectColours(const Bitmap& bitmap, const std::vector<Color>& expected) {
    // A wrong width ends the helper here, before any pixel is looked up by a place that depends on
    // it.
    ASSERT_EQ(bitmap.width, 8 * int(expected.size()));
    for (std::size_t block = 0; block < expected.size(); ++block) {
        // The middle of the block, such as x = 20 for block 2, is furthest from the edges.
        const Color got = bitmap.at(8 * int(block) + 4, 4);
        const Color want = expected[block];
        EXPECT_NEAR(got.r, want.r, 4) << block;
        EXPECT_NEAR(got.g, want.g, 4) << block;
        EXPECT_NEAR(got.b, want.b, 4) << block;
    }
}

TEST(PictureFiles, AJpegIsReadInItsColoursWhateverFollowsItsEnd) {
    const std::pair<const char*, std::string> cases[]{
        {"in colours", rgbJpeg()},
        {"in inks", inkJpeg()},
        {"with bytes after its end", rgbJpeg() + "after the end"},
        {"with zeros after its end", rgbJpeg() + std::string(3000, '\0')},
        {"with a long segment before its frame", withLongSegment(rgbJpeg())},
    };
    for (const auto& [name, jpeg] : cases) {
        SCOPED_TRACE(name);
        const auto bitmap = decodeImage(jpeg);
        EXPECT_TRUE(bitmap);
        // Skips only this case, so that the others still run.
        if (!bitmap) continue;
        EXPECT_TRUE(bitmap->opaque);
        expectColours(*bitmap, colours);
    }
}

TEST(PictureFiles, AJpegThatIsCutShortOrLargerThanAPictureIsRefused) {
    const std::string whole = rgbJpeg();
    const std::string cut = whole.substr(0, whole.size() / 2 + 40);
    // The end marker in the second row makes a cut file finish like a whole one, so the missing
    // data itself has to be noticed. Each long side is one pixel over the limit while the other
    // stays small.
    const std::pair<const char*, std::string> cases[]{
        {"cut short", cut},
        {"cut short with the end of a file put after it", cut + "\xFF\xD9"},
        {"a side too long", withSize(whole, int(longestPictureSide) + 1, 8)},
        {"the other side too long", withSize(whole, 32, int(longestPictureSide) + 1)},
        {"only its start", whole.substr(0, 2)},
    };
    for (const auto& [name, jpeg] : cases) EXPECT_FALSE(decodeImage(jpeg)) << name;
}

/// A PNG file of one pixel in samples of 16 bits, with no chunk that tells its colours.
std::string png16(std::uint8_t colourType, const std::vector<std::uint16_t>& samples) {
    const auto number = [](std::uint32_t value) {
        return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    };
    // The length counts the data alone, but the checksum covers the type as well.
    const auto chunk = [&number](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return number(std::uint32_t(data.size())) + body +
               number(
                   std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    };
    std::string row(1, '\0');  // no filter
    for (const std::uint16_t sample : samples) row += {char(sample >> 8), char(sample)};
    // compress needs room for the worst case and then sets packedSize to what it used, to which
    // the string is cut.
    std::string packed(compressBound(uLong(row.size())), '\0');
    uLongf packedSize = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(row.data()),
             uLong(row.size()));
    packed.resize(packedSize);
    // The braces make a string of five bytes: 16 bits a sample, the colour type, and zeros for
    // compression, filter and interlacing.
    return "\x89PNG\r\n\x1A\n" +
           chunk("IHDR", number(1) + number(1) + std::string{16, char(colourType), 0, 0, 0}) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

TEST(PictureFiles, A16BitPngWithoutColourChunksIsShownInTheSameColoursAsAn8BitOne) {
    // Each sample repeats one byte and so is 257 times its 8-bit value: 0x8080 is 128 x 257. A
    // gamma assumed for 16-bit samples would shift the middle values, while 0 and 0xFFFF would not
    // show it.
    const std::tuple<const char*, std::string, Color> cases[]{
        {"grey", png16(0, {0x8080}), {128, 128, 128}},
        {"grey with alpha", png16(4, {0x4040, 0xFFFF}), {64, 64, 64}},
        {"colour", png16(2, {0xFFFF, 0x8080, 0x2020}), {255, 128, 32}},
    };
    for (const auto& [name, png, expected] : cases) {
        const auto bitmap = decodeImage(png);
        EXPECT_TRUE(bitmap) << name;
        if (bitmap) {
            EXPECT_EQ(bitmap->at(0, 0), expected) << name;
        }
    }
}

TEST(PictureFiles, AJpegHeaderIsFoundBehindSegmentsOfAnyLengthAndASizeBeyondAPictureIsNamed) {
    const std::string jpeg = rgbJpeg();
    // A header gives either a size or a problem, so refused files expect an empty size. The cut at
    // 6 bytes into the frame header keeps only the high byte of the height.
    const std::tuple<const char*, std::string, Size, std::string> cases[]{
        {"plain", jpeg, {32, 8}, ""},
        {"behind a long segment", withLongSegment(jpeg), {32, 8}, ""},
        {"behind two long segments", withLongSegment(withLongSegment(jpeg)), {32, 8}, ""},
        {"claiming too much",
         withSize(jpeg, 20000, 20000),
         {},
         "has a header that gives 20000 x 20000 pixels"},
        {"only its start", jpeg.substr(0, 2), {}, "ends before its frame header"},
        {"cut within a segment", withLongSegment(jpeg).substr(0, 1000), {}, "ends before its frame header"},
        {"cut within its frame header",
         jpeg.substr(0, frameHeaderIn(jpeg) + 6),
         {},
         "ends within its frame header"},
        {"with nonsense between segments", jpeg.substr(0, 20) + "nonsense", {}, "has no frame header"},
    };
    const support::TempFolder folder;
    for (const auto& [name, contents, pixels, problem] : cases) {
        SCOPED_TRACE(name);
        writeFile(folder / "picture.jpg", contents);
        const ImageHeader header = imageHeader(folder / "picture.jpg");
        EXPECT_EQ(header.pixels, pixels);
        EXPECT_EQ(header.problem, problem);
    }
}

}  // namespace
}  // namespace engine
