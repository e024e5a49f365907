#include "devserver/CleanText.h"

namespace devserver {
namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

bool reordersText(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

// Invisible characters that format the text around them (Unicode's format characters), beside
// the reordering ones.
bool isFormat(char32_t cp) {
    return cp == 0x00AD || (cp >= 0x0600 && cp <= 0x0605) || cp == 0x06DD || cp == 0x070F || cp == 0x180E ||
           (cp >= 0x200B && cp <= 0x200D) || (cp >= 0x2060 && cp <= 0x2065) || (cp >= 0x206A && cp <= 0x206F) ||
           cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB);
}

bool isBlank(char32_t cp) {
    return cp == 0x20 || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 ||
           cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

// The characters that show nothing and join or part the ones around them.
bool isZeroWidth(char32_t cp) { return (cp >= 0x200B && cp <= 0x200D) || cp == 0x2060 || cp == 0xFEFF; }

// The well-formed character at text[at] and its length in bytes; a length of 0 for bytes that
// are none (a stray or cut sequence, an overlong form, a surrogate).
std::size_t decodeAt(std::string_view text, std::size_t at, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || length > text.size() - at) return 0;
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(text[at + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// Calls fn with each character of clean text; false for text that is not clean.
template <class Fn>
bool eachCharacter(std::string_view text, Fn&& fn) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeAt(text, i, cp);
        if (length == 0 || isControl(cp) || reordersText(cp)) return false;
        fn(cp);
        i += length;
    }
    return true;
}

}  // namespace

bool isCleanText(std::string_view text, std::size_t maxBytes) {
    return text.size() <= maxBytes && eachCharacter(text, [](char32_t) {});
}

bool isCleanName(std::string_view text, std::size_t maxChars) {
    std::size_t count = 0;
    bool formatted = false, shown = false;
    const bool clean = eachCharacter(text, [&](char32_t cp) {
        ++count;
        formatted = formatted || isFormat(cp);
        shown = shown || !isBlank(cp);
    });
    return clean && !formatted && shown && count <= maxChars;
}

std::string withoutHiddenControls(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = decodeAt(text, i, cp);
        if (length == 0) {
            kept += text[i++];
            continue;
        }
        if (!reordersText(cp) && !isZeroWidth(cp)) kept.append(text.substr(i, length));
        i += length;
    }
    return kept;
}

}  // namespace devserver
