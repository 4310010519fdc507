#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_RWops;
struct mpg123_handle_struct;

namespace engine {

/// What a full read of an MP3 file by its decoder found. The decoder is kept quiet: what it stumbles over
/// is told by its codes and by how much it gives, not by lines on the standard error. Its samples always
/// come in two channels, so that a stream whose frames change from one to two channels plays whole.
struct Mp3Check {
    /// What is wrong with it, as said after its name where it is not played: that it has frames but loses
    /// track of them, is cut short inside one, or holds fewer samples than its header states. Null where
    /// nothing is, although it may then hold no sound at all.
    const char* damage = nullptr;
    long rate = 0;
    int channels = 0;
    /// All its samples, of 16 bits each; none when it holds no sound at all.
    std::size_t bytes = 0;
    /// The bytes of each frame behind its header, for a stream that states no bit rate and whose frames
    /// the decoder cannot measure by itself; 0 for the decoder to find.
    long freeFrameBody = 0;
    /// For a file of one frame, which the decoder takes for a stream only where it is told not to look for
    /// a second frame that bears out the first.
    bool singleFrame = false;

    bool isPlayable() const { return !damage && bytes > 0; }
};

Mp3Check checkMp3(const std::filesystem::path& file);

/// All samples of a short file as a WAV file in memory, for the mixer to read; empty when it is not to be
/// played, with `check` saying why.
std::string decodeMp3(const std::filesystem::path& file, Mp3Check& check);

/// A file that a check found playable, as a WAV file whose samples are decoded as they are read, so that a
/// long tune is never held whole.
class Mp3Stream {
public:
    using Handle = std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)>;

    /// Null if the file can no longer be opened.
    static std::unique_ptr<Mp3Stream> open(const std::filesystem::path& file, const Mp3Check& check);
    /// Takes over a decoder that stands at the start of the file.
    Mp3Stream(Handle handle, const Mp3Check& check);
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;
    ~Mp3Stream();

    std::int64_t size() const { return std::int64_t(header_.size() + bytes_); }
    /// Up to `wanted` bytes from the place it stands at; fewer at the end.
    std::size_t read(char* to, std::size_t wanted);
    /// Where it stands afterwards, at most the end; -1 if it cannot be wound there.
    std::int64_t seek(std::int64_t place);
    std::int64_t place() const { return at_; }
    /// How often the decoder has been wound to another place, each time decoding a frame again.
    int windings() const { return windings_; }

private:
    std::size_t decode(char* to, std::size_t wanted);

    Handle handle_;
    std::string header_;
    std::size_t bytes_;
    std::int64_t frameBytes_;
    std::int64_t at_ = 0;
    int windings_ = 0;
};

/// For the mixer, which frees it.
SDL_RWops* asSource(std::unique_ptr<Mp3Stream> stream);

}  // namespace engine
