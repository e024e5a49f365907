#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace devserver {

// True when a text the server keeps from a request is safe to store and to show again: at most
// maxBytes bytes of well-formed UTF-8 (no overlong forms, no surrogates), with no control
// character (C0, DEL, C1) and no character that reorders the text around it (the bidirectional
// embeddings, overrides, isolates and marks).
bool isCleanText(std::string_view text, std::size_t maxBytes);

// True when a text is a name a player may take: clean text (as above) of 1 to maxChars
// characters, with no invisible formatting character either (zero-width spaces and joiners,
// the word joiner, the byte-order mark, the soft hyphen) and not blanks only.
bool isCleanName(std::string_view text, std::size_t maxChars);

// The text without the characters that reorder the text around them (as above) and without
// the zero-width ones (spaces, joiners, the word joiner, the byte-order mark): what a chat line
// keeps, so that no line turns the lines of other players around or hides in them. Bytes that
// are no UTF-8 stay as they are.
std::string withoutHiddenControls(std::string_view text);

}  // namespace devserver
