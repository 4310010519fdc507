#include "usercentre/request.h"

#include <fmt/format.h>

namespace usercentre {
namespace {

/// As RFC 3986 has it, whatever the locale.
bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string percentEncoded(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        encoded +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

std::string Request::body(const std::string& userId) const {
    // The server knows the first field by this spelling.
    std::string fields = "packge=" + percentEncoded(packageIdentifier);
    if (comment) fields += "&comment=" + percentEncoded(*comment);
    fields += "&userid=" + percentEncoded(userId);
    if (contact) fields += "&contact=" + percentEncoded(*contact);
    return fields;
}

}  // namespace usercentre
