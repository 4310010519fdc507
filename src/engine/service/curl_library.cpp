/*
 * Opens libcurl on first use and runs its global set-up once; curlIsReady() keeps the outcome,
 * good or bad, for later calls.
 */
#include "engine/service/curl_library.h"

namespace engine {

const Curl& curl() {
    static const Curl library("libcurl.so.4");
    return library;
}

bool curlIsReady() {
    static const bool ready = curl().isComplete() && curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace engine
