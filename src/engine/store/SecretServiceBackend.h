#pragma once

#include "engine/store/CredentialBackend.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::store {

// Keeps secrets in the desktop's Secret Service (libsecret) over an encrypted session.
class SecretServiceBackend : public CredentialBackend {
public:
    // Connects when a session bus runs and offers the service; otherwise returns null
    // with the reason. It never starts a bus of its own.
    static std::unique_ptr<SecretServiceBackend> connect(std::string_view application, std::string& why);

    ~SecretServiceBackend() override;

    bool available() const override { return true; }
    CredentialResult save(std::string_view key, std::string_view secret) override;
    CredentialResult load(std::string_view key) override;
    CredentialResult remove(std::string_view key) override;

private:
    SecretServiceBackend(std::string application, void* service);

    std::string application_;
    void* service_;  // SecretService*, kept so the session stays open
};

}  // namespace engine::store
