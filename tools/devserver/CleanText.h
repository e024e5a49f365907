#pragma once

#include <cstddef>
#include <string_view>

namespace devserver {

// True when a text the server keeps from a request is safe to store and to show again: at most
// maxBytes bytes of well-formed UTF-8 (no overlong forms, no surrogates), with no control
// character (C0, DEL, C1) and no character that reorders the text around it (the bidirectional
// embeddings, overrides, isolates and marks).
bool isCleanText(std::string_view text, std::size_t maxBytes);

}  // namespace devserver
