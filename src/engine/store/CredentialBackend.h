#pragma once

#include "engine/store/CredentialResult.h"

#include <string_view>

namespace engine::store {

// Where secrets are kept. Implementations never write a secret in the clear.
class CredentialBackend {
public:
    virtual ~CredentialBackend() = default;

    // False when secrets cannot be kept at all.
    virtual bool available() const = 0;
    virtual CredentialResult save(std::string_view key, std::string_view secret) = 0;
    virtual CredentialResult load(std::string_view key) = 0;
    virtual CredentialResult remove(std::string_view key) = 0;
};

}  // namespace engine::store
