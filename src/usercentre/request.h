#pragma once

#include <optional>
#include <string>

namespace usercentre {

inline constexpr const char* packageIdentifier = "com.orsk.vorpeld";

/// What a page posts to the feedback server. A field without a value is left out.
struct Request {
    std::string path;
    std::optional<std::string> comment;
    std::optional<std::string> contact;

    /// As application/x-www-form-urlencoded.
    std::string body(const std::string& userId) const;
};

}  // namespace usercentre
