/*
 * Joins subject and message into one line and hands it, under one mutex, to the sink or else to
 * standard error.
 */
#include "engine/service/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace engine::log {
namespace {

std::mutex mutex;
Sink redirected;
std::set<std::string> reported;

void write(Level level, const std::string& line, bool once = true) {
    const std::scoped_lock lock(mutex);
    // Only lines written once are recorded, so a failure never silences an equal problem later.
    if (level == Level::Problem && once && !reported.insert(line).second) return;
    if (redirected) {
        // The mutex is still held here, so a sink must not log or redirect; it gets debug lines
        // whatever the environment says.
        redirected(level, line);
    } else if (level == Level::Problem || std::getenv("VORPELD_DEBUG")) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void debug(const std::string& tag, const std::string& message) {
    write(Level::Debug, tag + ": " + message);
}

void problem(const std::string& subject, const std::string& what) {
    write(Level::Problem, subject + ": " + what);
}

void failure(const std::string& subject, const std::string& what) {
    write(Level::Problem, subject + ": " + what, false);
}

void redirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    redirected = std::move(sink);
    reported.clear();
}

}  // namespace engine::log
