#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/geometry.h"
#include "engine/seconds.h"
#include "support/folders.h"

namespace support {

/// The real program, as built.
std::filesystem::path program();

/// Asks in real time until the condition holds. False when `limit` passes first.
bool eventually(const std::function<bool()>& condition, engine::Seconds limit = 30s);

/// A child process, killed at the latest when this goes.
class Process {
public:
    using Words = std::vector<std::string>;

    /// `environment` holds NAME=value entries, added to this process's own, and NAME entries, taken
    /// out of it.
    explicit Process(const Words& command, const Words& environment = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t pid() const { return pid_; }
    void signal(int number) const;
    /// The exit status, or 128 plus the signal that ended it; nothing if it does not end in time.
    std::optional<int> wait(engine::Seconds limit = 30s);
    /// Its standard output and error so far.
    std::string output() const;

private:
    TempFolder folder_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace support
