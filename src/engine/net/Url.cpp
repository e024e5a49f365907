/*
 * Builds percent-encoded query text. withQuery() appends what buildQuery() assembles, and
 * buildQuery() runs each name and value through encode(), so callers pass raw text; text encoded
 * beforehand would have its '%' encoded again.
 */
#include "engine/net/Url.h"

namespace engine::net {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string Url::encode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Without the cast a byte above 0x7F could be negative and index outside HEX; as unsigned,
        // 0xE9 gives 14 and 9, so "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

std::string Url::buildQuery(const Pairs& pairs) {
    std::string out;
    for (const auto& [name, value] : pairs) {
        if (!out.empty()) out += '&';
        out += encode(name);
        out += '=';
        out += encode(value);
    }
    return out;
}

std::string Url::withQuery(std::string_view url, const Pairs& pairs) {
    std::string out(url);
    if (pairs.empty()) return out;
    // "p" gains '?', "p?a=1" gains '&', while "p?" and "p?a=1&" already end in a separator.
    if (out.find('?') == std::string::npos)
        out += '?';
    else if (out.back() != '?' && out.back() != '&')
        out += '&';
    out += buildQuery(pairs);
    return out;
}

}  // namespace engine::net
