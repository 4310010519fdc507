#pragma once

#include <curl/curl.h>

#include "engine/service/shared_library.h"

namespace engine {

struct Curl : SharedLibrary {
    using SharedLibrary::SharedLibrary;
    VORPELD_IMPORT(curl_, global_init);
    VORPELD_IMPORT(curl_, easy_init);
    VORPELD_IMPORT(curl_, easy_setopt);
    VORPELD_IMPORT(curl_, easy_getinfo);
    VORPELD_IMPORT(curl_, easy_strerror);
    VORPELD_IMPORT(curl_, easy_cleanup);
    VORPELD_IMPORT(curl_, multi_init);
    VORPELD_IMPORT(curl_, multi_add_handle);
    VORPELD_IMPORT(curl_, multi_remove_handle);
    VORPELD_IMPORT(curl_, multi_perform);
    VORPELD_IMPORT(curl_, multi_info_read);
    VORPELD_IMPORT(curl_, multi_poll);
    VORPELD_IMPORT(curl_, multi_wakeup);
    VORPELD_IMPORT(curl_, multi_cleanup);
    VORPELD_IMPORT(curl_, url);
    VORPELD_IMPORT(curl_, url_set);
    VORPELD_IMPORT(curl_, url_get);
    VORPELD_IMPORT(curl_, url_cleanup);
    VORPELD_IMPORT(curl_, url_strerror);
    VORPELD_IMPORT(curl_, free);
};

/// Opened by the first call.
const Curl& curl();
/// Whether it was found whole and made ready for use, which the first call does.
bool curlIsReady();

}  // namespace engine
