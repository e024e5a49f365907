#pragma once

#include "engine/store/CredentialBackend.h"

#include <string>

namespace engine::store {

// Stands where no secure store exists: every call reports UNAVAILABLE with the reason.
class UnavailableCredentialBackend : public CredentialBackend {
public:
    explicit UnavailableCredentialBackend(std::string reason);

    bool available() const override { return false; }
    CredentialResult save(std::string_view key, std::string_view secret) override;
    CredentialResult load(std::string_view key) override;
    CredentialResult remove(std::string_view key) override;

private:
    CredentialResult refuse() const;

    std::string reason_;
};

}  // namespace engine::store
