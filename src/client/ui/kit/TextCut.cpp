/*
 * Counts and cuts text as decoded code points, so a cut never falls inside a character's bytes.
 */
#include "client/ui/kit/TextCut.h"

#include "engine/ui/Utf8.h"

namespace client::ui::kit {

std::string firstCharacters(std::string_view text, std::size_t count) {
    const std::u32string characters = engine::ui::decodeUtf8(text);
    // Text that is short enough, empty text included, comes back byte for byte, without
    // re-encoding.
    if (characters.size() <= count) return std::string(text);
    return engine::ui::encodeUtf8(std::u32string_view(characters).substr(0, count));
}

std::size_t characterCount(std::string_view text) { return engine::ui::decodeUtf8(text).size(); }

}  // namespace client::ui::kit
