/*
 * Answers save, load and remove alike through refuse(), ignoring the arguments, so callers see one
 * status and one message whatever they ask for.
 */
#include "engine/store/UnavailableCredentialBackend.h"

namespace engine::store {

UnavailableCredentialBackend::UnavailableCredentialBackend(std::string reason) : reason_(std::move(reason)) {}

CredentialResult UnavailableCredentialBackend::refuse() const {
    CredentialResult result;
    result.status = CredentialStatus::UNAVAILABLE;
    // The reason "no session bus" gives "no secure credential store (no session bus); nothing is
    // remembered".
    result.error = "no secure credential store (" + reason_ + "); nothing is remembered";
    return result;
}

CredentialResult UnavailableCredentialBackend::save(std::string_view, std::string_view) { return refuse(); }
CredentialResult UnavailableCredentialBackend::load(std::string_view) { return refuse(); }
CredentialResult UnavailableCredentialBackend::remove(std::string_view) { return refuse(); }

}  // namespace engine::store
