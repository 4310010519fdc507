/*
 * Checks an address with libcurl's own parser and turns a host outside ASCII into its ASCII form.
 * A refusal by the parser becomes a phrase that says which part is wrong, and an address that
 * passes with an ASCII host goes back exactly as given. Only other hosts need libidn2; the
 * converted name is then set in the parsed address, and the whole is written out anew.
 */
#include "engine/service/web_address.h"

#include <algorithm>
#include <memory>

#include <idn2.h>

#include "engine/service/curl_library.h"

namespace engine {
namespace {

struct Idn2 : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(idn2_, lookup_u8);
    VORPELD_IMPORT(idn2_, strerror);
    VORPELD_IMPORT(idn2_, free);
};

// The static is built at the first call, which comes only with the first host outside ASCII.
const Idn2& idn2() {
    static const Idn2 library("libidn2.so.0");
    return library;
}

// Shared by two checks: the parser refuses ports above 65535, and sendable() itself refuses 0.
constexpr const char* portFault = "its port is not a number from 1 to 65535";

std::string partFault(const Curl& library, CURLUcode code) {
    switch (code) {
        case CURLUE_BAD_PORT_NUMBER:
            return portFault;
        case CURLUE_NO_HOST:
            return "it names no host";
        case CURLUE_BAD_HOSTNAME:
            return "its host holds a character that no host name has";
        case CURLUE_BAD_IPV6:
            return "its host is no IPv6 address in brackets";
        case CURLUE_BAD_PATH:
            return "its path holds a control character";
        default:
            return std::string("libcurl cannot read it: ") + library.url_strerror(code);
    }
}

// Where char is signed, bytes from 0x80 up are negative and would pass the test without the cast.
bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// With the rules that libcurl uses, and an empty result where `fault` says why there is none.
std::string asciiName(const std::string& host, std::string& fault) {
    const Idn2& library = idn2();
    if (!library.isComplete()) {
        fault = "its host is not in ASCII, and libidn2, which converts it, cannot be loaded";
        return {};
    }
    uint8_t* converted = nullptr;
    const auto convert = [&](int rules) {
        return library.lookup_u8(reinterpret_cast<const uint8_t*>(host.c_str()), &converted,
                                 IDN2_NFC_INPUT | rules);
    };
    // The newer rules come first and keep a letter such as ß: straße becomes xn--strae-oqa, where
    // the older ones give strasse.
    int result = convert(IDN2_NONTRANSITIONAL);
    // Some names are allowed only by the older rules.
    if (result == IDN2_DISALLOWED) result = convert(IDN2_TRANSITIONAL);
    if (result != IDN2_OK) {
        fault = std::string("its host is no domain name: ") + library.strerror(result);
        return {};
    }
    std::string name(reinterpret_cast<const char*>(converted));
    library.free(converted);
    return name;
}

}  // namespace

SendableAddress sendable(const std::string& address) {
    if (!curlIsReady()) return {address, {}};
    const Curl& library = curl();
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(library.url(), library.url_cleanup);
    const CURLUcode read = library.url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
    if (read != CURLUE_OK) return {address, partFault(library, read)};
    // Gives an empty string for a part that the address lacks. With flags of 0 no default port is
    // filled in, so the port check below sees only a port that was written out.
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        if (library.url_get(url.get(), which, &text, 0) != CURLUE_OK) return std::string();
        std::string value(text);
        library.free(text);
        return value;
    };
    // libcurl takes a port of 0, which nothing listens on.
    if (const std::string port = part(CURLUPART_PORT); !port.empty() && std::stol(port) == 0)
        return {address, portFault};
    const std::string host = part(CURLUPART_HOST);
    if (isAscii(host)) return {address, {}};
    std::string fault;
    const std::string name = asciiName(host, fault);
    if (!fault.empty()) return {address, fault};
    library.url_set(url.get(), CURLUPART_HOST, name.c_str(), 0);
    return {part(CURLUPART_URL), {}};
}

}  // namespace engine
