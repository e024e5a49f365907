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

CredentialStore::CredentialStore(std::unique_ptr<CredentialBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<UnavailableCredentialBackend>("no credential store")) {}

std::unique_ptr<CredentialStore> CredentialStore::createDefault(std::string_view application) {
    std::string why;
    std::unique_ptr<CredentialBackend> backend = SecretServiceBackend::connect(application, why);
    if (!backend) backend = std::make_unique<UnavailableCredentialBackend>(why);
    return std::make_unique<CredentialStore>(std::move(backend));
}

bool CredentialStore::remembers() const { return backend_->available(); }

CredentialResult CredentialStore::save(std::string_view key, std::string_view secret) {
    if (key.empty()) return badKey();
    return backend_->save(key, secret);
}

CredentialResult CredentialStore::load(std::string_view key) {
    if (key.empty()) return badKey();
    return backend_->load(key);
}

CredentialResult CredentialStore::remove(std::string_view key) {
    if (key.empty()) return badKey();
    return backend_->remove(key);
}

}  // namespace engine::store
