#pragma once

// For the stand-ins of C library calls that act on the files below one folder, which a test may change
// while other threads are in those calls.

#include <atomic>
#include <cstdio>

namespace support::preload {

class FolderBuffers {
public:
    /// The folder with a slash at its end; null for none. A folder that is given up stays in its buffer
    /// until several more have been given, since another thread may still be reading it.
    const char* keep(const char* folder) {
        if (!folder || !*folder) return nullptr;
        char* copy = folders_[next_++ % 4];
        std::snprintf(copy, sizeof folders_[0], "%s/", folder);
        return copy;
    }

private:
    char folders_[4][4096]{};
    std::atomic<unsigned> next_{0};
};

}  // namespace support::preload
