/*
 * Changes tempo, melody instrument, backing loudness, pitch and drums within the bytes of a MIDI
 * file and works out how long it then plays. perform() takes the ticks per quarter from the header
 * and has track() go through the chunks, which passes tempo and metre to meta() and notes to
 * channelEvent(). They share the cursor at_, and rewrite() changes the bytes just behind it, so it
 * has to follow the read of the very value it replaces.
 */
#include "bake/audio/midi.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kMelodyChannel = 0;
constexpr int kDrumChannel = 9;
constexpr int kNoteOff = 0x80;
constexpr int kNoteOn = 0x90;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kSystemExclusive = 0xF0;
constexpr int kMetaEvent = 0xFF;
constexpr int kTempoMeta = 0x51;
constexpr int kMetreMeta = 0x58;

/// Walks a file once and overwrites values where they stand, so no chunk changes its length.
class Arranger {
public:
    Arranger(std::string& midi, const Arrangement& arrangement) : midi_(midi), arrangement_(arrangement) {}

    Performance perform() {
        at_ = 12;  // the last field of the header
        const double ticksPerQuarter = read(2);
        int ticks = 0;
        while (at_ < midi_.size()) ticks = std::max(ticks, track());
        if (arrangement_.melodyInstrument && !melodyHasProgram_) {
            throw std::runtime_error("the score names no %%MIDI program for the instrument to replace");
        }

        // abc2midi ends each track 26 ticks after the music; rounding to sixteenths takes them off.
        const double quarters = std::round(4 * ticks / ticksPerQuarter) / 4;
        // With 480 ticks to the quarter, 7706 ticks are 64.2 sixteenths, rounded to 64, or 16
        // quarters; at 500,000 microseconds each they last 8 seconds.
        return {.midi = midi_,
                .seconds = quarters * microsecondsPerQuarter_ / 1e6,
                .wholeBars = std::fmod(quarters, quartersPerBar_) == 0};
    }

private:
    /// Returns the length of the track in ticks.
    int track() {
        at_ += 4;  // "MTrk"
        const int size = read(4);
        int ticks = 0;
        for (const size_t end = at_ + size; at_ < end;) {
            ticks += readVariable();
            const int status = read(1);
            if (status >= kSystemExclusive) {
                const int type = status == kMetaEvent ? read(1) : 0;
                const int length = readVariable();
                // Fixed before meta() reads, so that an event it ignores or reads in part is still
                // skipped whole.
                const size_t next = at_ + length;
                meta(type, ticks);
                at_ = next;
            } else {
                channelEvent(status & 0xF0, status & 0x0F);
            }
        }
        return ticks;
    }

    void meta(int type, int ticks) {
        if (type != kTempoMeta && type != kMetreMeta) return;
        if (ticks > 0) throw std::runtime_error("a score keeps one tempo and one metre");
        if (type == kTempoMeta) {
            // At 125 percent, 500,000 microseconds become 400,000. The product fits an int even
            // for the largest three-byte value.
            microsecondsPerQuarter_ = read(3) * 100 / arrangement_.tempoPercent;
            rewrite(3, microsecondsPerQuarter_);
        } else {
            const int beats = read(1);
            // The second byte is a power of two: 6/8 comes as 6 and 3, which gives 4 * 6 / 8 = 3
            // quarters.
            quartersPerBar_ = 4 * beats / std::exp2(read(1));
        }
    }

    void channelEvent(int kind, int channel) {
        const int first = read(1);
        if (kind == kProgramChange && channel == kMelodyChannel) {
            rewrite(1, arrangement_.melodyInstrument.value_or(first));
            melodyHasProgram_ = true;
        }
        // These two kinds have one data byte; reading a second would swallow the start of the next
        // event.
        if (kind == kProgramChange || kind == kChannelPressure) return;

        // A drum's "pitch" chooses the drum.
        if ((kind == kNoteOn || kind == kNoteOff) && channel != kDrumChannel) {
            // Note-offs move with their note-ons, or the shifted notes would go on sounding.
            rewrite(1, std::clamp(first + arrangement_.semitones, 0, 127));
        }
        const int velocity = read(1);
        if (kind == kNoteOn && channel != kMelodyChannel) {
            const bool muted = channel == kDrumChannel && !arrangement_.drums;
            // A note-on with velocity 0 counts as a note-off, so muting needs no bytes removed.
            rewrite(1, muted ? 0 : std::min(velocity * arrangement_.backingPercent / 100, 127));
        }
    }

    int read(int bytes) {
        int value = 0;
        while (bytes-- > 0) value = value << 8 | static_cast<unsigned char>(midi_.at(at_++));
        return value;
    }

    int readVariable() {
        for (int value = 0;;) {
            const int byte = read(1);
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    /// Replaces the number that was read last.
    void rewrite(int bytes, int value) {
        for (int back = 1; back <= bytes; ++back, value >>= 8) midi_[at_ - back] = static_cast<char>(value);
    }

    std::string& midi_;
    Arrangement arrangement_;
    size_t at_ = 0;
    bool melodyHasProgram_ = false;
    // MIDI's own defaults, 120 quarters a minute and 4/4, hold for a score without these events.
    int microsecondsPerQuarter_ = 500'000;
    double quartersPerBar_ = 4;
};

}  // namespace

Performance arrange(std::string midi, const Arrangement& arrangement) {
    return Arranger(midi, arrangement).perform();
}

}  // namespace bake
