#pragma once

#include <memory>

#include "engine/codec/Json.h"

namespace client::net::client::handlers {

// A member of a packet's data, or null when the data has none.
inline const engine::codec::Json& member(const engine::codec::Json& data, const char* key) {
    static const engine::codec::Json NONE;
    if (!data.is_object()) return NONE;
    auto it = data.find(key);
    return it == data.end() ? NONE : *it;
}

// A fresh record filled from a packet's data; a partly filled record is passed on all the same.
template <class Record>
std::shared_ptr<Record> decode(const engine::codec::Json& data) {
    auto record = std::make_shared<Record>();
    record->fromObject(data);
    return record;
}

}  // namespace client::net::client::handlers
