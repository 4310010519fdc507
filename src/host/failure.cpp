#include "host/failure.h"

#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/resource/file_utils.h"
#include "engine/resource/printable.h"

namespace host {
namespace {

/// The parser's words for a key of the file that names no setting; what follows them is the key.
constexpr std::string_view noSuchKey = "INI was not able to parse ";
/// A section header of the file comes to the parser as a key of this name inside the section.
constexpr std::string_view sectionStart = ".++";

std::vector<CLI::ConfigItem> itemsOf(const CLI::Config& format, const std::string& text) {
    std::istringstream input(text);
    try {
        return format.from_config(input);
    } catch (const CLI::Error&) {
        return {};
    }
}

/// The number of the line that brings the item called `key` in `text`, 0 if none does. The parser keeps no
/// line numbers, so it is given ever longer beginnings of the file until the item is among what it reads.
std::size_t lineOf(const CLI::Config& format, const std::string& text, const std::string& key) {
    std::vector<std::size_t> ends;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1))
        ends.push_back(end + 1);
    if (ends.empty() || ends.back() < text.size()) ends.push_back(text.size());
    const auto isRead = [&](std::size_t lines) {
        return std::ranges::any_of(itemsOf(format, text.substr(0, ends[lines - 1])),
                                   [&](const CLI::ConfigItem& item) { return item.fullname() == key; });
    };
    // Once an item is read it stays among the items of every longer beginning, so halving finds the line.
    std::size_t low = 1;
    std::size_t high = ends.size() + 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        isRead(middle) ? high = middle : low = middle + 1;
    }
    return low <= ends.size() ? low : 0;
}

std::string settingNames(const CLI::App& app) {
    std::string names;
    for (const CLI::Option* option :
         app.get_options([](const CLI::Option* option) { return option->get_configurable(); })) {
        names += (names.empty() ? "" : ", ") + option->get_single_name();
    }
    return names;
}

/// `named` is the key as the parser's message gives it, which ends at a zero byte of the key; `items` are
/// those of the file `text`.
std::string noSuchKeyMessage(const CLI::App& app, const std::string& text,
                             const std::vector<CLI::ConfigItem>& items, const std::string& named) {
    std::string key = named;
    for (const CLI::ConfigItem& item : items) {
        const std::string name = item.fullname();
        if (name.substr(0, name.find('\0')) == named) {
            key = name;
            break;
        }
    }
    const std::size_t line = lineOf(*app.get_config_formatter(), text, key);
    const std::string where = line > 0 ? " line " + std::to_string(line) + ": " : ": ";
    const bool isSection = key.ends_with(sectionStart);
    const std::string what =
        isSection ? "there is no section '" + engine::shown(key.substr(0, key.size() - sectionStart.size()))
                  : "there is no setting '" + engine::shown(key);
    return where + what + "'; the settings are: " + settingNames(app);
}

}  // namespace

std::string failureMessage(const CLI::App& app, const CLI::Error& error,
                           const std::vector<std::string>& arguments) {
    // A value of the file can be refused as one of the command line is, in the same words.
    const std::string file = app.get_config_ptr()->as<std::string>();
    const std::string text = engine::readFile(file).value_or("");
    std::vector<std::string> inputs = arguments;
    for (const std::string& argument : arguments) {
        if (const std::size_t equals = argument.find('='); equals != std::string::npos)
            inputs.push_back(argument.substr(equals + 1));
    }
    const std::vector<CLI::ConfigItem> items = itemsOf(*app.get_config_formatter(), text);
    for (const CLI::ConfigItem& item : items) {
        inputs.push_back(item.fullname());
        inputs.insert(inputs.end(), item.inputs.begin(), item.inputs.end());
    }

    const std::string what = error.what();
    if (dynamic_cast<const CLI::ConfigError*>(&error) == nullptr)
        return "vorpeld: " + engine::showingInputs(what, inputs) + "\n";
    const std::string reason = what.starts_with(noSuchKey)
                                   ? noSuchKeyMessage(app, text, items, what.substr(noSuchKey.size()))
                                   : ": " + engine::showingInputs(what, inputs);
    return "vorpeld: " + engine::showingInputs(file, inputs) + reason + "\n";
}

}  // namespace host
