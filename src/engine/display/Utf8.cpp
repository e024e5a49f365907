/*
 * Turns UTF-8 bytes into code points and sorts code points for line breaking by fixed ranges and a
 * list. next needs pos to lie inside the string and moves it at least one byte, so a loop over it
 * ends.
 */
#include "engine/display/Utf8.h"

namespace engine::display {

char32_t Utf8::next(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(pos);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || pos + std::size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++pos;
        return extra == 0 ? b : U'\uFFFD';
    }
    // Keeps the lead byte's payload: for C3 A9 the mask is 0x1f, giving 3, and the second byte
    // makes it 0xE9.
    char32_t c = extra == 0 ? b : b & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char n = byte(pos + std::size_t(i));
        if ((n >> 6) != 2) {
            // Stops on the offending byte, so that the next call reads it afresh as a possible
            // start.
            pos += std::size_t(i);
            return U'\uFFFD';
        }
        c = (c << 6) | (n & 0x3f);
    }
    pos += std::size_t(extra) + 1;
    return c;
}

bool Utf8::breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool Utf8::noLineStart(char32_t c) {
    static constexpr char32_t CLOSING[] = {U'！', U'，', U'。', U'？', U'、', U'；', U'：', U'）', U'」', U'』',
                                           U'】', U'〉', U'》', U'…',  U'”',  U'’',  U'～', U'·',  U'｝', U'］'};
    for (char32_t k : CLOSING)
        if (c == k) return true;
    return false;
}

}  // namespace engine::display
