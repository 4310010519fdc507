#include "engine/backend/mp3_decoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <mpg123.h>

namespace engine {
namespace {

using Handle = Mp3Stream::Handle;

/// The file, open to be decoded quietly into 16-bit samples; null if it cannot be opened.
Handle openQuietly(const std::filesystem::path& file) {
    Handle handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle) return handle;
    mpg123_handle* const mh = handle.get();
    // Quiet, and with no search for the next frame after nonsense, which would skip over it unnoticed.
    mpg123_param2(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    mpg123_format_none(mh);
    for (std::size_t at = 0; at < rateCount; ++at) {
        mpg123_format(mh, rates[at], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_open(mh, file.c_str()) != MPG123_OK) handle.reset();
    return handle;
}

/// Decodes the open file to its end. The samples are kept behind what `kept` holds, unless it is null.
Mp3Check readThrough(mpg123_handle* mh, std::string* kept) {
    constexpr std::size_t step = 64 << 10;
    Mp3Check check;
    int encoding = 0;
    int result = mpg123_getformat(mh, &check.rate, &check.channels, &encoding);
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
        // A change of format within the file would leave the samples before it unreadable.
        if (result == MPG123_NEW_FORMAT && check.bytes == 0)
            result = mpg123_getformat(mh, &check.rate, &check.channels, &encoding);
    }
    const std::size_t frameBytes = std::size_t(std::max(check.channels, 1)) * 2;
    const bool whole = stated < 0 || off_t(check.bytes / frameBytes) == stated;
    check.damaged = result != MPG123_DONE || (check.bytes > 0 && !whole);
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
    const Handle handle = openQuietly(file);
    return handle ? readThrough(handle.get(), nullptr) : Mp3Check{};
}

std::string decodeMp3(const std::filesystem::path& file, Mp3Check& check) {
    const Handle handle = openQuietly(file);
    check = {};
    if (!handle) return {};
    // The samples are read in behind room for the header, so that they are never held twice.
    std::string wave(waveHeaderBytes, '\0');
    check = readThrough(handle.get(), &wave);
    if (!check.isPlayable()) return {};
    wave.replace(0, waveHeaderBytes, waveHeader(check));
    return wave;
}

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::filesystem::path& file, const Mp3Check& check) {
    Handle handle = check.isPlayable() ? openQuietly(file) : Handle(nullptr, nullptr);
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
