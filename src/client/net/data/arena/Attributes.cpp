/*
 * Splits a bonus text into its flat and percent parts; a null text gives two empty ones.
 */
#include "client/net/data/arena/Attributes.h"

namespace client::net::data::arena {

Attributes::Bonus Attributes::split(const String& value) {
    if (!value) return {};
    // Only the first colon separates, so "1:2:3" gives flat "1" and percent "2:3".
    const std::size_t colon = value->find(':');
    if (colon == std::string::npos) return {*value, std::string()};
    return {value->substr(0, colon), value->substr(colon + 1)};
}

}  // namespace client::net::data::arena
