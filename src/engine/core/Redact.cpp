#include "engine/core/Redact.h"

#include <array>
#include <cctype>

namespace engine::core {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

std::size_t backslashesAt(std::string_view text, std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && text[i + n] == '\\') ++n;
    return n;
}

// A quote, or a quote escaped because the JSON sits as text inside other JSON (the form
// field `data` carries the payload as JSON text): the backslashes before it, or npos.
std::size_t quoteEscapesAt(std::string_view text, std::size_t i) {
    const std::size_t n = backslashesAt(text, i);
    return i + n < text.size() && text[i + n] == '"' ? n : std::string_view::npos;
}

// The end of a quoted value whose opening quote had `escapes` backslashes before it: where the
// closing quote of the same nesting (with its own backslashes) starts, past the quotes and
// backslashes escaped inside it.
std::size_t quotedValueEnd(std::string_view text, std::size_t i, std::size_t escapes) {
    while (i < text.size()) {
        const std::size_t n = backslashesAt(text, i);
        if (i + n < text.size() && text[i + n] == '"') {
            // The backslashes before the quoting ones belong to the value.
            if (n % (2 * escapes + 2) == escapes) return i + n - escapes;
            i += n + 1;
        } else {
            i += n > 0 ? n : 1;
        }
    }
    return i;
}

}  // namespace

bool isSecretName(std::string_view name) {
    const std::string n = lower(name);
    static constexpr std::array<std::string_view, 10> contains = {"token",  "password", "passwd", "pwd",     "secret",
                                                                  "apikey", "api_key",  "cardno", "card_no", "cardnum"};
    for (auto part : contains)
        if (n.find(part) != std::string::npos) return true;
    static constexpr std::array<std::string_view, 8> exact = {"key",     "pass", "sign",     "appkey",
                                                              "app_key", "card", "cardpass", "_session"};
    for (auto e : exact)
        if (n == e) return true;
    return n.size() > 4 && (n.ends_with("_key") || n.ends_with("key") || n.ends_with("pass"));
}

std::string redact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isNameChar(text[i])) {
            out += text[i++];
            continue;
        }
        // A name, perhaps quoted as a JSON member.
        std::size_t start = i;
        while (i < text.size() && isNameChar(text[i])) ++i;
        std::string_view name = text.substr(start, i - start);
        out.append(name);
        std::size_t j = i;
        if (std::size_t e = quoteEscapesAt(text, j); e != std::string_view::npos) j += e + 1;  // a JSON key's quote
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        if (!isSecretName(name)) continue;
        // Copy the separator, then mask the value.
        out.append(text.substr(i, j + 1 - i));
        i = j + 1;
        while (i < text.size() && text[i] == ' ') out += text[i++];
        if (std::size_t e = quoteEscapesAt(text, i); e != std::string_view::npos) {
            out.append(text.substr(i, e + 1));
            i = quotedValueEnd(text, i + e + 1, e);
            out += "***";
        } else {
            while (i < text.size() && text[i] != '&' && text[i] != ',' && text[i] != '}' && text[i] != ';' &&
                   !std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
            out += "***";
        }
    }
    return out;
}

}  // namespace engine::core
