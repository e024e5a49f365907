#pragma once

#include "engine/store/CredentialBackend.h"
#include "engine/store/CredentialResult.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::store {

// Saves, loads and deletes secrets (the account password) by key. On Linux the secrets
// go to the desktop's Secret Service when the session bus offers one; without it nothing
// is remembered, and every call says so with UNAVAILABLE so the caller can tell the
// player. Secrets are never written to a file of ours, nor traced.
class CredentialStore {
public:
    explicit CredentialStore(std::unique_ptr<CredentialBackend> backend);

    // The platform's store for this application (its name labels the stored items). It
    // connects on its first use, so making it costs nothing at start.
    static std::unique_ptr<CredentialStore> createDefault(std::string_view application = "tolvane");

    // True when saved secrets will be there on the next run.
    bool remembers() const;

    CredentialResult save(std::string_view key, std::string_view secret);
    CredentialResult load(std::string_view key);
    CredentialResult remove(std::string_view key);

private:
    explicit CredentialStore(std::string_view application);

    // The backend, connecting the platform's on the first call.
    CredentialBackend& backend() const;

    // The application whose platform store is still to connect; empty once connected.
    mutable std::string application_;
    mutable std::unique_ptr<CredentialBackend> backend_;
};

}  // namespace engine::store
