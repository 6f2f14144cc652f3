#pragma once

#include <curl/curl.h>

namespace brenvale {

/// libcurl's functions. The library and the thirty it depends on are loaded by the first request, so that a
/// start pays nothing for them.
struct Curl {
    /// Null when the library is not installed. The first call is slow: keep it off the main thread.
    static const Curl* load();

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetOption = nullptr;
    decltype(&curl_easy_getinfo) easyGetInfo = nullptr;
    decltype(&curl_easy_strerror) easyError = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAdd = nullptr;
    decltype(&curl_multi_remove_handle) multiRemove = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_info_read) multiReadInfo = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
};

}  // namespace brenvale
