#pragma once

#include <string>
#include <string_view>

#include "devserver/RecordedRequest.h"

namespace devserver {

// Decodes %XX escapes and '+' as a space. Malformed escapes are kept as they are.
std::string decodeComponent(std::string_view text);
// "a=1&b=2" into ordered pairs; a name without '=' gets an empty value.
Pairs parseUrlEncoded(std::string_view text);

}  // namespace devserver
