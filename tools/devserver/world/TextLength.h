#pragma once

#include <cstddef>
#include <string>

namespace devserver::world {

// The number of characters (code points) of a UTF-8 text; 0 for a text that is not UTF-8.
std::size_t textLength(const std::string& text);

}  // namespace devserver::world
