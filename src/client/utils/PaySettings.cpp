/*
 * Keeps one process-wide set of payment settings and answers questions about it: the server
 * address, a signature made with the key, and whether an address may receive a payment post.
 * Environment values pass through configure like those given directly, so both get the same key
 * check and trailing slash.
 */
#include "client/utils/PaySettings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/codec/Md5.h"

namespace client::utils {

namespace {

constexpr std::size_t KEY_DIGITS = 32;

bool isKey(const std::string& text) {
    return text.size() == KEY_DIGITS && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// An unset variable reads like an empty one; building a string from the null pointer would be
// undefined.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string trimmed(std::string text) {
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    return text;
}

// A file that cannot be opened reads as empty, and so as no key. Trimming matters because 32
// digits and a final newline make 33 characters, which isKey refuses.
std::string readKeyFile(const std::string& path) {
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    return trimmed(std::move(text));
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

PaySettings::Values& PaySettings::values() {
    static Values current;
    return current;
}

void PaySettings::loadFromEnvironment() {
    Values loaded;
    loaded.payServerUrl = environment(PAY_SERVER_ENV);
    loaded.chargeSignKey = readKeyFile(environment(SIGN_KEY_FILE_ENV));
    // Only the exact text "1" turns this on; "true" or "yes" leaves it off.
    loaded.allowLocalDevHttp = environment(LOCAL_DEV_ENV) == "1";
    configure(std::move(loaded));
}

void PaySettings::configure(Values given) {
    if (!isKey(given.chargeSignKey)) given.chargeSignKey.clear();
    if (!given.payServerUrl.empty() && given.payServerUrl.back() != '/') given.payServerUrl += '/';
    values() = std::move(given);
}

void PaySettings::reset() { values() = Values{}; }

const std::string& PaySettings::payServerUrl() { return values().payServerUrl; }

bool PaySettings::hasChargeSignKey() { return !values().chargeSignKey.empty(); }

std::optional<std::string> PaySettings::chargeSignature(std::string_view text) {
    if (!hasChargeSignKey()) return std::nullopt;
    std::string signed_(text);
    // The key is appended as it was given, so upper-case and lower-case spellings of the same
    // digits produce different digests.
    signed_ += values().chargeSignKey;
    return engine::codec::md5Hex(signed_);
}

bool PaySettings::isPaymentAddress(std::string_view url) {
    // The scheme alone is 8 characters, so at least one more has to follow. The comparison is
    // case-sensitive.
    if (startsWith(url, "https://")) return url.size() > 8;
    if (!values().allowLocalDevHttp) return false;
    // Only the loopback address itself, with or without a port, and nothing that merely begins
    // with it ("127.0.0.1.example.org", "127.0.0.1:80@example.org").
    constexpr std::string_view LOCAL = "http://127.0.0.1";
    if (!startsWith(url, LOCAL)) return false;
    std::string_view rest = url.substr(LOCAL.size());
    if (!rest.empty() && rest.front() == ':') {
        rest.remove_prefix(1);
        // find_first_not_of gives npos when only digits remain, and min turns that into the full
        // length. For ":8080/pay" four digits are removed and "/pay" is left, which passes; a
        // colon without digits is refused.
        const std::size_t digits = std::min(rest.find_first_not_of("0123456789"), rest.size());
        if (digits == 0) return false;
        rest.remove_prefix(digits);
    }
    return rest.empty() || rest.front() == '/';
}

}  // namespace client::utils
