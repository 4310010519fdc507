#pragma once

#include <string>

#include "bake/audio/mastering.h"
#include "bake/core/error.h"

// The outside programs that a sound passes through. Each step keeps its working files beside `output`.
namespace bake {

/// The MIDI file for score X:`number`. Whatever abc2midi objects to is thrown as a SourceError.
std::string compileScore(const fs::path& score, int number, const fs::path& output);

Samples synthesise(const std::string& midi, const fs::path& output);

/// Writes MP3 or WAV, as the extension says.
void encode(const Samples& samples, const fs::path& output);

}  // namespace bake
