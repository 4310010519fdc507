#include <string>

#include <gmock/gmock.h>

#include "engine/backend/mp3_decoder.h"
#include "support/folders.h"

namespace engine {
namespace {

/// The bytes from `place` on, as the mixer would read them.
std::string readFrom(Mp3Stream& stream, std::int64_t place, std::size_t most) {
    EXPECT_EQ(stream.seek(place), place);
    std::string bytes(most, '\0');
    bytes.resize(stream.read(bytes.data(), most));
    EXPECT_EQ(stream.place(), place + std::int64_t(bytes.size()));
    return bytes;
}

TEST(Mp3Stream, GivesWhatTheWholeDecodedFileHoldsFromAnyPlace) {
    const auto file = support::bakedAssets() / "bgmusic_gate.mp3";
    Mp3Check check;
    const std::string whole = decodeMp3(file, check);
    ASSERT_TRUE(check.isPlayable());
    ASSERT_GT(whole.size(), 100'000u);

    const auto stream = Mp3Stream::open(file, check);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->size(), std::int64_t(whole.size()));
    EXPECT_EQ(readFrom(*stream, 0, whole.size() + 10), whole) << "read through";
    // In the header, at the first sample, within a sample, at a sample, near the end and at the end: a
    // loop winds back, and a reader of the header skips over the samples.
    const std::int64_t frame = std::int64_t(check.channels) * 2;
    const std::int64_t end = stream->size();
    for (const std::int64_t place :
         {std::int64_t(8), std::int64_t(44), 44 + 1001 * frame + 3, 44 + 30'000 * frame, end - 100, end}) {
        EXPECT_EQ(readFrom(*stream, place, 4096), whole.substr(std::size_t(place), 4096)) << place;
    }
    EXPECT_EQ(stream->seek(end + 10), end);
    EXPECT_EQ(stream->seek(-10), -1);
}

TEST(Mp3Stream, IsNotWoundWhereItAlreadyStands) {
    const auto file = support::bakedAssets() / "bgmusic_gate.mp3";
    Mp3Check check;
    const std::string whole = decodeMp3(file, check);
    const auto stream = Mp3Stream::open(file, check);
    ASSERT_NE(stream, nullptr);
    // As the mixer reads it: piece by piece, asking where it stands before and after each.
    std::string read;
    for (std::string piece(16 << 10, '\0'); read.size() < 200'000;) {
        EXPECT_EQ(stream->seek(stream->place()), std::int64_t(read.size()));
        read += piece.substr(0, stream->read(piece.data(), piece.size()));
        EXPECT_EQ(stream->seek(stream->place()), std::int64_t(read.size()));
    }
    EXPECT_EQ(stream->windings(), 0);
    EXPECT_EQ(read, whole.substr(0, read.size()));
    EXPECT_EQ(readFrom(*stream, 1000, 10), whole.substr(1000, 10));
    EXPECT_EQ(stream->windings(), 1);
}

}  // namespace
}  // namespace engine
