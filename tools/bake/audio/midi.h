#pragma once

#include <optional>
#include <string>

namespace bake {

/// Another setting of a score. The melody is its first voice.
struct Arrangement {
    int tempoPercent = 100;
    std::optional<int> melodyInstrument;  // General MIDI program, from 0
    int backingPercent = 100;             // how hard all other voices play
    int semitones = 0;
    bool drums = true;
};

struct Performance {
    std::string midi;
    double seconds = 0;  // up to the last bar line, closing rests included
    bool wholeBars = false;
};

/// Arranges a MIDI file that abc2midi wrote from a score with one tempo and one metre.
/// Throws std::runtime_error for any other.
Performance arrange(std::string midi, const Arrangement& arrangement);

}  // namespace bake
