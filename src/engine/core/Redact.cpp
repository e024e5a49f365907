#include "engine/core/Redact.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace engine::core {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// One character of the text as the scan sees it: a percent-escape ("%22", or encoded again
// as "%2522") counts as the character it stands for, so URL-encoded JSON and forms are read
// like plain ones; so does a JSON escape of a name's letter ("\u0074oken").
struct Unit {
    char c;
    std::size_t at;  // where it starts in the text
};

bool isHexAt(std::string_view text, std::size_t i, std::size_t digits) {
    if (i + digits > text.size()) return false;
    for (std::size_t k = 0; k < digits; ++k)
        if (hexValue(text[i + k]) < 0) return false;
    return true;
}

int hexAt(std::string_view text, std::size_t i, std::size_t digits) {
    int value = 0;
    for (std::size_t k = 0; k < digits; ++k) value = value * 16 + hexValue(text[i + k]);
    return value;
}

std::vector<Unit> unitsOf(std::string_view text) {
    std::vector<Unit> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        if (text[i] == '%' && isHexAt(text, i + 1, 2)) {
            char c = static_cast<char>(hexAt(text, i + 1, 2));
            i += 3;
            // "%25" followed by two hex digits is an escape escaped once more.
            while (c == '%' && isHexAt(text, i, 2)) {
                c = static_cast<char>(hexAt(text, i, 2));
                i += 2;
            }
            units.push_back({c, at});
        } else if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'u' && isHexAt(text, i + 2, 4) &&
                   hexAt(text, i + 2, 4) < 0x80 && isNameChar(static_cast<char>(hexAt(text, i + 2, 4)))) {
            units.push_back({static_cast<char>(hexAt(text, i + 2, 4)), at});
            i += 6;
        } else {
            units.push_back({text[i], at});
            ++i;
        }
    }
    return units;
}

// A scan over the units that records which ranges of them to mask.
class Scan {
public:
    // `loginForm`: the text is about the account login, whose second value is the password.
    Scan(std::string_view text, bool loginForm) : text_(text), u_(unitsOf(text)), loginForm_(loginForm) {}

    std::string run() {
        std::size_t i = 0;
        while (i < u_.size()) {
            if (!isNameChar(c(i))) {
                ++i;
                continue;
            }
            std::string name;
            while (i < u_.size() && isNameChar(c(i))) name += c(i++);
            std::size_t j = i;
            std::size_t escapes = 0;
            if (std::size_t e = quoteEscapesAt(j); e != NONE) {  // a JSON key's quote
                escapes = e;
                j += e + 1;
            } else if (j < u_.size() && c(j) == '\'') {  // a key in single quotes
                ++j;
            }
            while (j < u_.size() && isBlank(c(j))) ++j;
            if (j >= u_.size() || (c(j) != '=' && c(j) != ':')) continue;
            if (!isSecretName(name) && !(loginForm_ && name == "param2")) continue;
            i = maskValue(j + 1, escapes);
        }
        return emit();
    }

private:
    static constexpr std::size_t NONE = std::string_view::npos;

    char c(std::size_t i) const { return u_[i].c; }

    std::size_t backslashesAt(std::size_t i) const {
        std::size_t n = 0;
        while (i + n < u_.size() && c(i + n) == '\\') ++n;
        return n;
    }

    // A quote, or a quote escaped because the JSON sits as text inside other JSON (the form
    // field `data` carries the payload as JSON text): the backslashes before it, or NONE.
    std::size_t quoteEscapesAt(std::size_t i) const {
        const std::size_t n = backslashesAt(i);
        return i + n < u_.size() && c(i + n) == '"' ? n : NONE;
    }

    // The end of a quoted value whose opening quote had `escapes` backslashes before it: where
    // the closing quote of the same nesting (with its own backslashes) starts.
    std::size_t quotedValueEnd(std::size_t i, std::size_t escapes) const {
        while (i < u_.size()) {
            const std::size_t n = backslashesAt(i);
            if (i + n < u_.size() && c(i + n) == '"') {
                // The backslashes before the quoting ones belong to the value.
                if (n % (2 * escapes + 2) == escapes) return i + n - escapes;
                i += n + 1;
            } else {
                i += n > 0 ? n : 1;
            }
        }
        return i;
    }

    // Past the bracket that closes the array or object opening at `i`; the end of the text
    // when it is never closed. Brackets inside quoted texts do not count; a quote of the
    // value's own nesting has `escapes` backslashes before it.
    std::size_t closingBracketEnd(std::size_t i, std::size_t escapes) const {
        int depth = 0;
        bool quoted = false;
        while (i < u_.size()) {
            const std::size_t n = backslashesAt(i);
            if (n > 0) {
                if (i + n < u_.size() && c(i + n) == '"' && n == escapes) quoted = !quoted;
                i += n + 1;
                continue;
            }
            const char ch = c(i++);
            if (ch == '"' && escapes == 0) {
                quoted = !quoted;
            } else if (!quoted && (ch == '[' || ch == '{')) {
                ++depth;
            } else if (!quoted && (ch == ']' || ch == '}') && --depth == 0) {
                return i;
            }
        }
        return u_.size();
    }

    std::size_t bareWordEnd(std::size_t i) const {
        while (i < u_.size() && c(i) != '&' && c(i) != ',' && c(i) != '}' && c(i) != ']' && c(i) != ';' &&
               !isBlank(c(i)))
            ++i;
        return i;
    }

    // "Bearer abc": the word after an authentication scheme is the credential.
    bool isScheme(std::size_t from, std::size_t to) const {
        std::string word;
        for (std::size_t k = from; k < to; ++k)
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c(k))));
        return word == "bearer" || word == "basic" || word == "digest" || word == "negotiate" || word == "token";
    }

    // Masks the value that starts at `i` (after the separator) of a member whose quotes carry
    // `escapes` backslashes; returns where scanning goes on.
    std::size_t maskValue(std::size_t i, std::size_t escapes) {
        while (i < u_.size() && isBlank(c(i))) ++i;
        if (i < u_.size() && c(i) == '\'') {
            std::size_t end = i + 1;
            while (end < u_.size() && c(end) != '\'') end += c(end) == '\\' ? 2 : 1;
            end = std::min(end, u_.size());
            masks_.push_back({i + 1, end});
            return end;
        }
        if (std::size_t e = quoteEscapesAt(i); e != NONE) {
            const std::size_t from = i + e + 1;
            const std::size_t end = quotedValueEnd(from, e);
            masks_.push_back({from, end});
            return end;
        }
        if (i < u_.size() && (c(i) == '[' || c(i) == '{')) {
            const std::size_t end = closingBracketEnd(i, escapes);
            masks_.push_back({i, end});
            return end;
        }
        std::size_t end = bareWordEnd(i);
        if (isScheme(i, end)) {
            std::size_t next = end;
            while (next < u_.size() && (c(next) == ' ' || c(next) == '\t')) ++next;
            if (next < u_.size() && bareWordEnd(next) > next) end = bareWordEnd(next);
        }
        masks_.push_back({i, end});
        return end;
    }

    std::size_t offset(std::size_t unit) const { return unit < u_.size() ? u_[unit].at : text_.size(); }

    std::string emit() const {
        std::string out;
        out.reserve(text_.size());
        std::size_t at = 0;
        for (const auto& [from, to] : masks_) {
            out.append(text_.substr(at, offset(from) - at));
            out += "***";
            at = offset(to);
        }
        out.append(text_.substr(at));
        return out;
    }

    std::string_view text_;
    std::vector<Unit> u_;
    bool loginForm_ = false;
    std::vector<std::pair<std::size_t, std::size_t>> masks_;
};

}  // namespace

bool isSecretName(std::string_view name) {
    const std::string n = lower(name);
    static constexpr std::array<std::string_view, 15> contains = {
        "token",   "password", "passwd",  "pwd",    "secret", "apikey",    "api_key",      "cardno",
        "card_no", "cardnum",  "session", "sessid", "ticket", "signature", "authorization"};
    for (auto part : contains)
        if (n.find(part) != std::string::npos) return true;
    static constexpr std::array<std::string_view, 10> exact = {"key",  "pass",     "sign", "appkey", "app_key",
                                                               "card", "cardpass", "sid",  "auth",   "_session"};
    for (auto e : exact)
        if (n == e) return true;
    return n.size() > 4 && (n.ends_with("_key") || n.ends_with("key") || n.ends_with("pass"));
}

std::string redact(std::string_view text) {
    return Scan(text, lower(text).find("auth.php") != std::string::npos).run();
}

}  // namespace engine::core
