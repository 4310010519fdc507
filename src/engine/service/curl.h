#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace engine {

/// The functions of libcurl that the client calls. The library is opened by the first request instead
/// of being linked: it brings 27 others with it, which cost a tenth of the launch time and 6 MB, and
/// most runs never send anything.
class Curl {
    void* library_ = ::dlopen("libcurl.so.4", RTLD_NOW);
    bool complete_ = true;

    template <class Function>
    Function find(const char* name) {
        void* address = library_ ? ::dlsym(library_, name) : nullptr;
        complete_ = complete_ && address;
        return reinterpret_cast<Function>(address);
    }

public:
    /// Null when the library is not installed.
    static const Curl* get() {
        static const Curl curl;
        static const bool ready = curl.complete_ && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        return ready ? &curl : nullptr;
    }

#define VORPELD_CURL(name) decltype(&curl_##name) const name = find<decltype(&curl_##name)>("curl_" #name)
    VORPELD_CURL(global_init);
    VORPELD_CURL(easy_init);
    VORPELD_CURL(easy_setopt);
    VORPELD_CURL(easy_getinfo);
    VORPELD_CURL(easy_cleanup);
    VORPELD_CURL(multi_init);
    VORPELD_CURL(multi_add_handle);
    VORPELD_CURL(multi_remove_handle);
    VORPELD_CURL(multi_perform);
    VORPELD_CURL(multi_info_read);
    VORPELD_CURL(multi_poll);
    VORPELD_CURL(multi_wakeup);
    VORPELD_CURL(multi_cleanup);
#undef VORPELD_CURL
};

}  // namespace engine
