/*
 * Steps from lead byte to lead byte, counting one character per sequence and stopping with 0 at
 * the first bad one.
 */
#include "devserver/world/TextLength.h"

namespace devserver::world {

std::size_t textLength(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t size = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        // Tested before the loop below, so a sequence cut off at the end is never read past.
        if (size == 0 || i + size > text.size()) return 0;
        for (std::size_t k = 1; k < size; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) return 0;
        i += size;
        ++count;
    }
    return count;
}

}  // namespace devserver::world
