/*
 * Holds secrets in a map and can inject a single failure for tests. Each operation asks
 * takeFailure() first, so a pending failure is spent on the next save, load or remove and leaves
 * the map untouched. wipe() runs on a stored secret before it is replaced, erased or destroyed.
 */
#include "engine/store/MemoryCredentialBackend.h"

#include <algorithm>

namespace engine::store {
namespace {

void wipe(std::string& s) {
    // clear() alone only resets the length and may leave the characters in the buffer.
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

}  // namespace

MemoryCredentialBackend::~MemoryCredentialBackend() {
    for (auto& [key, secret] : secrets_) wipe(secret);
}

bool MemoryCredentialBackend::takeFailure(CredentialResult& result) {
    // An empty message means no failure is pending, so failNext("") cancels one.
    if (failNext_.empty()) return false;
    result.status = CredentialStatus::FAILED;
    result.error = std::move(failNext_);
    // A moved-from string has unspecified contents; clearing it is what limits the failure to one
    // call.
    failNext_.clear();
    return true;
}

CredentialResult MemoryCredentialBackend::save(std::string_view key, std::string_view secret) {
    CredentialResult result;
    if (takeFailure(result)) return result;
    auto it = secrets_.find(key);
    if (it == secrets_.end()) {
        secrets_.emplace(std::string(key), std::string(secret));
    } else {
        wipe(it->second);
        it->second.assign(secret);
    }
    result.status = CredentialStatus::OK;
    return result;
}

MemoryCredentialBackend::Secrets::iterator MemoryCredentialBackend::findStored(std::string_view key,
                                                                               CredentialResult& result) {
    if (takeFailure(result)) return secrets_.end();
    auto it = secrets_.find(key);
    if (it == secrets_.end()) result.status = CredentialStatus::NOT_FOUND;
    return it;
}

CredentialResult MemoryCredentialBackend::load(std::string_view key) {
    CredentialResult result;
    auto it = findStored(key, result);
    if (it == secrets_.end()) return result;
    result.status = CredentialStatus::OK;
    // The caller gets a copy, which a later save or remove does not touch.
    result.secret = it->second;
    return result;
}

CredentialResult MemoryCredentialBackend::remove(std::string_view key) {
    CredentialResult result;
    auto it = findStored(key, result);
    if (it == secrets_.end()) return result;
    wipe(it->second);
    secrets_.erase(it);
    result.status = CredentialStatus::OK;
    return result;
}

}  // namespace engine::store
