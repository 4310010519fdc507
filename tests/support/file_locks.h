#pragma once

#include <filesystem>

namespace support {

/// While it lives, the locks of fcntl fail with ENOLCK on every file below `folder`, in this process and
/// in those that it forks, as they fail on a network file system without its lock service
/// (support/no_file_locks.cpp).
class FileLocksFail {
public:
    explicit FileLocksFail(const std::filesystem::path& folder);
    FileLocksFail(const FileLocksFail&) = delete;
    FileLocksFail& operator=(const FileLocksFail&) = delete;
    ~FileLocksFail();
};

}  // namespace support
