#include "engine/service/certificates.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include <openssl/err.h>
#include <openssl/x509_vfy.h>

#include "engine/service/shared_library.h"

namespace engine {
namespace {

/// What libcurl reads the file with.
struct Crypto : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(X509_, STORE_new);
    VORPELD_IMPORT(X509_, STORE_load_file);
    VORPELD_IMPORT(X509_, STORE_free);
    VORPELD_IMPORT(ERR_, clear_error);
};

}  // namespace

std::string caFileFault(const std::string& file) {
    if (!std::ifstream(file)) return std::string("cannot be read: ") + std::strerror(errno);
    static const Crypto library("libcrypto.so.3");
    // Then libcurl cannot be loaded either, and nothing is sent.
    if (!library.isComplete()) return {};
    X509_STORE* store = library.STORE_new();
    // As libcurl does: at least one certificate, and nothing in a form that cannot be read.
    const bool read = store && library.STORE_load_file(store, file.c_str()) == 1;
    library.STORE_free(store);
    library.clear_error();
    return read ? "" : "holds no certificate that can be read";
}

}  // namespace engine
