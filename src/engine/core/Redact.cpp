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

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

}  // namespace

bool isSecretName(std::string_view name) {
    const std::string n = lower(name);
    static constexpr std::array<std::string_view, 10> contains = {
        "token", "password", "passwd", "pwd", "secret", "apikey", "api_key", "cardno", "card_no", "cardnum"};
    for (auto part : contains)
        if (n.find(part) != std::string::npos) return true;
    static constexpr std::array<std::string_view, 8> exact = {
        "key", "pass", "sign", "appkey", "app_key", "card", "cardpass", "_session"};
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
        if (j < text.size() && text[j] == '"') ++j;  // closing quote of a JSON key
        while (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || (text[j] != '=' && text[j] != ':')) continue;
        if (!isSecretName(name)) continue;
        // Copy the separator, then mask the value.
        out.append(text.substr(i, j + 1 - i));
        i = j + 1;
        while (i < text.size() && text[i] == ' ') out += text[i++];
        if (i < text.size() && text[i] == '"') {
            out += '"';
            ++i;
            while (i < text.size() && text[i] != '"') {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                ++i;
            }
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
