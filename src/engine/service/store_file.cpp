#include "engine/service/store_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/service/log.h"

namespace engine {
namespace {

constexpr int busyTimeoutMs = 2000;
constexpr const char* cannotSave = "cannot be written; progress lasts only until the app ends";
constexpr const char* cannotSaveMore =
    "cannot be written; what it holds is read, but new progress lasts only until the app ends";
constexpr const char* cannotSaveOrReadLatest =
    "cannot be written, and its latest progress cannot be read; older progress is read, and new progress "
    "lasts only until the app ends";
constexpr const char* cannotRead =
    "cannot be read, so progress is not shown; new progress lasts only until the app ends";
constexpr const char* inUse =
    "is in use by another copy of the app, and its folder has no file locks to share it by; progress "
    "lasts only until the app ends";
constexpr const char* tooLong =
    "cannot be opened, for its path is longer than the store can open; progress lasts only until the app "
    "ends, unless the data folder is given a shorter path";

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

/// Through no file locks at all, and with the index of the log in this process's memory rather than in a
/// side file that others share; so only where no other process writes the file meanwhile. Opened to
/// read, it writes nothing, not even on closing, so that the file and its log are left as they were.
sqlite::Database openUnlocked(const std::filesystem::path& file, int flags) {
    sqlite::Database database = sqlite::open(file, flags, "unix-none");
    if (!database) return {};
    if (flags & SQLITE_OPEN_READONLY) {
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Before the first read, after which the log's index would be looked for in shared memory.
    if (sqlite3_exec(database.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return {};
    return database;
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

/// Whether SQLite refuses the file for the length of its path: the path, with the links in it followed,
/// has to fit with the name of its longest side file in a buffer of a fixed size.
bool isTooLongToOpen(const std::filesystem::path& file) {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    if (!files) return false;
    std::string full(64 * 1024, '\0');
    if ((files->xFullPathname(files, file.c_str(), int(full.size()), full.data()) & 0xFF) != SQLITE_OK)
        return false;
    return std::strlen(full.c_str()) + std::strlen("-journal") > std::size_t(files->mxPathname);
}

/// A file that is there but refused to this user, as one of another user is.
bool isRefused(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::close(descriptor);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

}  // namespace

StoreFile::StoreFile(std::filesystem::path file) : file_(std::move(file)) {
    Found found = open();
    if (found == Found::Damaged) {
        setAside();
        found = open();
    }
    if (found == Found::Sound) return;
    if (found == Found::InUse) {
        database_.reset();
        state_ = State::InUse;
    } else if (isTooLongToOpen(file_)) {
        database_.reset();
        state_ = State::TooLong;
    } else {
        state_ = openToRead();
    }
    log::problem(file_, problemLine());
}

std::string StoreFile::problemLine() const {
    switch (state_) {
        case State::ReadOnly:
            return cannotSaveMore;
        case State::ReadOnlyWithoutLatest:
            return cannotSaveOrReadLatest;
        case State::Unreadable:
            return cannotRead;
        case State::InUse:
            return lockNote_.empty() ? inUse : std::string(inUse) + "; " + lockNote_;
        case State::TooLong:
            return tooLong;
        default:
            return cannotSave;
    }
}

StoreFile::Found StoreFile::open() {
    createPrivately(file_);
    database_ = sqlite::open(file_, SQLITE_OPEN_READWRITE);
    if (!database_) return Found::Unusable;
    // Not waited for yet, so that a file system that refuses every lock is found out at once. SQLite finds
    // a lock busy where the file system has no lock to give, and an I/O error where it has no locks at all.
    int result = sqlite3_exec(database_.get(), setUp, nullptr, nullptr, nullptr);
    const bool lockRefused = result == SQLITE_BUSY || result == SQLITE_IOERR;
    if (lockRefused && (lock_ || fileLocksFail(file_))) {
        auto unlocked = openWithLockFile();
        if (!unlocked) return Found::InUse;
        database_ = std::move(*unlocked);
        result =
            database_ ? sqlite3_exec(database_.get(), setUp, nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
    } else if (result == SQLITE_BUSY) {
        sqlite3_busy_timeout(database_.get(), busyTimeoutMs);
        result = runSetUp(database_.get());
    }
    if (!database_) return Found::Unusable;
    sqlite3_busy_timeout(database_.get(), busyTimeoutMs);
    if (result != SQLITE_OK) return meansDamage(result) ? Found::Damaged : Found::Unusable;
    {
        const auto check = sqlite::prepare(database_, "PRAGMA integrity_check(1)");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
            return meansDamage(sqlite3_errcode(database_.get())) ? Found::Damaged : Found::Unusable;
        }
        if (sqlite::columnText(check, 0) != "ok") return Found::Damaged;
    }
    // The file reads well, so a table that cannot be built again is read as it stands, never set aside.
    // It cannot take writes then: a read would not find them among the older rows of their key.
    return makeKeysUnique(database_) == SQLITE_OK ? Found::Sound : Found::Unusable;
}

std::optional<sqlite::Database> StoreFile::openWithLockFile() {
    database_.reset();
    if (!lock_) {
        auto taking = LockFile::take(file_.string() + ".lock");
        if (taking.outcome == LockFile::Outcome::HeldByAnother) {
            lockNote_ = std::move(taking.neverEnds);
            return std::nullopt;
        }
        // No copy of the app holds the file then, and none can make the lock to write it.
        if (taking.outcome == LockFile::Outcome::CannotBeMade) return sqlite::Database();
        lock_.emplace(std::move(*taking.lock));
    }
    return openUnlocked(file_, SQLITE_OPEN_READWRITE);
}

StoreFile::State StoreFile::openToRead() {
    // In a folder that cannot be written SQLite cannot make the side files of the write-ahead log, which
    // it needs even to read. No copy of the app can write the file then, so it may be read as it stands;
    // but a file that another copy holds locked is not read past its lock, unless the file system has no
    // locks to hold it by.
    database_ = sqlite::open(sqlite::uriOf(file_, "?mode=ro"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    const int result = readFirst(database_);
    if (isRead(result)) return State::ReadOnly;
    if (result != SQLITE_BUSY || fileLocksFail(file_)) {
        // An app that was killed leaves its last writes in the log, which the file alone does not show.
        bool latestUnread = false;
        if (hasLog(file_)) {
            database_ = openUnlocked(file_, SQLITE_OPEN_READONLY);
            if (isRead(readFirst(database_))) return State::ReadOnly;
            latestUnread = true;
        }
        database_ =
            sqlite::open(sqlite::uriOf(file_, "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (isRead(readFirst(database_)))
            return latestUnread ? State::ReadOnlyWithoutLatest : State::ReadOnly;
    }
    database_.reset();
    return isRefused(file_) ? State::Unreadable : State::Unusable;
}

void StoreFile::setAside() {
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

void StoreFile::forgetOverwritten() {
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

}  // namespace engine
