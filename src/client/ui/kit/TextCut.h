#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace client::ui::kit {

// The first `count` characters of a text (whole characters, not bytes); the text itself when it
// has no more. A row that shows only the start of a name uses it.
std::string firstCharacters(std::string_view text, std::size_t count);
// The number of characters of a text.
std::size_t characterCount(std::string_view text);

}  // namespace client::ui::kit
