#include "bake/audio/programs.h"

#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <glib.h>

#include "bake/core/files.h"
#include "bake/core/owned.h"
#include "bake/core/text.h"

namespace bake {
namespace {

constexpr const char* kSoundBank = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Runs a program, with no shell between, and returns what it printed.
std::string run(std::vector<std::string> command) {
    std::vector<char*> argv(command.size() + 1);
    for (size_t i = 0; i < command.size(); ++i) argv[i] = command[i].data();
    char* out = nullptr;
    char* err = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                      &status, nullptr)) {
        throw std::runtime_error("cannot run " + command[0] + "; is it installed?");
    }
    const Owned<char, g_free> ownedOut(out);
    const Owned<char, g_free> ownedErr(err);
    std::string printed = std::string(out) + err;
    if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], trim(printed)));
    return printed;
}

/// Absolute, so that no program can take it for an option.
std::string beside(const fs::path& output, const char* extension) {
    return fs::absolute(output).string() + extension;
}

}  // namespace

std::string compileScore(const fs::path& score, int number, const fs::path& output) {
    const std::string midi = beside(output, ".mid");
    const std::string printed = run({"abc2midi", fs::absolute(score), std::to_string(number), "-o", midi});
    // abc2midi reports success even when it has had to guess at the music.
    const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    if (std::smatch match; std::regex_search(printed, match, complaint)) {
        throw SourceError({score, toInteger(match.str(1))}, match.str(2));
    }
    return readFile(midi);
}

Samples synthesise(const std::string& midi, const fs::path& output) {
    // FluidSynth would go on with another bank, or with none.
    if (!fs::exists(kSoundBank)) throw std::runtime_error("the package timgm6mb-soundfont is not installed");
    const std::string arranged = beside(output, ".mid");
    const std::string played = beside(output, ".f32");
    writeFile(arranged, midi);
    // The empty command file stands in for the user's own, which would change the sound. Large blocks save
    // time. The bank is loaded whole: a sample loaded only when a note asks for it ends in a loud knock,
    // which a wood block, so short, lets through.
    run({"fluidsynth", "-niq", "--load-config=/dev/null", "--chorus=0", "--audio-bufsize=4096",
         fmt::format("--sample-rate={}", kSampleRate), "--audio-file-type=raw", "--audio-file-format=float",
         "--fast-render=" + played, kSoundBank, arranged});

    Samples samples(fs::file_size(played) / sizeof(float));
    std::ifstream in(played, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float))) {
        throw std::runtime_error("cannot read " + played);
    }
    fs::remove(played);
    return samples;
}

void encode(const Samples& samples, const fs::path& output) {
    const std::string raw = beside(output, ".f32");
    const std::string wave = beside(output, ".wav");
    writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    run({"sox", "--no-dither", "-r", std::to_string(kSampleRate), "-c", "2", raw, "-b", "16", wave});
    fs::remove(raw);
    if (output.extension() == ".wav") {
        fs::rename(wave, output);
    } else {
        // LAME's header tells the decoder how much padding to drop, which keeps a loop in time.
        run({"lame", "--quiet", "--noreplaygain", "-V", "5", "--resample", "44.1", wave,
             fs::absolute(output)});
        fs::remove(wave);
    }
}

}  // namespace bake
