#include "engine/service/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <unistd.h>

namespace engine::log {
namespace {

std::mutex mutex;
Sink redirected;
std::set<std::string> reported;
/// Only one catch at a time can hold the standard error.
std::mutex catching;

/// The standard error as the process found it, which a catch does not take away.
int output() {
    static const int copy = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    return copy;
}

void write(Level level, const std::string& line) {
    const std::scoped_lock lock(mutex);
    if (level == Level::Problem && !reported.insert(line).second) return;
    if (redirected) {
        redirected(level, line);
    } else if (level == Level::Problem || std::getenv("VORPELD_DEBUG")) {
        const std::string text = line + "\n";
        [[maybe_unused]] const auto written = ::write(output(), text.data(), text.size());
    }
}

}  // namespace

void debug(const std::string& tag, const std::string& message) {
    write(Level::Debug, tag + ": " + message);
}

void problem(const std::string& subject, const std::string& what) {
    write(Level::Problem, subject + ": " + what);
}

void redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    redirected = std::move(sink);
    reported.clear();
}

std::string catchOutput(const std::function<void()>& work) {
    const std::scoped_lock lock(catching);
    output();
    std::fflush(stderr);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> caught(std::tmpfile(), std::fclose);
    const int kept = caught ? ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
    if (kept < 0 || ::dup2(::fileno(caught.get()), STDERR_FILENO) < 0) {
        // Nowhere to catch it: the work matters more than the quiet.
        if (kept >= 0) ::close(kept);
        work();
        return {};
    }
    work();
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);

    // Written straight to the descriptor, so the stream knows nothing of it.
    const int file = ::fileno(caught.get());
    std::string text(std::size_t(std::max<off_t>(0, ::lseek(file, 0, SEEK_END))), '\0');
    text.resize(std::size_t(std::max<ssize_t>(0, ::pread(file, text.data(), text.size(), 0))));
    return text;
}

}  // namespace engine::log
