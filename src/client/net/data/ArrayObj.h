#pragma once

#include "client/net/data/ProtoObj.h"

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace client::net::data {

namespace detail {
// Calls append for every element of a list value, in order: a JSON array's elements, a
// JSON object's member values; any other value has none. Stops at the first false.
bool forEachElement(const Json& list, void* out, bool (*append)(void* out, const Json& element));
// Appends a read value, as Json, to the std::vector<Json> at out; true.
bool appendReadJson(void* out, const engine::codec::JsonElement& element);
bool forEachReadElement(const engine::codec::JsonElement& list, void* out,
                        bool (*append)(void* out, const engine::codec::JsonElement& element));
// How many elements forEachReadElement gives for a list value.
std::size_t readElementCount(const engine::codec::JsonElement& list);
// True when a list value is an object naming a key twice: its Json tree holds one element
// for the key, the last value.
bool repeatsKey(const engine::codec::JsonElement& list);
// Calls decode with the Json tree of a read value.
bool decodeTree(const engine::codec::JsonElement& value, void* out, bool (*decode)(void* out, const Json& tree));
}  // namespace detail

// A list field of a record. Before its key is decoded it is "not received" and reads as an
// empty list. Elements of a record type are decoded into new records; any other element
// type is Json, and the elements stay the JSON values exactly as received.
template <class E>
class ArrayObj {
    // Json is tested first: a list of JSON values is declared where Json is incomplete.
    static_assert(std::disjunction_v<std::is_same<E, Json>, std::is_base_of<ProtoObj, E>>,
                  "a list holds records or plain JSON values");

public:
    using value_type = E;

    // Decodes the elements of a list value. On a failing element nothing is taken and the
    // list stays as it was. Null, numbers, texts and truth values give an empty list.
    bool fromObject(const Json& list) {
        std::vector<E> decoded;
        if (!detail::forEachElement(list, &decoded, &appendElement)) return false;
        _value = std::move(decoded);
        _received = true;
        return true;
    }

    // The same from a value of a read reply text.
    bool fromElement(const engine::codec::JsonElement& list) {
        if (detail::repeatsKey(list)) {
            return detail::decodeTree(list, this, [](void* self, const Json& tree) {
                return static_cast<ArrayObj*>(self)->fromObject(tree);
            });
        }
        std::vector<E> decoded;
        decoded.reserve(detail::readElementCount(list));
        if (!detail::forEachReadElement(list, &decoded, &appendReadElement)) return false;
        _value = std::move(decoded);
        _received = true;
        return true;
    }

    const std::vector<E>& value() const { return _value; }
    std::vector<E>& value() { return _value; }
    // True once the list's key was decoded, also when it held no elements.
    bool received() const { return _received; }

    std::size_t size() const { return _value.size(); }
    bool empty() const { return _value.empty(); }
    auto begin() const { return _value.begin(); }
    auto end() const { return _value.end(); }
    auto begin() { return _value.begin(); }
    auto end() { return _value.end(); }

    // The element at a server-given index, or null when the index is out of range.
    const E* at(std::int64_t index) const {
        return index >= 0 && static_cast<std::uint64_t>(index) < _value.size() ? &_value[index] : nullptr;
    }
    E* at(std::int64_t index) {
        return index >= 0 && static_cast<std::uint64_t>(index) < _value.size() ? &_value[index] : nullptr;
    }

    // Replaces the list (the game code builds and patches lists too); it counts as received.
    void assign(std::vector<E> elements) {
        _value = std::move(elements);
        _received = true;
    }

private:
    static bool appendElement(void* out, const Json& element) {
        auto& list = *static_cast<std::vector<E>*>(out);
        if constexpr (!std::is_same_v<E, Json>) {
            list.emplace_back();
            return list.back().fromObject(element);
        } else {
            list.push_back(element);
            return true;
        }
    }

    static bool appendReadElement(void* out, const engine::codec::JsonElement& element) {
        if constexpr (!std::is_same_v<E, Json>) {
            auto& list = *static_cast<std::vector<E>*>(out);
            list.emplace_back();
            return list.back().fromElement(element);
        } else {
            return detail::appendReadJson(out, element);
        }
    }

    std::vector<E> _value;
    bool _received = false;
};

}  // namespace client::net::data
