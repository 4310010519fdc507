/*
 * Builds one property list from the texts of several contributors. planStrings() passes the same
 * Strings object to them in turn, and their entries land in the data dictionary in that order. The
 * list is turned into text by the recipe, after the last contributor has run.
 */
#include "bake/content/strings.h"

#include <sstream>

#include "bake/content/quizzes.h"
#include "bake/core/files.h"
#include "bake/memory/memory_quiz.h"

namespace bake {
namespace {

// A property list pairs a key with the element right after it, so both are appended together; the
// value comes back empty for the caller to fill.
pugi::xml_node addValue(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void addInterface(Plan& plan, Strings& strings) {
    for (const auto& file : filesIn(plan.sources() / "content", ".tsv")) {
        // Interface texts may be spread over several files, as long as their names begin this way.
        if (!file.filename().string().starts_with("interface")) continue;
        readContent(plan, file.filename(), {.cells = 2},
                    [&](const Row& row, int) { strings.add(row.cells[0], row.cells[1], row); });
    }
}

// Whatever else has texts for the table is one function and one line here.
constexpr void (*kContributors[])(Plan&, Strings&) = {
    addInterface, addWordQuiz, addRiddles, addIdioms, addPictureIdioms, addMemoryQuiz,
};

}  // namespace

Strings::Strings() {
    auto declaration = document_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    auto plist = document_.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const auto root = plist.append_child("dict");
    addValue(addValue(root, "metadata", "dict"), "format", "integer").text() = 1;
    // A pugixml node is a handle into its document, so what is appended here later becomes part of
    // document_.
    data_ = addValue(root, "data", "dict");
}

pugi::xml_node Strings::addEntry(const std::string& key, const char* type, const Row& row) {
    // The key is checked before anything is appended, so a repeated one leaves no half entry
    // behind.
    keys_.add(key, row);
    return addValue(data_, key, type);
}

void Strings::add(const std::string& key, const std::string& text, const Row& row) {
    addEntry(key, "string", row).text() = text.c_str();
}

void Strings::add(const std::string& key, int number, const Row& row) {
    addEntry(key, "integer", row).text() = number;
}

std::string Strings::plist() const {
    std::ostringstream text;
    document_.save(text, "");
    return std::move(text).str();
}

void planStrings(Plan& plan) {
    Strings strings;
    for (const auto contribute : kContributors) contribute(plan, strings);
    plan.add("strings.plist", {plan.sources() / "content"}, [&] { return fileOf(strings.plist()); });
}

}  // namespace bake
