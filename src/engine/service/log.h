#pragma once

#include <functional>
#include <string>

/// All of these may be called from any thread.
namespace engine::log {

enum class Level { Debug, Problem };
using Sink = std::function<void(Level, const std::string& line)>;

/// Shown only when the environment sets VORPELD_DEBUG.
void debug(const std::string& tag, const std::string& message);

/// Says what is wrong with a file or the like. A line that was written already is not written again,
/// since screens ask for the same missing picture many times a second.
void problem(const std::string& subject, const std::string& what);

/// Says why an attempt, such as a request, failed. Written every time, since each attempt is another.
void failure(const std::string& subject, const std::string& what);

/// Sends the lines elsewhere (to the standard error again if `sink` is empty) and forgets the earlier ones.
void redirect(Sink sink);

}  // namespace engine::log
