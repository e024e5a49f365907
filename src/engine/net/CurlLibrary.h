#pragma once

#include <curl/curl.h>

#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::net {

// libcurl, opened on the first transfer rather than linked: with everything it pulls in (TLS,
// HTTP/2, compression, directory and Kerberos libraries) it took a good part of the client's
// start, and the first frame sends nothing. The functions the client uses, by their libcurl
// names without the "curl_" prefix.
struct CurlLibrary {
    // The library, loaded and initialised once for the process; null when it cannot be loaded,
    // with the reason in `error`.
    static const CurlLibrary* load(std::string& error);

    // Fills the table and initialises the library; false with the reason when it cannot.
    bool resolve(core::SharedLibrary& library, std::string& error);

    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

}  // namespace engine::net
