#pragma once

#include <string>

namespace engine::store {

enum class CredentialStatus {
    OK,
    NOT_FOUND,
    // No secure store on this system: nothing is remembered.
    UNAVAILABLE,
    FAILED,
};

struct CredentialResult {
    CredentialStatus status = CredentialStatus::FAILED;
    // The secret, for a successful load.
    std::string secret;
    // Why the operation did not succeed; never contains the secret.
    std::string error;

    bool ok() const { return status == CredentialStatus::OK; }
};

}  // namespace engine::store
