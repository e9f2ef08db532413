/*
 * Fills a table of libcurl function pointers from the shared library at run time. Load looks up
 * each function by name and records whether all were found; Get keeps the one result for the whole
 * process. Callers need to check `loaded` before using the pointers.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/core/SharedLibrary.h"

namespace wr {

namespace {

CurlLibrary Load() {
    const SharedLibrary& library = SharedLibrary::Get("libcurl.so.4");
    CurlLibrary curl;
    bool found = true;
    // Find stands left of && so that it runs even after an earlier miss, and every pointer is set,
    // to nullptr when its name is missing.
    found = library.Find(curl.global_init, "curl_global_init") && found;
    found = library.Find(curl.global_cleanup, "curl_global_cleanup") && found;
    found = library.Find(curl.easy_init, "curl_easy_init") && found;
    found = library.Find(curl.easy_cleanup, "curl_easy_cleanup") && found;
    found = library.Find(curl.easy_setopt, "curl_easy_setopt") && found;
    found = library.Find(curl.easy_getinfo, "curl_easy_getinfo") && found;
    found = library.Find(curl.easy_strerror, "curl_easy_strerror") && found;
    found = library.Find(curl.slist_append, "curl_slist_append") && found;
    found = library.Find(curl.slist_free_all, "curl_slist_free_all") && found;
    found = library.Find(curl.multi_init, "curl_multi_init") && found;
    found = library.Find(curl.multi_cleanup, "curl_multi_cleanup") && found;
    found = library.Find(curl.multi_wakeup, "curl_multi_wakeup") && found;
    found = library.Find(curl.multi_add_handle, "curl_multi_add_handle") && found;
    found = library.Find(curl.multi_remove_handle, "curl_multi_remove_handle") && found;
    found = library.Find(curl.multi_perform, "curl_multi_perform") && found;
    found = library.Find(curl.multi_info_read, "curl_multi_info_read") && found;
    found = library.Find(curl.multi_poll, "curl_multi_poll") && found;
    // An empty text means that everything was found, so a single missing function leaves `loaded`
    // false.
    curl.error = library.Failure(found);
    curl.loaded = curl.error.empty();
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // Initialised once, even when several threads come here first. A failed load is kept as well
    // and not tried again.
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace wr
