/*
 * Binds libcurl at run time: each entry of the table is looked up by its exported name, then the
 * library's global initialisation runs through a pointer that is not kept.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::net {
namespace {

// The file name of libcurl's ABI, as the dynamic linker would have looked it up.
constexpr const char* CURL_LIBRARY_FILE = "libcurl.so.4";

}  // namespace

const CurlLibrary* CurlLibrary::load(std::string& error) {
    return core::loadOnce<CurlLibrary>(CURL_LIBRARY_FILE, error);
}

bool CurlLibrary::resolve(core::SharedLibrary& l, std::string& error) {
    decltype(&curl_global_init) globalInit = nullptr;
    // The chain stops at the first name that does not resolve, so a false return can leave earlier
    // entries set and later ones null. The table is usable only after true.
    if (!(l.resolve(globalInit, "curl_global_init") && l.resolve(easyInit, "curl_easy_init") &&
          l.resolve(easyCleanup, "curl_easy_cleanup") && l.resolve(easySetopt, "curl_easy_setopt") &&
          l.resolve(easyGetinfo, "curl_easy_getinfo") && l.resolve(easyStrerror, "curl_easy_strerror") &&
          l.resolve(multiInit, "curl_multi_init") && l.resolve(multiCleanup, "curl_multi_cleanup") &&
          l.resolve(multiAddHandle, "curl_multi_add_handle") &&
          l.resolve(multiRemoveHandle, "curl_multi_remove_handle") && l.resolve(multiPerform, "curl_multi_perform") &&
          l.resolve(multiPoll, "curl_multi_poll") && l.resolve(multiWakeup, "curl_multi_wakeup") &&
          l.resolve(multiInfoRead, "curl_multi_info_read") && l.resolve(slistAppend, "curl_slist_append") &&
          l.resolve(slistFreeAll, "curl_slist_free_all"))) {
        return false;
    }
    // This runs last because it needs its own pointer resolved, and it must succeed before easy or
    // multi handles are made.
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = l.fileName() + ": global initialisation failed";
        return false;
    }
    return true;
}

}  // namespace engine::net
