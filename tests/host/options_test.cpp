#include "host/options.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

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

}  // namespace
}  // namespace host
