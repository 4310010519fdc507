#include "local_names.h"

#include <cstring>
#include <string_view>

#include <dlfcn.h>
#include <netdb.h>

/// Stands in for the C library's look-up, which libcurl calls, for the names of local_names.h alone.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto system = reinterpret_cast<Lookup>(::dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && std::string_view(node) == usercentre::unknownName) return EAI_NONAME;
    const bool isLocal = node && std::string_view(node) == usercentre::localNameInAscii;
    return system(isLocal ? "127.0.0.1" : node, service, hints, found);
}
