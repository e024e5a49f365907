#include "client/net/data/ArrayObj.h"

#include "engine/codec/Json.h"

namespace client::net::data::detail {

bool forEachElement(const Json& list, void* out, bool (*append)(void* out, const Json& element)) {
    if (!list.is_array() && !list.is_object()) return true;
    // For an array these are its elements, for an object its member values, in order.
    for (const Json& element : list) {
        if (!append(out, element)) return false;
    }
    return true;
}

}  // namespace client::net::data::detail
