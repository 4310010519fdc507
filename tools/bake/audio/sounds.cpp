/*
 * Turns the rows of two tables into planned sound files. planTable() gives the plan a callback for
 * each row; recipeFor() checks the cells and returns a text of what the sound depends on, together
 * with the action that makes it. That action, make(), compiles the score, arranges it, plays it,
 * masters it and encodes it, in that order.
 */
#include "bake/audio/sounds.h"

#include <fmt/format.h>

#include "bake/audio/mastering.h"
#include "bake/audio/midi.h"
#include "bake/audio/programs.h"
#include "bake/core/files.h"
#include "bake/core/table.h"
#include "bake/core/text.h"

namespace bake {
namespace {

// The number of a value goes into the recipe's text, so reordering these changes that text.
enum class Use { Tune, Effect };

struct Sound {
    Use use;
    fs::path score;
    int number = 1;
    Arrangement arrangement;
    int decibels = 0;
};

void setOption(Sound& sound, const std::string& option) {
    const auto sides = split(option, '=');
    if (sides.size() != 2) throw std::runtime_error("'" + option + "' is not of the form name=number");
    const std::string& name = sides[0];
    // Both bounds are allowed: tempo takes 50 and 200 but not 49.
    const auto within = [&](int least, int most) {
        const int value = toInteger(sides[1]);
        if (value >= least && value <= most) return value;
        throw std::runtime_error(fmt::format("{} goes from {} to {}", name, least, most));
    };
    if (name == "tempo") {
        sound.arrangement.tempoPercent = within(50, 200);
    } else if (name == "instrument") {
        sound.arrangement.melodyInstrument = within(0, 127);
    } else if (name == "backing") {
        sound.arrangement.backingPercent = within(0, 200);
    } else if (name == "transpose") {
        sound.arrangement.semitones = within(-24, 24);
    } else if (name == "drums") {
        sound.arrangement.drums = within(0, 1) == 1;
    } else if (name == "gain") {
        sound.decibels = within(-20, 0);
    } else {
        throw std::runtime_error("there is no option '" + name + "'");
    }
}

void make(const Sound& sound, const fs::path& output) {
    const auto [midi, seconds, wholeBars] =
        arrange(compileScore(sound.score, sound.number, output), sound.arrangement);
    // This has to come before mastering: masterTune() wraps the samples round a loop of this
    // length, and a length of 0 would make it divide by zero.
    if (seconds <= 0) throw SourceError({sound.score}, "the score has no notes");
    // abc2midi lets a short first or last bar pass, but the loop would stumble over it.
    if (sound.use == Use::Tune && !wholeBars) {
        throw SourceError({sound.score}, "the first and last bars do not add up to whole bars");
    }
    // Both take the length after arranging, so a changed tempo is already counted in the seconds.
    const auto master = sound.use == Use::Tune ? masterTune : masterEffect;
    encode(master(synthesise(midi, output), seconds, sound.decibels), output);
}

Recipe recipeFor(const Row& row, Use use, const fs::path& scores) {
    row.expectCells(2, 3);
    const fs::path extension = fs::path(row.cells[0]).extension();
    row.expect(extension == ".mp3" || extension == ".wav", "a sound's name ends in .mp3 or .wav");
    const auto reference = split(row.cells[1], ':');
    row.expect(reference.size() <= 2, "a score is named as file or file:number");

    Sound sound{.use = use, .score = scores / (reference[0] + ".abc")};
    // "march:2" means score 2 of march.abc, while plain "march" keeps number 1.
    if (reference.size() == 2) sound.number = toInteger(reference[1]);
    const std::string options = row.cells.size() == 3 ? row.cells[2] : "";
    for (const auto& option : words(options)) setOption(sound, option);
    // The action holds its own copy of the sound, because the local one is gone once this function
    // returns.
    return {fmt::format("{} {} {}\n{}", static_cast<int>(use), sound.number, options, readFile(sound.score)),
            [sound](const fs::path& output) { make(sound, output); }};
}

void planTable(Plan& plan, Use use, const std::string& name) {
    const fs::path scores = plan.sources() / "audio" / name;
    const fs::path table = plan.sources() / "audio" / (name + ".tsv");
    if (!fs::exists(table)) return;
    for (const Row& row : readTable(table)) {
        // The callback refers to the row and the parameters instead of copying them, so it must
        // not be called after this loop has ended.
        plan.add(row.cells[0], row.where, [&] { return recipeFor(row, use, scores); });
    }
}

}  // namespace

void planSounds(Plan& plan) {
    planTable(plan, Use::Tune, "tunes");
    planTable(plan, Use::Effect, "effects");
}

}  // namespace bake
