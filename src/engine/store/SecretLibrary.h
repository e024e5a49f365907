#pragma once

#include <libsecret/secret.h>

#include <string>

namespace engine::core {
class SharedLibrary;
}

namespace engine::store {

// libsecret, opened when the credential store is first used rather than linked: with GLib,
// GIO and what they pull in it took a good part of the client's start, and the first frame
// keeps no secret. The functions the store uses, by their names without the library's prefix.
struct SecretLibrary {
    // The library, loaded once for the process; null when it cannot be loaded, with the
    // reason in `error`.
    static const SecretLibrary* load(std::string& error);

    bool resolve(core::SharedLibrary& library, std::string& error);

    decltype(&secret_service_get_sync) serviceGetSync = nullptr;
    decltype(&secret_password_store_sync) passwordStoreSync = nullptr;
    decltype(&secret_password_lookup_sync) passwordLookupSync = nullptr;
    decltype(&secret_password_clear_sync) passwordClearSync = nullptr;
    decltype(&secret_password_free) passwordFree = nullptr;
    // GLib's, reached through libsecret's own dependencies.
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;
};

}  // namespace engine::store
