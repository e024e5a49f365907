#pragma once

#include <string>
#include <string_view>

namespace engine::core {

// Masks the values of secrets in a text: query and form values, JSON members and "name: value"
// pairs whose name is a token, a password, a key, a secret, a session, a signature, a ticket,
// an authorisation or a card number. Values may be texts, numbers, bare words, arrays or
// objects; URL-encoded JSON and forms are read through their escapes. The names stay so the
// trace is still readable: "token=abc" becomes "token=***".
std::string redact(std::string_view text);

// True when a field or query name names a secret (case-insensitive).
bool isSecretName(std::string_view name);

}  // namespace engine::core
