#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/service/store_file.h"

namespace engine {

/// What the app remembers between runs. A write that the file has kept outlives the process.
/// A value of another type than the one asked for reads as the fallback.
class KeyValueStore {
public:
    /// Never fails: a damaged file is set aside, and without a usable one values last for this run.
    explicit KeyValueStore(std::filesystem::path file);

    int getInt(const std::string& key, int fallback = 0) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    /// False when the file has not kept the value, which then lasts only for this run.
    bool setInt(const std::string& key, int value);
    bool setBool(const std::string& key, bool value);
    bool setString(const std::string& key, const std::string& value);
    /// The file keeps all of them or none.
    bool setStrings(const std::map<std::string, std::string>& values);

    /// Leaves the values that have been overwritten in no file: the log is written into the file and
    /// emptied, and the copies of damaged files that were set aside are removed.
    void forgetOverwritten();

private:
    using Value = std::variant<std::monostate, std::int64_t, std::string>;

    Value read(const std::string& key) const;
    bool write(const std::map<std::string, Value>& values);
    /// In one transaction.
    bool save(const std::map<std::string, Value>& values);
    bool save(const std::string& key, const Value& value);

    StoreFile file_;
    /// Writes that the file has refused so far.
    std::map<std::string, Value> unsaved_;
};

KeyValueStore& store();

}  // namespace engine
