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
class LockFile {
public:
    enum class Outcome { Taken, HeldByAnother, CannotBeMade };

    /// The lock is held while what is returned lives.
    static std::pair<Outcome, std::optional<LockFile>> take(const std::filesystem::path& file);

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

}  // namespace engine
