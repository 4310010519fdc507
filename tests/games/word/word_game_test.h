#pragma once

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/scene/label.h"
#include "support/app_test.h"

/// What the tests of the games that are played with characters share.
struct WordGameTest : AppTest {
    using Row = std::vector<std::string>;
    using Rect = engine::Rect;

    static Row split(const std::string& text, char separator) {
        Row parts;
        std::istringstream stream(text);
        for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
        return parts;
    }

    /// The rows of a content table, read from its source, so that a game's way to its keys is tested too.
    static std::vector<Row> content(const std::string& table) {
        std::vector<Row> rows;
        std::ifstream file(support::assetSources() / "content" / table);
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line[0] != '#') rows.push_back(split(line, '\t'));
        }
        return rows;
    }

    static Row charactersOf(const std::string& word) {
        Row characters;
        for (std::size_t at = 0; at < word.size(); at += 3) characters.push_back(word.substr(at, 3));
        return characters;
    }

    /// The texts shown on the pictures whose names contain `picture`, in drawing order.
    std::vector<Seen> textsOn(const std::string& picture) const {
        auto plates = pictures();
        std::erase_if(plates,
                      [&](const Seen& plate) { return plate.name.find(picture) == std::string::npos; });
        auto found = texts();
        std::erase_if(found, [&](const Seen& text) {
            return std::ranges::none_of(
                plates, [&](const Seen& plate) { return plate.bounds.contains(text.bounds.centre()); });
        });
        return found;
    }

    std::string textOn(const std::string& picture) const {
        std::string joined;
        for (const Seen& text : textsOn(picture)) joined += text.name;
        return joined;
    }

    std::string cells() const { return textOn("target_font_bg"); }
    std::string candidates() const { return textOn("select_font_bg"); }

    void tapOn(const std::string& picture, const std::string& character) {
        const auto offered = textsOn(picture);
        const auto found = std::ranges::find(offered, character, &Seen::name);
        if (found == offered.end()) throw std::runtime_error(character + " is not offered");
        tap(found->bounds.centre());
    }

    void spell(const std::string& word) {
        for (const std::string& character : charactersOf(word)) tapOn("select_font_bg", character);
    }

    /// Waits for a picture, looking only now and then, which keeps long games quick.
    bool await(const std::string& picture) {
        for (int look = 0; look < 20 && !shows(picture); ++look) wait(0.5s);
        return shows(picture);
    }

    /// Whether the lines of the topmost wrapped text lie within an area, given in design pixels.
    testing::AssertionResult paragraphFits(const Rect& area) const {
        auto labels = nodes<engine::Label>();
        std::erase_if(labels, [](const auto* label) { return label->size() == label->textSize(); });
        if (labels.empty()) return testing::AssertionFailure() << "no paragraph is shown";
        const engine::Label& label = *labels.back();
        const auto [width, height] = label.textSize();
        const Rect lines = label.toScene().bounds({0, label.size().height - height, width, height});
        const Rect room = engine::Transform::scaling(ui::designScale()).bounds(area);
        if (room.contains({lines.x, lines.y}) && room.contains({lines.maxX(), lines.maxY()}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no room for " << label.text();
    }

    /// Restarts with a strings table that holds nothing but these entries.
    void useStrings(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string data;
        for (const auto& [key, text] : entries)
            data += fmt::format("<key>{}</key><string>{}</string>", key, text);
        replaceAsset("strings.plist",
                     "<plist><dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                     "</dict><key>data</key><dict>" +
                         data + "</dict></dict></plist>");
    }
};
