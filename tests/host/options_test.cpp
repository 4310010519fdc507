#include "host/options.h"

#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/resource/printable.h"
#include "support/process.h"

namespace host {
namespace {

using support::Process;

/// Should a value that ought to be refused be taken, the program starts: with its data in `folder`.
Process::Words dataIn(const support::TempFolder& folder) {
    return {"XDG_DATA_HOME=" + folder.path().string()};
}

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

TEST(Settings, AnAddressIsHttpsWithAHostAndNeitherUserNorSpaces) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    engine::writeFile(config, "");
    const std::string longest = "https://a.example/" + std::string(1982, 'p');
    // The flag, the address given, and the address kept.
    const std::tuple<std::string, std::string, std::string> accepted[]{
        {"--server", "https://a.example", "https://a.example"},
        {"--server", "https://a.example:8443/api//", "https://a.example:8443/api"},
        {"--server", "https://127.0.0.1/feedback/@x;y=1&z=%20", "https://127.0.0.1/feedback/@x;y=1&z=%20"},
        {"--server", "https://[::1]:8443/", "https://[::1]:8443"},
        {"--server", "HTTPS://a.example/", "https://a.example"},
        {"--server", "https://例子.测试/", "https://例子.测试"},
        {"--server", longest, longest},
        {"--policy-host", "https://例子.测试/政策/", "https://例子.测试/政策"},
        {"--filing-site", "http://a.example/", "http://a.example/"},
        {"--filing-site", "Http://a.example/", "http://a.example/"},
        {"--filing-site", "https://a.example?q=1", "https://a.example?q=1"},
        {"--filing-site", "https://a.example/x#top@y?z", "https://a.example/x#top@y?z"},
    };
    for (const auto& [flag, given, kept] : accepted) {
        const char* arguments[]{"vorpeld", "--config", config.c_str(), flag.c_str(), given.c_str()};
        const auto options = readOptions(std::size(arguments), arguments);
        ASSERT_TRUE(std::holds_alternative<Options>(options)) << flag << " " << given;
        const shell::WebAddresses& web = std::get<Options>(options).web;
        EXPECT_EQ(flag == "--server"        ? web.server
                  : flag == "--policy-host" ? web.policyHost
                                            : web.filingSite,
                  kept);
    }
    const std::pair<std::string, std::string> refused[]{
        {"--server", "http://a.example"},
        {"--server", "https//a.example"},
        {"--server", "https://"},
        {"--server", "https:///feedback"},
        {"--server", "https://user:secret@a.example"},
        {"--server", "https://a.example?q=1"},
        {"--server", "https://a.example/#top"},
        {"--server", "https://a.example/a b"},
        {"--server", "https://a.example/a\tb"},
        {"--server", "https://a.example/\v"},
        {"--server", " https://a.example"},
        {"--server", longest + "p"},
        {"--policy-host", "https://a b.example"},
        {"--filing-site", "file:///etc"},
        {"--filing-site", "https://user@a.example"},
        {"--filing-site", "https://a.example@b"},
        {"--filing-site", "https://a.example/\n"},
    };
    for (const auto& [flag, given] : refused) {
        Process run({support::program(), "--config", config, flag, given}, dataIn(folder));
        EXPECT_EQ(run.wait(), 2) << flag << " " << engine::escaped(given);
        EXPECT_THAT(run.output(), testing::StartsWith("vorpeld: " + flag + ": '")) << engine::escaped(given);
    }
}

TEST(Settings, AnAddressThatCannotBeSentIsRefusedWithThePartThatIsWrong) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    engine::writeFile(config, "");
    const std::string port = "its port is not a number from 1 to 65535";
    const std::string host = "its host holds a character that no host name has";
    const std::tuple<std::string, std::string, std::string> cases[]{
        {"--server", "https://a.example:0", port},
        {"--server", "https://a.example:65536/", port},
        {"--server", "https://a.example:abc", port},
        {"--server", "https://a.example:1:2", port},
        {"--policy-host", "https://a.example:0/", port},
        {"--server", "https://:443", "it names no host"},
        {"--server", "https://[::1/", "its host is no IPv6 address in brackets"},
        {"--server", "https://a\\b.example", host},
        {"--server", "https://a\x01.example", host},
        {"--policy-host", "https://a\x7f.example", host},
        {"--server", "https://a.example/\x1b", "its path holds a control character"},
        {"--server", "https://例子\u200d.测试", "its host is no domain name: "},
    };
    for (const auto& [flag, given, part] : cases) {
        Process run({support::program(), "--config", config, flag, given}, dataIn(folder));
        EXPECT_EQ(run.wait(), 2) << flag << " " << engine::escaped(given);
        EXPECT_THAT(run.output(), testing::StartsWith("vorpeld: " + flag + ": '")) << engine::escaped(given);
        EXPECT_THAT(run.output(), testing::HasSubstr("' is not an address of the form https://host: " + part))
            << engine::escaped(given);
    }
}

TEST(Settings, ACertificateAuthorityFileThatCannotBeReadIsRefused) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    engine::writeFile(config, "");
    const std::string certificates = engine::readFile("/etc/ssl/certs/ca-certificates.crt").value();
    const std::string end = "-----END CERTIFICATE-----\n";
    const std::string first = certificates.substr(0, certificates.find(end) + end.size());
    const std::string noCertificate = "holds no certificate that can be read";
    const std::pair<std::string, std::string> cases[]{
        {"", noCertificate},
        {"not a certificate\n", noCertificate},
        {first.substr(0, first.size() / 2), noCertificate},
        {first + "-----BEGIN CERTIFICATE-----\nAAAA\n" + end, noCertificate},
    };
    const std::string file = folder / "authority.pem";
    for (const auto& [text, fault] : cases) {
        engine::writeFile(file, text);
        Process run({support::program(), "--config", config, "--ca-file", file}, dataIn(folder));
        EXPECT_EQ(run.wait(), 2) << text.size();
        EXPECT_EQ(run.output(), fmt::format("vorpeld: --ca-file: '{}' {}\n", file, fault)) << text.size();
    }
    const char* arguments[]{"vorpeld", "--config", config.c_str(), "--ca-file", file.c_str()};
    for (const std::string& good : {certificates, first}) {
        engine::writeFile(file, good);
        EXPECT_TRUE(std::holds_alternative<Options>(readOptions(std::size(arguments), arguments)))
            << good.size();
    }

    // A program that starts is root again, so a file of another user is asked for here.
    std::filesystem::permissions(file, std::filesystem::perms::none);
    const support::HeldToModes held;
    testing::internal::CaptureStderr();
    const auto refused = readOptions(std::size(arguments), arguments);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vorpeld: --ca-file: '" + file + "' cannot be read: Permission denied\n");
    ASSERT_TRUE(std::holds_alternative<Exit>(refused));
    EXPECT_EQ(std::get<Exit>(refused).status, 2);
}

TEST(Settings, AnAddressFarLongerThanAnyRealOneIsRefusedInOneLine) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    for (const std::string flag : {"--server", "--policy-host", "--filing-site"}) {
        const std::string tooLong = "https://127.0.0.1/" + std::string(100'000, 'A');
        engine::writeFile(config, flag.substr(2) + " = https://127.0.0.1/" + std::string(1 << 20, 'A'));
        for (const Process::Words& given : {Process::Words{"--config", "/nowhere.conf", flag, tooLong},
                                            Process::Words{"--config", config}}) {
            Process::Words command{support::program()};
            command.insert(command.end(), given.begin(), given.end());
            Process run(command, dataIn(folder));
            EXPECT_EQ(run.wait(), 2) << flag << " " << given.size();
            EXPECT_THAT(run.output(),
                        testing::MatchesRegex("vorpeld: " + flag + ": 'https://127.0.0.1/A+…' [^\n]*\n"));
        }
    }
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

TEST(Settings, AFileMayBeginWithAByteOrderMark) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    const std::string mark = "\xEF\xBB\xBF";
    engine::writeFile(config, mark + "games = 12\n");
    const char* arguments[]{"vorpeld", "--config", config.c_str()};
    EXPECT_EQ(std::get<Options>(readOptions(std::size(arguments), arguments)).games, 12);

    // Elsewhere the mark is part of a key, and the lines are counted as the file has them.
    const std::pair<std::string, std::string> cases[]{
        {mark + "games = 12\n\nfrobnicate = yes\n", "line 3: there is no setting 'frobnicate'"},
        {"games = 12\n" + mark + "size = 480x800\n", "line 2: there is no setting '" + mark + "size'"},
        {mark + mark + "games = 12\n", "line 1: there is no setting '" + mark + "games'"},
    };
    for (const auto& [text, named] : cases) {
        engine::writeFile(config, text);
        Process run({support::program(), "--config", config}, dataIn(folder));
        EXPECT_EQ(run.wait(), 2) << engine::escaped(text);
        EXPECT_THAT(run.output(), testing::HasSubstr(named));
    }
}

TEST(Settings, AnErrorShowsWhatIsNotTextEscapedAndCutsALongValue) {
    const support::TempFolder folder;
    const std::string config = folder / "vorpeld.conf";
    const std::string data = folder / "data";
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
        // Only a line of the parser's would name what is wrong, and a path would be cut short quietly.
        {{}, std::string("games = 1\0 9", 12), R"(--games: '1\x00 9' holds a NUL byte)"},
        {{},
         "data-dir = " + data + std::string("\0b", 2),
         "--data-dir: '" + data + R"(\x00b' holds a NUL byte)"},
        {{},
         std::string("server = https://a.example\0.b", 29),
         R"(--server: 'https://a.example\x00.b' holds)"},
        {{}, garbage, "vorpeld: " + config},
    };
    for (const auto& [flags, file, shown] : cases) {
        Process::Words command{support::program(), "--config", config};
        command.insert(command.end(), flags.begin(), flags.end());
        engine::writeFile(config, file);
        Process run(command, dataIn(folder));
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
