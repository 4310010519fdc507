#pragma once

#include <cerrno>
#include <filesystem>

namespace support {

/// While it lives, the locks of fcntl fail with `error` on every file below `folder`, in this process and
/// in those that it forks, as they fail on a network file system without its lock service, which may
/// answer ENOLCK, EOPNOTSUPP or ENOSYS (support/no_file_locks.cpp).
class FileLocksFail {
public:
    explicit FileLocksFail(const std::filesystem::path& folder, int error = ENOLCK);
    FileLocksFail(const FileLocksFail&) = delete;
    FileLocksFail& operator=(const FileLocksFail&) = delete;
    ~FileLocksFail();
};

}  // namespace support
