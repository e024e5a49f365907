/*
 * Checks the key, then passes the operation to a single backend, either given at construction or
 * chosen by backend() on first use. remembers() goes through the same accessor, so it too may be
 * the call that connects. An empty key is refused before any connection is tried.
 */
#include "engine/store/CredentialStore.h"

#include "engine/store/SecretServiceBackend.h"
#include "engine/store/UnavailableCredentialBackend.h"

namespace engine::store {
namespace {

CredentialResult badKey() {
    CredentialResult result;
    result.status = CredentialStatus::FAILED;
    result.error = "credential key is empty";
    return result;
}

}  // namespace

// A null backend is replaced at once by a refusing one, so a store built this way never connects
// to the platform's service.
CredentialStore::CredentialStore(std::unique_ptr<CredentialBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<UnavailableCredentialBackend>("no credential store")) {}

CredentialStore::CredentialStore(std::string_view application) : application_(application) {}

std::unique_ptr<CredentialStore> CredentialStore::createDefault(std::string_view application) {
    // std::make_unique cannot reach the private constructor.
    return std::unique_ptr<CredentialStore>(new CredentialStore(application));
}

CredentialBackend& CredentialStore::backend() const {
    if (!backend_) {
        std::string why;
        backend_ = SecretServiceBackend::connect(application_, why);
        // A failed connection is settled here too: the refusing backend keeps the reason, and
        // later calls do not try again.
        if (!backend_) backend_ = std::make_unique<UnavailableCredentialBackend>(why);
        application_.clear();
    }
    return *backend_;
}

bool CredentialStore::remembers() const { return backend().available(); }

CredentialResult CredentialStore::save(std::string_view key, std::string_view secret) {
    if (key.empty()) return badKey();
    return backend().save(key, secret);
}

CredentialResult CredentialStore::load(std::string_view key) {
    if (key.empty()) return badKey();
    return backend().load(key);
}

CredentialResult CredentialStore::remove(std::string_view key) {
    if (key.empty()) return badKey();
    return backend().remove(key);
}

}  // namespace engine::store
