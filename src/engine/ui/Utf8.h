#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// Text arrives and leaves as UTF-8; editing works on code points. Malformed bytes decode to
// U+FFFD, so no input can split or lose the characters around it.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine::ui
