/*
 * Splits URL-encoded text into ordered pairs and decodes names and values separately. Splitting
 * comes before decoding, so an escaped separator stays part of its value: "a=1%262" gives one
 * pair, a and "1&2".
 */
#include "devserver/UrlEncoded.h"

namespace devserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string decodeComponent(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a literal plus becomes a space; "%2B" takes the next branch and yields a real plus.
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

Pairs parseUrlEncoded(std::string_view text) {
    Pairs pairs;
    std::size_t start = 0;
    // The last part sets start to size + 1, which ends the loop; empty parts, as in "a=1&&b=2",
    // are skipped.
    while (start <= text.size() && !text.empty()) {
        std::size_t end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        const auto part = text.substr(start, end - start);
        if (!part.empty()) {
            // Only the first '=' divides, so "a=b=c" gives the value "b=c".
            const auto eq = part.find('=');
            if (eq == std::string_view::npos)
                pairs.emplace_back(decodeComponent(part), std::string());
            else
                pairs.emplace_back(decodeComponent(part.substr(0, eq)), decodeComponent(part.substr(eq + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

}  // namespace devserver
