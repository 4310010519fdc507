#pragma once

#include <string>

namespace engine {

/// An address as the requests read it.
struct SendableAddress {
    /// As it was given. A host outside ASCII is in the form that name servers know, and then the rest is
    /// as libcurl writes it, which is what it sends in any case.
    std::string address;
    /// Which part keeps it from being sent, such as "its port is not a number from 1 to 65535"; empty if
    /// none does.
    std::string fault;
};

/// Reads `address` as libcurl will. libcurl converts a host name from the letters of the locale, and in
/// the C locale that the app runs in no letter outside ASCII converts; this converts it from UTF-8.
/// Without libcurl nothing is sent, and the address is taken as it is.
SendableAddress sendable(const std::string& address);

}  // namespace engine
