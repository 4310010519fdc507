#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// An MP3 file read through to its end by its decoder, which is kept quiet: what it stumbles over is told
/// by its codes and by how much it gives, not by lines on the standard error.
struct DecodedMp3 {
    /// All its samples as a WAV file in memory, for the mixer to read; empty when it is not to be played.
    std::string wave;
    /// Whether it had frames but lost track of them, ended in an error or gave fewer samples than its
    /// header states; when not, an empty `wave` means that it holds no sound at all.
    bool damaged = false;
};

/// Without the decoder library, nothing can be decoded: this then says so once.
DecodedMp3 decodeMp3(const std::filesystem::path& file);

}  // namespace engine
