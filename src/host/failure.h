#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class Error;
}  // namespace CLI

namespace host {

/// The line that tells why the settings in `app` were refused. `arguments` are those of the command line:
/// what came from outside is shown escaped and cut wherever it is repeated.
std::string failureMessage(const CLI::App& app, const CLI::Error& error,
                           const std::vector<std::string>& arguments);

}  // namespace host
