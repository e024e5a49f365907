#pragma once

#include <cstddef>
#include <string_view>

namespace engine::display {

// Decoding UTF-8 one code point at a time; a malformed byte reads as U+FFFD and moves on.
class Utf8 {
public:
    // The code point at `pos`, advancing `pos` past it.
    static char32_t next(std::string_view s, std::size_t& pos);
    // Characters after which (and before which) a line may break without a space: CJK.
    static bool breaksAnywhere(char32_t c);
    // Closing punctuation that never starts a line ("！", "。", "，", "）" ...): it stays with
    // what it closes.
    static bool noLineStart(char32_t c);
};

}  // namespace engine::display
