#include "host/options.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

#include <CLI/CLI.hpp>
#include <glib.h>

#include "engine/resource/printable.h"
#include "engine/service/certificates.h"
#include "engine/service/web_address.h"
#include "host/failure.h"
#include "shell/game_list.h"
#include "shell/loading.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr int shortestSide = 120;
constexpr int longestSide = 4096;

/// Beside the program's folder in the build tree, or else where an installation puts them.
fs::path defaultAssets() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = (folder / VORPELD_INSTALLED_ASSETS).lexically_normal();
    return fs::is_directory(installed, error) ? installed : folder.parent_path() / "assets";
}

engine::Size parseSize(const std::string& text) {
    std::smatch sides;
    const auto side = [&](int index) { return std::stoi(sides[index]); };
    if (!std::regex_match(text, sides, std::regex("([0-9]{1,4})x([0-9]{1,4})")) ||
        std::min(side(1), side(2)) < shortestSide || std::max(side(1), side(2)) > longestSide) {
        throw CLI::ValidationError("--size", "'" + text + "' is not WxH with sides from " +
                                                 std::to_string(shortestSide) + " to " +
                                                 std::to_string(longestSide));
    }
    return {float(side(1)), float(side(2))};
}

// Longer than any real address. It keeps what the check has to go through, and what is sent, small.
constexpr std::size_t longestAddress = 2000;

/// The case of a scheme does not matter.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = g_ascii_tolower(c);
    return lower;
}

/// scheme://host followed by what `isBase` allows. Paths get appended to a base address, so it can have no
/// query or fragment. Each part is found by a plain scan: a long address costs time in proportion, not stack.
bool isAddress(std::string_view url, const std::vector<std::string_view>& schemes, bool isBase) {
    // White space as the C locale has it.
    const std::string spaces = " \t\n\v\f\r";
    const std::size_t separator = url.find("://");
    if (separator == url.npos ||
        std::ranges::find(schemes, lowerCase(url.substr(0, separator))) == schemes.end())
        return false;
    url.remove_prefix(separator + 3);
    // No user or password: a host ends where one of them would begin.
    const std::string_view host = url.substr(0, url.find_first_of(spaces + "/?#@"));
    const std::string_view rest = url.substr(host.size());
    if (host.empty()) return false;
    if (rest.empty()) return true;
    if (isBase) return rest.front() == '/' && rest.find_first_of(spaces + "?#") == rest.npos;
    return std::string_view("/?#").find(rest.front()) != rest.npos && rest.find_first_of(spaces) == rest.npos;
}

/// A value goes on as a C string too, which ends at a NUL byte: a path, say, would be cut short unseen. The
/// parser's own words would not tell, for they end at that byte.
std::string checkNoNulByte(const std::string& value) {
    return value.find('\0') == value.npos ? "" : "'" + engine::shown(value) + "' holds a NUL byte";
}

/// A transform runs before every check of its option, so this one looks for a NUL byte itself. A base is
/// also read as the requests will read it, which finds what a plain scan cannot, such as a bad port.
CLI::Validator address(const std::vector<std::string_view>& schemes, bool isBase) {
    const auto check = [=](std::string& url) -> std::string {
        if (std::string fault = checkNoNulByte(url); !fault.empty()) return fault;
        if (url.size() > longestAddress) {
            return "'" + url + "' is longer than the " + std::to_string(longestAddress) +
                   " bytes that an address may have";
        }
        std::string form = "'" + url + "' is not an address of the form https://host";
        if (!isAddress(url, schemes, isBase)) return form;
        if (isBase) {
            if (const std::string fault = engine::sendable(url).fault; !fault.empty())
                return form + ": " + fault;
        }
        const std::size_t separator = url.find("://");
        url.replace(0, separator, lowerCase(url.substr(0, separator)));
        while (isBase && url.ends_with('/')) url.pop_back();
        return {};
    };
    return {check, ""};
}

/// Some editors begin a UTF-8 file with a byte-order mark, which is no part of the first key and begins
/// no line. Elsewhere such bytes belong to what they stand in.
class SettingsFile : public CLI::ConfigBase {
public:
    std::vector<CLI::ConfigItem> from_config(std::istream& input) const override {
        constexpr std::string_view mark = "\xEF\xBB\xBF";
        // Read whole, since the file may be a pipe, which cannot be wound back.
        std::string text(std::istreambuf_iterator<char>(input), {});
        if (text.starts_with(mark)) text.erase(0, mark.size());
        std::istringstream rest(std::move(text));
        return ConfigBase::from_config(rest);
    }
};

/// GLib hands a relative XDG_DATA_HOME or XDG_CONFIG_HOME back as it is, which would put the folder under
/// whichever folder the app was started from. Such a value is not to be used: it is as if it were not set.
fs::path userFolder(const char* fromEnvironment, const char* inHome) {
    const fs::path folder = fromEnvironment;
    return folder.is_absolute() ? folder : g_get_home_dir() / fs::path(inHome);
}

/// Either of these would quietly leave the progress in whatever folder the app was started from.
std::string checkDataFolder(const std::string& folder) {
    if (folder.empty()) return "no folder is named";
    return folder.starts_with('~') ? "write '" + folder + "' in full, without ~" : "";
}

}  // namespace

std::variant<Options, Exit> readOptions(int argc, const char* const* argv) {
    Options options{.games = shell::LoadingSence::objNum};
    std::string dataDir = userFolder(g_get_user_data_dir(), ".local/share") / "vorpeld";
    std::string assets = defaultAssets();

    CLI::App cli("Vorpeld (益智百宝箱): a box of small word, quiz, puzzle and action games.", "vorpeld");
    cli.set_version_flag("--version", "vorpeld " VORPELD_VERSION);
    cli.config_formatter(std::make_shared<SettingsFile>());
    cli.set_config("--config", userFolder(g_get_user_config_dir(), ".config") / "vorpeld/vorpeld.conf",
                   "A file of these settings, one a line, such as: games = 19");
    // No setting is a list, so a space or a comma is part of the value.
    cli.get_config_formatter_base()->arrayDelimiter('\n');
    cli.allow_config_extras(CLI::config_extras_mode::error);
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_option("--data-dir", dataDir, "Where progress is kept")
        ->type_name("DIR")
        ->check(checkNoNulByte)
        ->check(checkDataFolder)
        ->capture_default_str();
    cli.add_option("--assets", assets, "Where the baked assets are")
        ->check(checkNoNulByte)
        ->check(CLI::ExistingDirectory);
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.engine.winSize = parseSize(text); },
           "The size of the window (480x800)")
        ->type_name("WxH")
        ->check(checkNoNulByte);
    cli.add_option("--games", options.games, "How many games the list shows")
        ->check(checkNoNulByte)
        ->check(CLI::Range(1, shell::GateSence::gameCount))
        ->capture_default_str();
    cli.add_option("--server", options.web.server, "The https address that takes feedback and complaints")
        ->type_name("URL")
        ->transform(address({"https"}, true));
    cli.add_option("--policy-host", options.web.policyHost, "The https address of the policy pages")
        ->type_name("URL")
        ->transform(address({"https"}, true));
    cli.add_option("--filing-site", options.web.filingSite, "The page that the filing plate opens")
        ->type_name("URL")
        ->transform(address({"http", "https"}, false));
    cli.add_option("--ca-file", options.engine.caFile, "The certificate authority to trust for --server")
        ->check(checkNoNulByte)
        ->check(CLI::ExistingFile)
        ->check([](const std::string& file) {
            const std::string fault = engine::caFileFault(file);
            return fault.empty() ? "" : "'" + file + "' " + fault;
        });
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    cli.failure_message(
        [&](const CLI::App* app, const CLI::Error& error) { return failureMessage(*app, error, arguments); });

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return Exit{cli.exit(error) == 0 ? 0 : 2};
    }
    options.engine.files = {assets, dataDir};
    return options;
}

}  // namespace host
