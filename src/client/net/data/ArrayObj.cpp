/*
 * Walks list values for ArrayObj, once over a Json tree and once over a simdjson element, handing
 * each entry to a callback through an untyped out pointer. ArrayObj's templates supply the
 * callbacks and a local vector, so an aborted walk leaves the real list untouched.
 */
#include "client/net/data/ArrayObj.h"

#include "engine/codec/Json.h"

#include <simdjson.h>

namespace client::net::data::detail {

bool forEachElement(const Json& list, void* out, bool (*append)(void* out, const Json& element)) {
    // A scalar or null succeeds with no calls, so fromObject still marks the list received.
    if (!list.is_array() && !list.is_object()) return true;
    // For an array these are its elements, for an object its member values, in order.
    for (const Json& element : list) {
        if (!append(out, element)) return false;
    }
    return true;
}

bool appendReadJson(void* out, const engine::codec::JsonElement& element) {
    static_cast<std::vector<Json>*>(out)->push_back(engine::codec::toJson(element));
    return true;
}

bool forEachReadElement(const engine::codec::JsonElement& list, void* out,
                        bool (*append)(void* out, const engine::codec::JsonElement& element)) {
    if (list.is_array()) {
        // value_unsafe skips the error check; the is_array test above makes that valid.
        const simdjson::dom::array items = list.get_array().value_unsafe();
        for (const auto element : items) {
            if (!append(out, element)) return false;
        }
    } else if (list.is_object()) {
        const simdjson::dom::object items = list.get_object().value_unsafe();
        for (const auto member : items) {
            if (!append(out, member.value)) return false;
        }
    }
    return true;
}

std::size_t readElementCount(const engine::codec::JsonElement& list) {
    // simdjson saturates this count at 0xFFFFFF; fromElement uses it only to reserve.
    if (list.is_array()) return list.get_array().value_unsafe().size();
    if (list.is_object()) return list.get_object().value_unsafe().size();
    return 0;
}

// For {"a":1,"a":2} the direct walk would append two elements, so fromElement goes through
// decodeTree instead.
bool repeatsKey(const engine::codec::JsonElement& list) { return !engine::codec::repeatsNoKey(list); }

bool decodeTree(const engine::codec::JsonElement& value, void* out, bool (*decode)(void* out, const Json& tree)) {
    return decode(out, engine::codec::toJson(value));
}

}  // namespace client::net::data::detail
