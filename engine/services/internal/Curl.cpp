/*
 * Opens libcurl at run time and fills a table with the functions that the web thread calls
 * through, or yields nothing if one of the steps fails.
 */
#include "engine/services/internal/Curl.h"

#include <dlfcn.h>

#include <optional>

namespace brenvale {
namespace {

/// The library is never unloaded: a name look-up that was abandoned may still be running in it.
std::optional<Curl> loadLibrary() {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in the
    // middle of a request.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    Curl curl;
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first missing name, so `globalInit` is called below only when the
    // whole table is filled.
    const bool complete =
        find(globalInit, "curl_global_init") && find(curl.easyInit, "curl_easy_init") &&
        find(curl.easySetOption, "curl_easy_setopt") && find(curl.easyGetInfo, "curl_easy_getinfo") &&
        find(curl.easyError, "curl_easy_strerror") && find(curl.easyCleanup, "curl_easy_cleanup") &&
        find(curl.multiInit, "curl_multi_init") && find(curl.multiAdd, "curl_multi_add_handle") &&
        find(curl.multiRemove, "curl_multi_remove_handle") && find(curl.multiPerform, "curl_multi_perform") &&
        find(curl.multiPoll, "curl_multi_poll") && find(curl.multiReadInfo, "curl_multi_info_read") &&
        find(curl.multiCleanup, "curl_multi_cleanup");
    if (!complete || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return curl;
}

}  // namespace

const Curl* Curl::load() {
    // Initialised once, even if threads race for it. A failure is kept as well: a library
    // installed later is found after a restart.
    static const std::optional<Curl> curl = loadLibrary();
    return curl ? &*curl : nullptr;
}

}  // namespace brenvale
