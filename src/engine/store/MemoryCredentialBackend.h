#pragma once

#include "engine/store/CredentialBackend.h"

#include <map>
#include <string>

namespace engine::store {

// Keeps secrets in memory only, for tests; `failNext` makes the next call fail.
class MemoryCredentialBackend : public CredentialBackend {
public:
    ~MemoryCredentialBackend() override;

    bool available() const override { return true; }
    CredentialResult save(std::string_view key, std::string_view secret) override;
    CredentialResult load(std::string_view key) override;
    CredentialResult remove(std::string_view key) override;

    void failNext(std::string error) { failNext_ = std::move(error); }
    std::size_t size() const { return secrets_.size(); }

private:
    using Secrets = std::map<std::string, std::string, std::less<>>;

    bool takeFailure(CredentialResult& result);
    // The entry of the key; end() when the call fails or the key is unknown, with `result`
    // saying which.
    Secrets::iterator findStored(std::string_view key, CredentialResult& result);

    Secrets secrets_;
    std::string failNext_;
};

}  // namespace engine::store
