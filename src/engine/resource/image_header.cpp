#include "engine/resource/image_header.h"

#include <bit>
#include <cstdint>
#include <fstream>

#include <zlib.h>

#include "engine/resource/bitmap.h"

namespace engine {
namespace {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegStart = "\xFF\xD8";
// The signature, then the header chunk: its length, its type, 13 bytes of values and their checksum.
constexpr std::size_t pngHeaderBytes = 33;

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t at, std::size_t length = 4) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, length)) number = number << 8 | std::uint8_t(byte);
    return number;
}

bool isPngDepth(std::uint32_t depth, std::uint32_t colourType) {
    switch (colourType) {
        case 0:  // grey
            return depth <= 16 && std::has_single_bit(depth);
        case 3:  // a palette
            return depth <= 8 && std::has_single_bit(depth);
        case 2:  // colour, grey with alpha and colour with alpha
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

/// Pixels that a header gives, if there are any and no more than a picture is taken to have.
ImageHeader measured(std::uint32_t width, std::uint32_t height) {
    if (width > 0 && height > 0 && std::max(width, height) <= longestPictureSide)
        return {{float(width), float(height)}, ""};
    return {{},
            "has a header that gives " + std::to_string(width) + " x " + std::to_string(height) + " pixels"};
}

bool isFrameHeader(std::uint8_t marker) {
    // The tables that share the range of markers are no frame headers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// The frame header follows the segments before it, each of which gives its length: they are stepped over,
/// however long they are, and not read.
ImageHeader jpegHeader(std::istream& in) {
    // A marker, the length of its segment, and in a frame header the depth, the height and the width.
    std::string segment(9, '\0');
    for (std::streamoff at = std::streamoff(jpegStart.size());;) {
        // Also after the end of the file, which a read before may have reached.
        in.clear();
        in.seekg(at);
        in.read(segment.data(), std::streamsize(segment.size()));
        const auto got = std::size_t(in.gcount());
        if (got < 4) return {{}, "ends before its frame header"};
        if (segment[0] != '\xFF') return {{}, "has no frame header"};
        const auto marker = std::uint8_t(segment[1]);
        // Bytes of 0xFF may pad the space before a marker.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        if (isFrameHeader(marker)) {
            if (got < segment.size()) return {{}, "ends within its frame header"};
            return measured(bigEndianAt(segment, 7, 2), bigEndianAt(segment, 5, 2));
        }
        at += 2 + std::streamoff(bigEndianAt(segment, 2, 2));
    }
}

}  // namespace

ImageHeader pngHeader(std::string_view png) {
    if (!png.starts_with(pngSignature)) return {{}, "does not begin as a PNG file does"};
    if (png.size() < pngHeaderBytes) return {{}, "ends within its header"};
    if (bigEndianAt(png, 8) != 13 || png.substr(12, 4) != "IHDR")
        return {{}, "has no header where a PNG file has it"};
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(&png[12]), 17);
    if (checksum != bigEndianAt(png, 29)) return {{}, "has a damaged header, whose checksum is wrong"};
    const auto byteAt = [png](std::size_t at) { return std::uint32_t(std::uint8_t(png[at])); };
    // Compression, filter and interlacing come after the depth and the colour type.
    if (!isPngDepth(byteAt(24), byteAt(25)) || byteAt(26) != 0 || byteAt(27) != 0 || byteAt(28) > 1)
        return {{}, "has a header with values that no PNG file has"};
    return measured(bigEndianAt(png, 16), bigEndianAt(png, 20));
}

ImageHeader imageHeader(const std::filesystem::path& file) {
    std::ifstream in;
    // Unbuffered, so that reading the header reads no more of the file.
    in.rdbuf()->pubsetbuf(nullptr, 0);
    in.open(file, std::ios::binary);
    if (!in) return {};
    std::string head(pngHeaderBytes, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(std::size_t(in.gcount()));
    return head.starts_with(jpegStart) ? jpegHeader(in) : pngHeader(head);
}

}  // namespace engine
