/*
 * Keeps secrets in the desktop's Secret Service, calling libsecret through the pointers
 * SecretLibrary resolves at run time. connect() is the way to an instance: it looks for a session
 * bus, loads the library and opens a session, and the first step to fail returns null with its
 * reason in `why`. save(), load() and remove() then address items by the same schema, application
 * and key, so each finds what the others left. Without TOLVANE_HAVE_LIBSECRET, connect() always
 * returns null.
 */
#include "engine/store/SecretServiceBackend.h"

#include <cstdlib>
#include <filesystem>

#ifdef TOLVANE_HAVE_LIBSECRET
#include "engine/store/SecretLibrary.h"
#endif

namespace engine::store {
namespace {

// A session bus is there only when the environment names one or the per-user socket
// exists; anything else would make GLib try to launch a bus.
bool sessionBusPresent() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // A variable that is set but empty counts as absent, here and for the runtime directory below.
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    // With an error code the check returns false for a path it cannot examine, instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

#ifdef TOLVANE_HAVE_LIBSECRET
const SecretSchema* schema() {
    // The attribute names must match those passed to the store, lookup and clear calls, and the
    // null name ends the list. SECRET_SCHEMA_NONE makes lookups match the schema name as well, so
    // renaming the schema or an attribute would leave earlier items unfound.
    static const SecretSchema value = {"org.tolvane.Credential",
                                       SECRET_SCHEMA_NONE,
                                       {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                       0,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};
    return &value;
}

// Takes ownership of `error`, which may be null. The message is copied before the error is freed,
// so callers must not use the pointer afterwards.
CredentialResult failed(const SecretLibrary& library, GError* error) {
    CredentialResult result;
    result.status = CredentialStatus::FAILED;
    result.error = std::string("secret service: ") + (error ? error->message : "unknown error");
    if (error) library.errorFree(error);
    return result;
}

// Connected backends exist only once the library is loaded.
const SecretLibrary& loadedSecret() {
    // The result is dereferenced unchecked, so this is for the methods of a connected instance;
    // connect() does its own load and handles null.
    std::string ignored;
    return *SecretLibrary::load(ignored);
}
#endif

}  // namespace

// Takes over one reference to `service`, which the destructor releases.
SecretServiceBackend::SecretServiceBackend(std::string application, void* service)
    : application_(std::move(application)), service_(service) {}

SecretServiceBackend::~SecretServiceBackend() {
#ifdef TOLVANE_HAVE_LIBSECRET
    if (service_) loadedSecret().objectUnref(service_);
#endif
}

std::unique_ptr<SecretServiceBackend> SecretServiceBackend::connect(std::string_view application, std::string& why) {
#ifdef TOLVANE_HAVE_LIBSECRET
    if (!sessionBusPresent()) {
        why = "no session bus";
        return nullptr;
    }
    std::string missing;
    const SecretLibrary* secret = SecretLibrary::load(missing);
    if (!secret) {
        why = "no secret service client: " + missing;
        return nullptr;
    }
    // GLib requires the error pointer to be null on entry and sets it only on failure.
    GError* error = nullptr;
    // Opening the session proves the service answers, and encrypts secrets in transit.
    SecretService* service = secret->serviceGetSync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (!service) {
        why = std::string("no secret service on the session bus: ") + (error ? error->message : "unknown error");
        if (error) secret->errorFree(error);
        return nullptr;
    }
    return std::unique_ptr<SecretServiceBackend>(new SecretServiceBackend(std::string(application), service));
#else
    (void)application;
    (void)sessionBusPresent;
    why = "built without Secret Service support";
    return nullptr;
#endif
}

CredentialResult SecretServiceBackend::save(std::string_view key, std::string_view secret) {
#ifdef TOLVANE_HAVE_LIBSECRET
    // The C functions need terminated strings, which a string_view does not guarantee.
    const std::string k(key);
    const std::string s(secret);
    // For application "app" and key "login" the label is "app: login". It is for people browsing
    // their keyring; lookups go by the attributes.
    const std::string label = application_ + ": " + k;
    const SecretLibrary& library = loadedSecret();
    GError* error = nullptr;
    // The name and value pairs form a variadic list that must end with nullptr. Storing again
    // under the same attributes replaces the item, so a key keeps one secret.
    if (!library.passwordStoreSync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(), nullptr, &error,
                                   "application", application_.c_str(), "key", k.c_str(), nullptr)) {
        return failed(library, error);
    }
    CredentialResult result;
    result.status = CredentialStatus::OK;
    return result;
#else
    (void)key;
    (void)secret;
    // A default result already has status FAILED.
    return {};
#endif
}

CredentialResult SecretServiceBackend::load(std::string_view key) {
    CredentialResult result;
#ifdef TOLVANE_HAVE_LIBSECRET
    const std::string k(key);
    const SecretLibrary& library = loadedSecret();
    GError* error = nullptr;
    gchar* secret = library.passwordLookupSync(schema(), nullptr, &error, "application", application_.c_str(), "key",
                                               k.c_str(), nullptr);
    // The lookup returns null both on failure and when nothing matches, so the error has to be
    // tested first to tell FAILED from NOT_FOUND.
    if (error) return failed(library, error);
    if (!secret) {
        result.status = CredentialStatus::NOT_FOUND;
        return result;
    }
    result.status = CredentialStatus::OK;
    result.secret = secret;
    // The library allocated this buffer, so its own function must free it, and only after the copy
    // above.
    library.passwordFree(secret);
#else
    (void)key;
#endif
    return result;
}

CredentialResult SecretServiceBackend::remove(std::string_view key) {
    CredentialResult result;
#ifdef TOLVANE_HAVE_LIBSECRET
    const std::string k(key);
    const SecretLibrary& library = loadedSecret();
    GError* error = nullptr;
    gboolean removed = library.passwordClearSync(schema(), nullptr, &error, "application", application_.c_str(), "key",
                                                 k.c_str(), nullptr);
    // As in load(), a false return is ambiguous until the error is ruled out; after that it means
    // no item matched.
    if (error) return failed(library, error);
    result.status = removed ? CredentialStatus::OK : CredentialStatus::NOT_FOUND;
#else
    (void)key;
#endif
    return result;
}

}  // namespace engine::store
