#include "engine/service/key_value_store.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/service/log.h"
#include "engine/service/sqlite_copy.h"

namespace engine {
namespace {

constexpr int busyTimeoutMs = 2000;
constexpr const char* cannotSave = "cannot be written; progress lasts only until the app ends";
constexpr const char* cannotSaveMore =
    "cannot be written; what it holds is read, but new progress lasts only until the app ends";
constexpr const char* cannotSaveOrReadLatest =
    "cannot be written, and its latest progress cannot be read; older progress is read, and new progress "
    "lasts only until the app ends";

// The write-ahead log makes a write safe from a kill without stalling the frame on the disk.
// secure_delete wipes a replaced text instead of leaving it in a free page.
constexpr const char* setUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value); SELECT key, value FROM kv LIMIT 0";

/// SQLite would create the file readable by all; its side files copy the mode that they find.
void createPrivately(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0) ::close(descriptor);
}

int runSetUp(sqlite3* database) {
    int result = SQLITE_BUSY;
    // Changing the journal mode does not wait for another copy of the app by itself.
    for (int attempt = 0; attempt < 3 && result == SQLITE_BUSY; ++attempt) {
        if (attempt > 0) sqlite3_sleep(100);
        result = sqlite3_exec(database, setUp, nullptr, nullptr, nullptr);
    }
    return result;
}

// Without a unique key each write would add a row and each read find the oldest. Such a table is built
// again with the newest row of each key. The check is made inside the transaction, so that a second copy
// of the app that starts at the same time finds the work done.
constexpr const char* findUniqueKeys =
    "SELECT 1 FROM pragma_index_list('kv') AS list WHERE list.\"unique\" AND NOT list.partial"
    " AND (SELECT group_concat(name) FROM pragma_index_info(list.name)) = 'key' COLLATE NOCASE";
constexpr const char* findRowids =
    "SELECT NOT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'kv'";
constexpr const char* rebuildFromRowids =
    "CREATE TABLE kv_rebuilt(key TEXT PRIMARY KEY, value);"
    "INSERT INTO kv_rebuilt SELECT key, value FROM kv"
    " WHERE rowid IN (SELECT max(rowid) FROM kv GROUP BY key);"
    "DROP TABLE kv; ALTER TABLE kv_rebuilt RENAME TO kv";
// A table without rowids keeps its rows in the order of its primary key, which says nothing of when they
// were written, so no row can be told to be the newest. The row kept is the one that a read of the key has
// always found, so that no value changes under the player.
constexpr const char* rebuildWithoutRowids =
    "CREATE TABLE kv_rebuilt(key TEXT PRIMARY KEY, value);"
    "INSERT INTO kv_rebuilt SELECT keys.key, (SELECT value FROM kv WHERE kv.key = keys.key)"
    " FROM (SELECT DISTINCT key FROM kv) AS keys;"
    "DROP TABLE kv; ALTER TABLE kv_rebuilt RENAME TO kv";

int rebuild(const sqlite::Database& handle) {
    const char* sql = nullptr;
    {
        // Ended before the rebuild, since no table may be dropped while a statement reads.
        const auto find = sqlite::prepare(handle, findRowids);
        if (!find || sqlite3_step(find.get()) != SQLITE_ROW) return sqlite3_errcode(handle.get());
        sql = sqlite3_column_int(find.get(), 0) ? rebuildFromRowids : rebuildWithoutRowids;
    }
    return sqlite3_exec(handle.get(), sql, nullptr, nullptr, nullptr);
}

int makeKeysUnique(const sqlite::Database& handle) {
    sqlite3* database = handle.get();
    int result = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;
    {
        const auto find = sqlite::prepare(handle, findUniqueKeys);
        result = find ? sqlite3_step(find.get()) : sqlite3_errcode(database);
    }
    if (result == SQLITE_DONE) result = rebuild(handle);
    if (result == SQLITE_ROW || result == SQLITE_OK) {
        result = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
}

/// The name of a file as SQLite reads it with options.
std::string uriOf(const std::filesystem::path& file, const char* options) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* hex = "0123456789ABCDEF";
            uri += {'%', hex[(unsigned char)c >> 4], hex[c & 0xF]};
        } else {
            uri += c;
        }
    }
    return uri + options;
}

bool meansDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// SQLITE_ROW or SQLITE_DONE where the table can be read.
int readFirst(const sqlite::Database& database) {
    const auto select = sqlite::prepare(database, "SELECT key, value FROM kv LIMIT 1");
    return select ? sqlite3_step(select.get()) : sqlite3_errcode(database.get());
}

bool isRead(int result) {
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

/// Whether the write-ahead log may hold writes that the file itself lacks.
bool hasLog(const std::filesystem::path& file) {
    std::error_code error;
    // A log that cannot even be looked at may hold anything.
    const auto size = std::filesystem::file_size(file.string() + "-wal", error);
    return error ? error != std::errc::no_such_file_or_directory : size > 0;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    Health health = open();
    if (health == Health::Damaged) {
        setAside();
        health = open();
    }
    if (health == Health::Unusable) readOnly_ = openToRead();
    if (health != Health::Sound) log::problem(file_, problemLine());
}

bool KeyValueStore::openToRead() {
    // In a folder that cannot be written SQLite cannot make the side files of the write-ahead log, which
    // it needs even to read. No copy of the app can write the file then, so it may be read as it stands;
    // but a file that another copy holds locked is not read past its lock.
    database_ = sqlite::open(uriOf(file_, "?mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    const int result = readFirst(database_);
    if (isRead(result)) return true;
    if (result != SQLITE_BUSY) {
        // An app that was killed leaves its last writes in the log, which the file alone does not show.
        if (hasLog(file_)) {
            database_ = sqlite::readPrivateCopy(file_);
            if (isRead(readFirst(database_))) return true;
            latestUnread_ = true;
        }
        database_ = sqlite::open(uriOf(file_, "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (isRead(readFirst(database_))) return true;
    }
    database_.reset();
    latestUnread_ = false;
    return false;
}

const char* KeyValueStore::problemLine() const {
    if (!readOnly_) return cannotSave;
    return latestUnread_ ? cannotSaveOrReadLatest : cannotSaveMore;
}

KeyValueStore::Health KeyValueStore::open() {
    createPrivately(file_);
    database_ = sqlite::open(file_, SQLITE_OPEN_READWRITE);
    if (!database_) return Health::Unusable;
    sqlite3_busy_timeout(database_.get(), busyTimeoutMs);

    const int result = runSetUp(database_.get());
    if (result != SQLITE_OK) return meansDamage(result) ? Health::Damaged : Health::Unusable;
    {
        const auto check = sqlite::prepare(database_, "PRAGMA integrity_check(1)");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
            return meansDamage(sqlite3_errcode(database_.get())) ? Health::Damaged : Health::Unusable;
        }
        if (sqlite::columnText(check, 0) != "ok") return Health::Damaged;
    }
    // The file reads well, so a table that cannot be built again is read as it stands, never set aside.
    // It cannot take writes then: a read would not find them among the older rows of their key.
    return makeKeysUnique(database_) == SQLITE_OK ? Health::Sound : Health::Unusable;
}

void KeyValueStore::setAside() {
    database_.reset();
    std::error_code error;
    std::string aside = file_.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        aside = file_.string() + ".damaged" + std::to_string(n);
    }
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::filesystem::rename(file_.string() + suffix, aside + suffix, error);
    }
    if (!error) log::problem(file_, "is damaged; kept as " + aside + ", starting afresh");
}

void KeyValueStore::forgetOverwritten() {
    // With secure_delete, copying the log back overwrites the old pages and zeroes what they freed.
    sqlite3_exec(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    const std::string aside = file_.filename().string() + ".damaged";
    std::vector<std::filesystem::path> copies;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file_.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(aside)) copies.push_back(entry->path());
    }
    for (const auto& copy : copies) std::filesystem::remove(copy, error);
}

KeyValueStore::Value KeyValueStore::read(const std::string& key) const {
    if (const auto found = unsaved_.find(key); found != unsaved_.end()) return found->second;
    const auto select = sqlite::prepare(database_, "SELECT value FROM kv WHERE key = ?");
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
    const auto insert = sqlite::prepare(database_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
    if (!insert) return false;
    sqlite::bindText(insert, 1, key);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(insert.get(), 2, *number);
    } else {
        sqlite::bindText(insert, 2, std::get<std::string>(value));
    }
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

bool KeyValueStore::save(const std::map<std::string, Value>& values) {
    sqlite3* database = database_.get();
    if (!database || sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    const bool saved =
        std::ranges::all_of(values, [this](const auto& entry) { return save(entry.first, entry.second); }) &&
        sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // A full disk may already have ended the transaction; a busy one has not.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    return saved;
}

bool KeyValueStore::write(const std::map<std::string, Value>& values) {
    for (const auto& [key, value] : values) unsaved_[key] = value;
    // Earlier refusals get another chance, along with these: the disk may have room again.
    if (save(unsaved_)) {
        unsaved_.clear();
        return true;
    }
    log::problem(file_, problemLine());
    return false;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    const Value value = read(key);
    const auto* number = std::get_if<std::int64_t>(&value);
    using Limits = std::numeric_limits<int>;
    return number ? int(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max())) : fallback;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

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

bool KeyValueStore::setStrings(const std::map<std::string, std::string>& values) {
    return write({values.begin(), values.end()});
}

}  // namespace engine
