#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_RWops;
struct mpg123_handle_struct;

namespace engine {

/// What a full read of an MP3 file by its decoder found. The decoder is kept quiet: what it stumbles over
/// is told by its codes and by how much it gives, not by lines on the standard error.
struct Mp3Check {
    /// Whether it had frames but lost track of them, ended in an error or gave fewer samples than its
    /// header states.
    bool damaged = false;
    long rate = 0;
    int channels = 0;
    /// All its samples, of 16 bits each; none when it holds no sound at all.
    std::size_t bytes = 0;

    bool isPlayable() const { return !damaged && bytes > 0; }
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
