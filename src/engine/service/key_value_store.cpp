/*
 * Stores integers and texts by key in an SQLite table, and holds on in memory to what the database
 * refused. The setters go through write(), which adds the new values to unsaved_ and tries to save
 * all of that in one transaction. The getters go through read(), which looks in unsaved_ first, so
 * a value that could not be saved still counts as set.
 */
#include "engine/service/key_value_store.h"

#include <algorithm>
#include <limits>

#include <sqlite3.h>

#include "engine/service/log.h"

namespace engine {

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {}

void KeyValueStore::forgetOverwritten() {
    file_.forgetOverwritten();
}

KeyValueStore::Value KeyValueStore::read(const std::string& key) const {
    if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
    // A failed look-up ends like a missing key, with a default Value. So does a column that is
    // neither integer nor text.
    const auto select = sqlite::prepare(file_.database(), "SELECT value FROM kv WHERE key = ?");
    if (!select) return {};
    sqlite::bindText(select, 1, key);
    if (sqlite3_step(select.get()) != SQLITE_ROW) return {};
    switch (sqlite3_column_type(select.get(), 0)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(select.get(), 0)};
        case SQLITE_TEXT:
            return sqlite::columnText(select, 0);
        default:
            return {};
    }
}

bool KeyValueStore::save(const std::string& key, const Value& value) {
    const auto insert =
        sqlite::prepare(file_.database(), "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    if (!insert) return false;
    sqlite::bindText(insert, 1, key);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(insert.get(), 2, *number);
    } else {
        // Whatever is not an integer must hold a text here, or std::get throws.
        sqlite::bindText(insert, 2, std::get<std::string>(value));
    }
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

// Saves all the values or none. An empty map makes an empty transaction and succeeds.
bool KeyValueStore::save(const std::map<std::string, Value>& values) {
    sqlite3* database = file_.database().get();
    // IMMEDIATE takes the write lock at the start, so a database that another connection is
    // writing to refuses here, before any row is touched.
    if (!database || sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    // Stops at the first row that fails and then skips the COMMIT, which leaves the transaction
    // open for the rollback below.
    const bool saved =
        std::ranges::all_of(values, [this](const auto& entry) { return save(entry.first, entry.second); }) &&
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // A full disk may already have ended the transaction; a busy one has not.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return saved;
}

bool KeyValueStore::write(const std::map<std::string, Value>& values) {
    // A newer value replaces an unsaved one under the same key, so only the latest is tried again.
    for (const auto& [key, value] : values) unsaved_[key] = value;
    // Earlier refusals get another chance, along with these: the disk may have room again.
    if (save(unsaved_)) {
        unsaved_.clear();
        return true;
    }
    log::problem(file_.path(), file_.problemLine());
    // The values stay in unsaved_: if a score is refused and a name is set later, that second call
    // saves both.
    return false;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    const Value value = read(key);
    const auto* number = std::get_if<std::int64_t>(&value);
    using Limits = std::numeric_limits<int>;
    // Clamped rather than cut to its low bits: with a 32-bit int, a stored 3000000000 reads as
    // 2147483647. A key that holds text gives the fallback; nothing is converted.
    return number ? int(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max())) : fallback;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    // Any number but 0 counts as true, and the fallback makes the same trip through 1 or 0.
    return getInt(key, fallback ? 1 : 0) != 0;
}

// A key that holds a number gives the fallback, not its digits.
std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const Value value = read(key);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : fallback;
}

bool KeyValueStore::setInt(const std::string& key, int value) {
    return write({{key, std::int64_t{value}}});
}

bool KeyValueStore::setBool(const std::string& key, bool value) {
    return setInt(key, value ? 1 : 0);
}

bool KeyValueStore::setString(const std::string& key, const std::string& value) {
    return write({{key, value}});
}

// One write for the whole map, so texts that belong together are never saved in part, as could
// happen with a setString() for each.
bool KeyValueStore::setStrings(const std::map<std::string, std::string>& values) {
    return write({values.begin(), values.end()});
}

}  // namespace engine
