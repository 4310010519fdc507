#pragma once

#include <string>

#include "engine/service/platform.h"

namespace shell {

struct DateUtils {
    /// Whole seconds since 1970, despite the name.
    static double getMillSecond() { return double(engine::platform().now()); }
};

inline std::string int2str(int n) {
    return std::to_string(n);
}

}  // namespace shell
