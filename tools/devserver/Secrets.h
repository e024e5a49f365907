#pragma once

#include <string>
#include <string_view>

namespace devserver {

// The few cryptographic helpers of the development server, on OpenSSL's libcrypto.
class Secrets {
public:
    Secrets() = delete;

    // `bytes` random bytes from the system's generator, as lower-case hex.
    static std::string randomHex(std::size_t bytes);
    // PBKDF2-HMAC-SHA256 of the password with the salt, as lower-case hex.
    static std::string passwordHash(std::string_view password, std::string_view salt, int iterations);
    // HMAC-SHA256 of the text under the key, as lower-case hex.
    static std::string hmac(std::string_view key, std::string_view text);
    // The MD5 digest of the text, as lower-case hex (the payment scripts' signature form).
    static std::string md5Hex(std::string_view text);
    // Compares without stopping at the first difference.
    static bool sameText(std::string_view a, std::string_view b);
};

}  // namespace devserver
