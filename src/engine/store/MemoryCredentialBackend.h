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
    bool takeFailure(CredentialResult& result);

    std::map<std::string, std::string, std::less<>> secrets_;
    std::string failNext_;
};

}  // namespace engine::store
