/*
 * Wraps libcrypto's random, digest, key-derivation and signing calls so that raw bytes leave as
 * lower-case hex. A failing library call throws std::runtime_error, so callers never get a partial
 * or empty result in its place.
 */
#include "devserver/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace devserver {

namespace {

std::string hex(const unsigned char* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High half first: the byte 0x4f gives "4f", and leading zeros stay, so the text is always
        // twice the byte count.
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0xf]);
    }
    return out;
}

}  // namespace

std::string Secrets::randomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    // Only 1 means success; going on after another result would hand out the zeros the vector was
    // filled with.
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("no random bytes from the system");
    return hex(buffer.data(), buffer.size());
}

std::string Secrets::md5Hex(std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), out, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("md5 failed");
    return hex(out, size);
}

std::string Secrets::passwordHash(std::string_view password, std::string_view salt, int iterations) {
    // The 32 bytes asked for here become 64 hex digits; another size would no longer match hashes
    // made before.
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof(out), out) != 1)
        throw std::runtime_error("password hashing failed");
    return hex(out, sizeof(out));
}

std::string Secrets::hmac(std::string_view key, std::string_view text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &size))
        throw std::runtime_error("signing failed");
    return hex(out, size);
}

bool Secrets::sameText(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp takes one length for both sides, so unequal sizes must be ruled out first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace devserver
