#include "engine/store/SecretLibrary.h"

#include "engine/core/LoadOnce.h"

namespace engine::store {
namespace {

// The file name of libsecret 1's ABI, as the dynamic linker would have looked it up.
constexpr const char* SECRET_LIBRARY_FILE = "libsecret-1.so.0";

}  // namespace

const SecretLibrary* SecretLibrary::load(std::string& error) {
    return core::loadOnce<SecretLibrary>(SECRET_LIBRARY_FILE, error);
}

bool SecretLibrary::resolve(core::SharedLibrary& l, std::string&) {
    return l.resolve(serviceGetSync, "secret_service_get_sync") &&
           l.resolve(passwordStoreSync, "secret_password_store_sync") &&
           l.resolve(passwordLookupSync, "secret_password_lookup_sync") &&
           l.resolve(passwordClearSync, "secret_password_clear_sync") &&
           l.resolve(passwordFree, "secret_password_free") && l.resolve(errorFree, "g_error_free") &&
           l.resolve(objectUnref, "g_object_unref");
}

}  // namespace engine::store
