#pragma once

#include <curl/curl.h>

#include <string>

namespace wr {

/// The libcurl functions HttpClient calls, taken from the library when the first client is
/// made (SharedLibrary): a game that sends nothing never loads curl and the TLS, Kerberos and
/// LDAP libraries behind it. Each member is the curl function of the same name without its
/// "curl_" prefix; all are set when `loaded`.
struct CurlLibrary {
    /// The process's one copy.
    static const CurlLibrary& Get();

    bool loaded = false;
    std::string error;  ///< why it is not loaded
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
};

}  // namespace wr
