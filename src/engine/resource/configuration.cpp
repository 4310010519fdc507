/*
 * Reads a property list of strings and answers lookups by key. A file passes through load to
 * merge, which checks the format before it adds entries to values_, and text and number then read
 * from there. Problems are logged instead of thrown, and a missing key yields an empty text or 0.
 */
#include "engine/resource/configuration.h"

#include <charconv>

#include <glib.h>
#include <pugixml.hpp>

#include "engine/resource/file_utils.h"
#include "engine/resource/utf8.h"
#include "engine/service/log.h"

namespace engine {
namespace {

// A value is the sibling right after its key. A missing key gives a null node, which can be
// searched in turn, so nested calls need no checks.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const auto entry : dictionary.children("key")) {
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

}  // namespace

void Configuration::load(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (bytes && merge(std::move(*bytes), file)) {
        source_ = file;
    } else {
        // Moving the contents out leaves the optional engaged, so it still tells an unreadable
        // file from a rejected one.
        log::problem(file, bytes ? "is no strings table of format 1" : "cannot be read");
    }
}

bool Configuration::merge(std::string propertyList, const std::filesystem::path& source) {
    pugi::xml_document document;
    // The parser works inside propertyList itself, which must therefore outlive the document.
    if (!document.load_buffer_inplace(
            propertyList.data(), propertyList.size(),
            pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata)) {
        return false;
    }
    const auto root = document.child("plist").child("dict");
    if (valueOf(valueOf(root, "metadata"), "format").text().as_int() != 1) return false;
    for (const auto key : valueOf(root, "data").children("key")) {
        const auto value = key.next_sibling();
        if (value.name() == std::string_view("key")) continue;
        // The first value for a key stays, and later duplicates are ignored.
        const auto [entry, added] = values_.try_emplace(key.child_value(), value.child_value());
        // Shown, it would be repaired without a word; said here, it is said once.
        if (added && !g_utf8_validate(entry->second.data(), gssize(entry->second.size()), nullptr))
            log::problem(source, "has broken UTF-8 in the text of key " + utf8::repaired(entry->first));
    }
    return true;
}

std::string Configuration::text(const std::string& key) const {
    if (const auto found = values_.find(key); found != values_.end()) return found->second;
    // With no table at all, the one line about the file has said everything.
    if (!source_.empty()) log::problem(source_, "has no key " + key);
    return {};
}

int Configuration::number(const std::string& key) const {
    const std::string digits = text(key);
    int value = 0;
    // Without leading digits, or on overflow, the value stays 0, while "12px" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace engine
