#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Whether the file system of `file` refuses the locks that SQLite takes, as a network one without its
/// lock service does. Each file asked about keeps a descriptor open until the process ends.
bool fileLocksFail(const std::filesystem::path& file);

/// A lock held by a file of its own, for a folder whose file system has no locks. The file names the
/// machine, its boot and the process that took it, so that a lock left by a process that has ended, or by
/// an earlier boot, is taken over; one taken on another machine is never judged.
///
/// Only one start can take a lock over, wherever another is killed: a lock that was judged ended is
/// claimed first, by a file of a name that only that lock gives, made only if it is not there; the holder
/// of the claim checks the lock again and replaces it by its claim in one step, so that the lock's name is
/// never free meanwhile. A claim whose maker has ended is claimed in turn. What a killed start left beside
/// the lock is swept by the next start that takes it.
class LockFile {
public:
    enum class Outcome { Taken, HeldByAnother, CannotBeMade };

    struct Taking;

    static Taking take(const std::filesystem::path& file);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&&) = delete;
    ~LockFile();

private:
    LockFile(std::filesystem::path file, std::string owner)
        : file_(std::move(file)), owner_(std::move(owner)) {}

    std::filesystem::path file_;
    /// What the file says; empty once the lock has been handed on.
    std::string owner_;
};

struct LockFile::Taking {
    Outcome outcome;
    /// Held while it lives; only when the lock was taken.
    std::optional<LockFile> lock;
    /// When the lock is held by what is never judged ended: the file, and what it names or is, so that the
    /// player may remove it once no copy of the app runs there.
    std::string neverEnds;
};

}  // namespace engine
