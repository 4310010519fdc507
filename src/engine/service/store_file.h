#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/service/lock_file.h"
#include "engine/service/sqlite.h"

namespace engine {

/// Finds the store's file and opens it as well as it can be opened: a damaged file is set aside and a
/// new one made; in a folder that cannot be written, what the file and its log hold is read as it stands;
/// where the file system has no locks, a lock file of its own keeps a second copy of the app away.
/// It says once what falls short.
class StoreFile {
public:
    enum class State {
        Sound,
        /// Read with all that it holds, but not written.
        ReadOnly,
        /// Read without the last writes of its log, and not written.
        ReadOnlyWithoutLatest,
        /// There, but not to be opened by this user.
        Unreadable,
        /// Held by another copy of the app, in a folder without file locks.
        InUse,
        /// At a path longer than SQLite opens.
        TooLong,
        /// Neither read nor written.
        Unusable,
    };

    explicit StoreFile(std::filesystem::path file);

    const std::filesystem::path& path() const { return file_; }
    /// Null unless the file can be read.
    const sqlite::Database& database() const { return database_; }
    State state() const { return state_; }
    /// What is said when a write cannot be kept.
    std::string problemLine() const;

    /// The log is written into the file and emptied, and the copies of damaged files that were set aside
    /// are removed.
    void forgetOverwritten();

private:
    enum class Found { Sound, Damaged, Unusable, InUse };

    Found open();
    /// The file without locks, once this app's own lock is held; nothing when another copy holds it.
    std::optional<sqlite::Database> openWithLockFile();
    /// For a file that can be read but not written.
    State openToRead();
    void setAside();

    std::filesystem::path file_;
    /// Held for as long as the database is open, so declared before it.
    std::optional<LockFile> lock_;
    /// Where another holds the lock for good, which file the player may remove.
    std::string lockNote_;
    sqlite::Database database_;
    State state_ = State::Sound;
};

}  // namespace engine
