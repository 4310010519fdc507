#include "host/options.h"

#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resource/printable.h"
#include "support/process.h"

namespace host {
namespace {

using support::Process;

TEST(Settings, ComeFromAConfigFileAndFlagsOverrideThem) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    engine::writeFile(config,
                      "games = 12\nsize = 720x1280\nserver = \"https://a.example:8443/\"\n"
                      "data-dir = /my games/old,new\n");
    const char* arguments[]{"vorpeld", "--config", config.c_str(), "--games", "19"};
    const auto options = std::get<Options>(readOptions(std::size(arguments), arguments));
    EXPECT_EQ(options.games, 19);
    EXPECT_EQ(options.engine.winSize, (engine::Size{720, 1280}));
    EXPECT_EQ(options.engine.files.writableFolder, "/my games/old,new");
    EXPECT_EQ(options.web.server, "https://a.example:8443");
}

TEST(Settings, ABadValueGetsOneLineThatNamesIt) {
    const std::pair<std::string, std::string> cases[]{
        {"--size", "480"},
        {"--size", "0x800"},
        {"--size", "99999999999x1"},
        {"--games", "20"},
        {"--games", "many"},
        {"--server", "http://a.example"},
        {"--server", "https://"},
        {"--policy-host", "--version"},
        {"--filing-site", "file:///etc"},
        {"--ca-file", "/nowhere.pem"},
        {"--assets", "/nowhere"},
        {"--data-dir", "~/games"},
        {"--colour", "red"},
    };
    for (const auto& [flag, value] : cases) {
        Process run({support::program(), fmt::format("{}={}", flag, value)});
        EXPECT_EQ(run.wait(), 2) << flag << " " << value;
        EXPECT_THAT(run.output(), testing::MatchesRegex("vorpeld: [^\n]*" + flag + "[^\n]*\n"));
    }
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    for (const auto& [line, named] :
         {std::pair{"data-dir =", "--data-dir"}, {"colour = red", "vorpeld.conf"}}) {
        engine::writeFile(config, line);
        Process run({support::program(), "--config", config});
        EXPECT_EQ(run.wait(), 2) << line;
        EXPECT_THAT(run.output(), testing::HasSubstr(named));
    }
    Process version({support::program(), "--version"});
    EXPECT_EQ(version.wait(), 0);
    EXPECT_THAT(version.output(), testing::StartsWith("vorpeld 1."));
}

TEST(Settings, IgnoreARelativeFolderInTheEnvironment) {
    const support::TempFolder home;
    const std::string at = home.path();
    const std::pair<std::string, std::string> cases[]{
        {"XDG_DATA_HOME=rel/data", "--data-dir DIR=" + at + "/.local/share/vorpeld\n"},
        {"XDG_DATA_HOME=./data", "--data-dir DIR=" + at + "/.local/share/vorpeld\n"},
        {"XDG_DATA_HOME=/srv/data", "--data-dir DIR=/srv/data/vorpeld\n"},
        {"XDG_CONFIG_HOME=rel/config", "--config=" + at + "/.config/vorpeld/vorpeld.conf\n"},
        {"XDG_CONFIG_HOME=/srv/config", "--config=/srv/config/vorpeld/vorpeld.conf\n"},
    };
    for (const auto& [variable, shown] : cases) {
        // The folders are known only once a process, so each is asked of a new one.
        Process run({support::program(), "--help"}, {"HOME=" + at, variable});
        EXPECT_EQ(run.wait(), 0) << variable;
        EXPECT_THAT(run.output(), testing::HasSubstr(shown)) << variable;
    }
}

TEST(Settings, AKeyThatIsNoSettingIsNamedWithItsLine) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    const std::string settings =
        "the settings are: data-dir, assets, size, games, server, policy-host, filing-site, ca-file\n";
    const std::pair<std::string, std::string> cases[]{
        {"games = 12\n\n# frobnicate = no\nfrobnicate = yes\n", "line 4: there is no setting 'frobnicate'"},
        {"frobnicate", "line 1: there is no setting 'frobnicate'"},
        {"window.size = 480x800", "line 1: there is no setting 'window.size'"},
        {"size = 480x800\n[window]\nsize = 480x800\n", "line 2: there is no section 'window'"},
    };
    for (const auto& [text, named] : cases) {
        engine::writeFile(config, text);
        Process run({support::program(), "--config", config});
        EXPECT_EQ(run.wait(), 2) << text;
        EXPECT_EQ(run.output(), fmt::format("vorpeld: {} {}; {}", config, named, settings));
    }
}

TEST(Settings, AnErrorShowsWhatIsNotTextEscapedAndCutsALongValue) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    const std::string digits(100'000, '9');
    const std::string cut = std::string(60, '9') + "…";
    std::string garbage(4096, 0);
    std::ranges::generate(garbage, std::mt19937(1));

    struct Case {
        Process::Words flags;
        std::string file;
        std::string shown;
    };
    const Case cases[]{
        {{"--size=" + digits + "x1"}, "", "'" + cut + "' is not WxH"},
        {{"--games", digits}, "", "Value " + cut + " not in range"},
        {{"--assets=\x9f\x01"}, "", R"(Directory does not exist: \x9f\x01)"},
        {{"--data-dir=~\x1b[2J"}, "", R"(write '~\x1b[2J' in full)"},
        {{"--co\x9flour"}, "", R"(not expected: --co\x9flour)"},
        {{}, "size = " + digits, "--size: '" + cut + "'"},
        {{}, "fr\x9fob = 1", R"(there is no setting 'fr\x9fob')"},
        {{}, digits + " = 1", "there is no setting '" + cut + "'"},
        {{}, std::string("games = 3\nab\0cd = 1", 19), R"(line 2: there is no setting 'ab\x00cd')"},
        {{}, garbage, "vorpeld: " + config},
    };
    for (const auto& [flags, file, shown] : cases) {
        Process::Words command{support::program(), "--config", config};
        command.insert(command.end(), flags.begin(), flags.end());
        engine::writeFile(config, file);
        Process run(command);
        EXPECT_EQ(run.wait(), 2) << shown;
        const std::string output = run.output();
        EXPECT_THAT(output, testing::HasSubstr(shown));
        EXPECT_LT(output.size(), 300u) << shown;
        ASSERT_TRUE(output.ends_with('\n')) << shown;
        const std::string line = output.substr(0, output.size() - 1);
        EXPECT_EQ(engine::escaped(line), line) << "raw bytes are printed for " << shown;
    }
}

}  // namespace
}  // namespace host
