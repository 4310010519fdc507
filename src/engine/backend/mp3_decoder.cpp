#include "engine/backend/mp3_decoder.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <mpg123.h>

#include "engine/service/log.h"
#include "engine/service/shared_library.h"

namespace engine {
namespace {

struct Decoder : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(mpg123_, init);
    decltype(&mpg123_new) const create = find<decltype(&mpg123_new)>("mpg123_new");
    decltype(&mpg123_delete) const release = find<decltype(&mpg123_delete)>("mpg123_delete");
    VORPELD_IMPORT(mpg123_, param2);
    VORPELD_IMPORT(mpg123_, rates);
    VORPELD_IMPORT(mpg123_, format_none);
    VORPELD_IMPORT(mpg123_, format);
    VORPELD_IMPORT(mpg123_, open);
    VORPELD_IMPORT(mpg123_, getformat);
    VORPELD_IMPORT(mpg123_, getstate2);
    VORPELD_IMPORT(mpg123_, length);
    VORPELD_IMPORT(mpg123_, read);
    VORPELD_IMPORT(mpg123_, close);
};

/// Null without the library.
const Decoder* decoder() {
    static const Decoder library("libmpg123.so.0");
    static const bool ready = library.isComplete() && library.init() == MPG123_OK;
    if (!ready) log::problem("libmpg123", "cannot be loaded, so no MP3 sound is played");
    return ready ? &library : nullptr;
}

void put(std::string& to, std::uint32_t value, int bytes) {
    for (int at = 0; at < bytes; ++at) to += char((value >> (8 * at)) & 0xFF);
}

constexpr std::size_t waveHeaderBytes = 44;

/// The header of a WAV file of 16-bit samples.
std::string waveHeader(long rate, int channels, std::size_t bytes) {
    std::string header = "RIFF";
    put(header, std::uint32_t(36 + bytes), 4);
    header += "WAVEfmt ";
    put(header, 16, 4);
    put(header, 1, 2);  // whole numbers
    put(header, std::uint32_t(channels), 2);
    put(header, std::uint32_t(rate), 4);
    put(header, std::uint32_t(rate * channels * 2), 4);
    put(header, std::uint32_t(channels * 2), 2);
    put(header, 16, 2);
    header += "data";
    put(header, std::uint32_t(bytes), 4);
    return header;
}

}  // namespace

DecodedMp3 decodeMp3(const std::filesystem::path& file) {
    const Decoder* const mpg = decoder();
    if (!mpg) return {};
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(mpg->create(nullptr, nullptr),
                                                                          mpg->release);
    if (!handle) return {};
    mpg123_handle* const mh = handle.get();
    // Quiet, and with no search for the next frame after nonsense, which would skip over it unnoticed.
    mpg->param2(mh, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_NO_RESYNC, 0);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg->rates(&rates, &rateCount);
    mpg->format_none(mh);
    for (std::size_t at = 0; at < rateCount; ++at) {
        mpg->format(mh, rates[at], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg->open(mh, file.c_str()) != MPG123_OK) return {};

    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The samples are read in behind room for the header, so that a long tune is never held twice.
    std::string wave(waveHeaderBytes, '\0');
    int result = mpg->getformat(mh, &rate, &channels, &encoding);
    // The encoder's tag, where there is one, states how many samples the file holds; once read through,
    // the decoder would give those that it found instead.
    long encoderDelay = -1;
    mpg->getstate2(mh, MPG123_ENC_DELAY, &encoderDelay, nullptr);
    const off_t stated = encoderDelay < 0 ? -1 : mpg->length(mh);
    for (std::size_t done = 0; result == MPG123_OK;) {
        const std::size_t at = wave.size();
        wave.resize(at + (64 << 10));
        result = mpg->read(mh, wave.data() + at, wave.size() - at, &done);
        wave.resize(at + done);
        // A change of format within the file would leave the samples before it unreadable.
        if (result == MPG123_NEW_FORMAT && at + done == waveHeaderBytes)
            result = mpg->getformat(mh, &rate, &channels, &encoding);
    }
    const std::size_t bytes = wave.size() - waveHeaderBytes;
    const std::size_t frameBytes = std::size_t(std::max(channels, 1)) * 2;
    const bool whole = stated < 0 || off_t(bytes / frameBytes) == stated;
    mpg->close(mh);

    if (bytes == 0) return {.damaged = result != MPG123_DONE};
    if (result != MPG123_DONE || !whole) return {.damaged = true};
    wave.replace(0, waveHeaderBytes, waveHeader(rate, channels, bytes));
    return {.wave = std::move(wave)};
}

}  // namespace engine
