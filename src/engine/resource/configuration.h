#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

/// The strings table: every word that the user sees, by key.
class Configuration {
public:
    /// Merges a property list; for a key that is there already, the first value stays.
    /// A file that cannot be used is reported and changes nothing.
    void load(const std::filesystem::path& file);
    /// The same from memory. False when it is no property list of format 1. A text that is no valid
    /// UTF-8 is reported under `source`, with its key.
    bool merge(std::string propertyList, const std::filesystem::path& source = "strings table");

    /// Empty for a missing key.
    std::string text(const std::string& key) const;
    /// 0 for a missing key or a value that is no number.
    int number(const std::string& key) const;

private:
    std::unordered_map<std::string, std::string> values_;
    /// The file that was loaded last, to name when a key is missing.
    std::string source_;
};

Configuration& strings();

}  // namespace engine
