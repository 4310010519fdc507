#pragma once

#include <chrono>
#include <filesystem>

namespace support {

/// While it lives, each open, rename, link and unlink of a file below `folder` waits `wait` before and after,
/// in this process and in those that it forks, as on a network file system (support/slow_file_calls.cpp).
class SlowFiles {
public:
    SlowFiles(const std::filesystem::path& folder, std::chrono::microseconds wait);
    SlowFiles(const SlowFiles&) = delete;
    SlowFiles& operator=(const SlowFiles&) = delete;
    ~SlowFiles();
};

}  // namespace support
