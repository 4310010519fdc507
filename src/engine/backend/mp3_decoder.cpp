#include "engine/backend/mp3_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>

#include <SDL.h>
#include <mpg123.h>

namespace engine {
namespace {

constexpr const char* lostTrack = "loses track of its frames midway, so it is not played";
constexpr const char* cutInFrame = "is cut short inside a frame, so it is not played";
constexpr const char* fewerSamples = "holds fewer samples than its header states, so it is not played";
constexpr const char* rateChanges = "changes its sample rate midway, so it is not played";
constexpr const char* unfinished = "cannot be decoded to its end, so it is not played";
constexpr const char* noBitRate =
    "states no bit rate, without which its Layer II frames cannot be decoded right, so it is not played";

using Handle = Mp3Stream::Handle;

/// The file, open to be decoded quietly into 16-bit samples in two channels, as an earlier read found that
/// it is to be read; null if it cannot be opened.
Handle openQuietly(const std::filesystem::path& file, const Mp3Check& found) {
    Handle handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle) return handle;
    mpg123_handle* const mh = handle.get();
    // Quiet, and with no search for the next frame after nonsense, which would skip over it unnoticed.
    mpg123_param2(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC | MPG123_FORCE_STEREO, 0);
    if (found.freeFrameBody > 0) mpg123_param2(mh, MPG123_FREEFORMAT_SIZE, found.freeFrameBody, 0);
    if (found.singleFrame) mpg123_param2(mh, MPG123_ADD_FLAGS, MPG123_NO_READAHEAD, 0);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    mpg123_format_none(mh);
    for (std::size_t at = 0; at < rateCount; ++at) {
        mpg123_format(mh, rates[at], MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open(mh, file.c_str()) != MPG123_OK) handle.reset();
    return handle;
}

/// Where the last frame that the decoder read whole ends in the file.
off_t endOfLastFrame(mpg123_handle* mh) {
    mpg123_frameinfo frame{};
    mpg123_info(mh, &frame);
    return mpg123_framepos(mh) + frame.framesize;
}

/// Whether the file goes on from `at` with the start of a frame, as one that is cut short inside its last
/// frame does; a tag after the frames does not.
bool beginsFrame(const std::filesystem::path& file, off_t at) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(at);
    unsigned char bytes[2]{};
    in.read(reinterpret_cast<char*>(bytes), 2);
    const auto got = in.gcount();
    return got >= 1 && bytes[0] == 0xFF && (got == 1 || (bytes[1] & 0xE0) == 0xE0);
}

/// Whether more frames follow the nonsense at which the decoder stopped. Searching for them is allowed
/// now, however far away they are; what they hold is dropped. Bytes that no encoder made hold a frame header
/// here and there by chance, but only frames of a stream follow one another without a gap.
bool framesFollow(mpg123_handle* mh) {
    mpg123_param2(mh, MPG123_REMOVE_FLAGS, MPG123_NO_RESYNC, 0);
    mpg123_param2(mh, MPG123_RESYNC_LIMIT, -1, 0);
    off_t endOfFrame = -1;
    for (;;) {
        off_t frame = 0;
        unsigned char* samples = nullptr;
        std::size_t bytes = 0;
        const int result = mpg123_decode_frame(mh, &frame, &samples, &bytes);
        if (result == MPG123_NEW_FORMAT) continue;
        if (result != MPG123_OK) return result != MPG123_DONE;
        if (mpg123_framepos(mh) == endOfFrame) return true;
        endOfFrame = endOfLastFrame(mh);
    }
}

/// Whether the frames are of the second layer and state no bit rate. Such frames are read by tables that
/// their bit rate chooses, and the decoder, which cannot tell which, reads every one of them wrong.
bool isFreeLayer2(mpg123_handle* mh) {
    mpg123_frameinfo frame{};
    mpg123_info(mh, &frame);
    return frame.layer == 2 && frame.bitrate == 0 && frame.framesize > 0;
}

/// Decodes the open file to its end. The samples are kept behind what `kept` holds, unless it is null.
Mp3Check decodeToEnd(const std::filesystem::path& file, mpg123_handle* mh, std::string* kept) {
    constexpr std::size_t step = 64 << 10;
    Mp3Check check;
    int encoding = 0;
    int result = mpg123_getformat(mh, &check.rate, &check.channels, &encoding);
    if (isFreeLayer2(mh)) {
        check.damage = noBitRate;
        return check;
    }
    // The encoder's tag, where there is one, states how many samples the file holds; once read through,
    // the decoder would give those that it found instead.
    long encoderDelay = -1;
    mpg123_getstate2(mh, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    const off_t stated = encoderDelay < 0 ? -1 : mpg123_length(mh);
    std::string scratch;
    std::string& into = kept ? *kept : scratch;
    const std::size_t start = into.size();
    for (std::size_t done = 0; result == MPG123_OK;) {
        const std::size_t at = kept ? into.size() : start;
        into.resize(at + step);
        result = mpg123_read(mh, into.data() + at, step, &done);
        into.resize(at + done);
        check.bytes += done;
        if (result == MPG123_NEW_FORMAT) {
            const long rate = check.rate;
            result = mpg123_getformat(mh, &check.rate, &check.channels, &encoding);
            // The samples before a change of rate would be played at the wrong speed.
            if (check.bytes > 0 && check.rate != rate) check.damage = rateChanges;
        }
    }
    if (check.damage) return check;
    if (result == MPG123_ERR && mpg123_errcode(mh) == MPG123_OUT_OF_SYNC) {
        if (check.bytes == 0) {
            // A stream that states no bit rate is measured by the distance to its second frame, which the
            // decoder does not take for one where the two differ in how their channels are coded. It
            // is read again with the length of its first frame.
            mpg123_frameinfo frame{};
            mpg123_info(mh, &frame);
            if (frame.bitrate == 0 && frame.framesize > 4) check.freeFrameBody = frame.framesize - 4;
            return check;
        }
        // What follows the last whole frame may be anything, but more frames after it mean that some
        // were skipped.
        if (framesFollow(mh)) check.damage = lostTrack;
    } else if (result != MPG123_DONE) {
        check.damage = check.bytes > 0 ? unfinished : nullptr;
    } else if (beginsFrame(file, endOfLastFrame(mh))) {
        check.damage = cutInFrame;
    }
    const std::size_t frameBytes = std::size_t(std::max(check.channels, 1)) * 2;
    if (!check.damage && stated >= 0 && off_t(check.bytes / frameBytes) < stated) check.damage = fewerSamples;
    return check;
}

/// Opens the file as `how` says and decodes it to its end.
Mp3Check readThrough(const std::filesystem::path& file, const Mp3Check& how, std::string* kept) {
    const Handle handle = openQuietly(file, how);
    if (!handle) return {};
    Mp3Check check = decodeToEnd(file, handle.get(), kept);
    check.freeFrameBody = how.freeFrameBody > 0 ? how.freeFrameBody : check.freeFrameBody;
    check.singleFrame = how.singleFrame;
    // Read so, a file of many frames would be trusted on its first frame alone.
    if (how.singleFrame && mpg123_tellframe(handle.get()) != 1) return {};
    return check;
}

/// Reads the file through, a second time with the length of its frames where the first read found that
/// the decoder cannot measure them, or with its first frame trusted where it found nothing.
Mp3Check readThrough(const std::filesystem::path& file, std::string* kept) {
    const std::size_t before = kept ? kept->size() : 0;
    Mp3Check check = readThrough(file, Mp3Check{}, kept);
    if (check.bytes == 0 && check.freeFrameBody > 0) {
        if (kept) kept->resize(before);
        check = readThrough(file, check, kept);
    }
    // The decoder trusts a first frame only once it has found a second one behind it.
    if (check.bytes == 0 && !check.damage) {
        const Mp3Check single = readThrough(file, {.singleFrame = true}, kept);
        if (single.isPlayable()) return single;
        if (kept) kept->resize(before);
    }
    return check;
}

constexpr std::size_t waveHeaderBytes = 44;

void put(std::string& to, std::uint32_t value, int bytes) {
    for (int at = 0; at < bytes; ++at) to += char((value >> (8 * at)) & 0xFF);
}

/// The header of a WAV file of 16-bit samples.
std::string waveHeader(const Mp3Check& check) {
    const auto channels = std::uint32_t(check.channels);
    const auto rate = std::uint32_t(check.rate);
    std::string header = "RIFF";
    put(header, std::uint32_t(36 + check.bytes), 4);
    header += "WAVEfmt ";
    put(header, 16, 4);
    put(header, 1, 2);  // whole numbers
    put(header, channels, 2);
    put(header, rate, 4);
    put(header, rate * channels * 2, 4);
    put(header, channels * 2, 2);
    put(header, 16, 2);
    header += "data";
    put(header, std::uint32_t(check.bytes), 4);
    return header;
}

Mp3Stream& streamOf(SDL_RWops* context) {
    return *static_cast<Mp3Stream*>(context->hidden.unknown.data1);
}

Sint64 SDLCALL streamSize(SDL_RWops* context) {
    return streamOf(context).size();
}

std::size_t SDLCALL streamRead(SDL_RWops* context, void* to, std::size_t size, std::size_t count) {
    return size > 0 ? streamOf(context).read(static_cast<char*>(to), size * count) / size : 0;
}

Sint64 SDLCALL streamSeek(SDL_RWops* context, Sint64 offset, int whence) {
    Mp3Stream& stream = streamOf(context);
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? stream.place() : stream.size();
    const Sint64 place = stream.seek(from + offset);
    return place < 0 ? SDL_SetError("a sound cannot be wound to that place") : place;
}

std::size_t SDLCALL streamWrite(SDL_RWops*, const void*, std::size_t, std::size_t) {
    return 0;
}

int SDLCALL streamClose(SDL_RWops* context) {
    std::unique_ptr<Mp3Stream>(&streamOf(context)).reset();
    SDL_FreeRW(context);
    return 0;
}

}  // namespace

Mp3Check checkMp3(const std::filesystem::path& file) {
    return readThrough(file, nullptr);
}

std::string decodeMp3(const std::filesystem::path& file, Mp3Check& check) {
    // The samples are read in behind room for the header, so that they are never held twice.
    std::string wave(waveHeaderBytes, '\0');
    check = readThrough(file, &wave);
    if (!check.isPlayable()) return {};
    wave.replace(0, waveHeaderBytes, waveHeader(check));
    return wave;
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::filesystem::path& file, const Mp3Check& check) {
    Handle handle = check.isPlayable() ? openQuietly(file, check) : Handle(nullptr, nullptr);
    if (!handle) return nullptr;
    return std::make_unique<Mp3Stream>(std::move(handle), check);
}

Mp3Stream::Mp3Stream(Handle handle, const Mp3Check& check)
    : handle_(std::move(handle)),
      header_(waveHeader(check)),
      bytes_(check.bytes),
      frameBytes_(std::int64_t(check.channels) * 2) {}

Mp3Stream::~Mp3Stream() = default;

std::size_t Mp3Stream::decode(char* to, std::size_t wanted) {
    std::size_t given = 0;
    // A decoder that has just been opened or wound first tells the format, which the check has given.
    for (int result = MPG123_OK; given < wanted && (result == MPG123_OK || result == MPG123_NEW_FORMAT);) {
        std::size_t done = 0;
        result = mpg123_read(handle_.get(), to + given, wanted - given, &done);
        given += done;
    }
    return given;
}

std::size_t Mp3Stream::read(char* to, std::size_t wanted) {
    std::size_t given = 0;
    if (at_ < std::int64_t(header_.size())) {
        given = std::min(wanted, header_.size() - std::size_t(at_));
        std::memcpy(to, header_.data() + at_, given);
    }
    given += decode(to + given, wanted - given);
    at_ += std::int64_t(given);
    return given;
}

std::int64_t Mp3Stream::seek(std::int64_t place) {
    if (place < 0) return -1;
    place = std::min(place, size());
    // The mixer asks where a stream stands by winding it there, twice for each piece that it reads.
    if (place == at_) return at_;
    ++windings_;
    const std::int64_t intoSamples = std::max<std::int64_t>(place - std::int64_t(header_.size()), 0);
    if (mpg123_seek(handle_.get(), off_t(intoSamples / frameBytes_), SEEK_SET) < 0) return -1;
    // Within a sample, the bytes before the place are decoded and dropped.
    std::string dropped(std::size_t(intoSamples % frameBytes_), '\0');
    decode(dropped.data(), dropped.size());
    at_ = place;
    return at_;
}

SDL_RWops* asSource(std::unique_ptr<Mp3Stream> stream) {
    SDL_RWops* const context = stream ? SDL_AllocRW() : nullptr;
    if (!context) return nullptr;
    context->type = SDL_RWOPS_UNKNOWN;
    context->size = streamSize;
    context->seek = streamSeek;
    context->read = streamRead;
    context->write = streamWrite;
    context->close = streamClose;
    // It goes with the context, in `streamClose`.
    context->hidden.unknown.data1 = stream.release();
    return context;
}

}  // namespace engine
