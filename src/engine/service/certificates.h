#pragma once

#include <string>

namespace engine {

/// Why the requests could not trust the certificate authorities in `file`, such as that it holds none;
/// empty if they can.
std::string caFileFault(const std::string& file);

}  // namespace engine
