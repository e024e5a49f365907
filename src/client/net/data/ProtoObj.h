#pragma once

#include "engine/codec/JsonElement.h"

#include <nlohmann/json_fwd.hpp>

#include <limits>
#include <optional>
#include <string>

namespace engine::codec {
// The same alias as engine/codec/Json.h; records that only hold plain values need no more
// than the declaration, which keeps their headers light.
using Json = nlohmann::ordered_json;
}  // namespace engine::codec

namespace client::net::data {

using Json = engine::codec::Json;

// A text field of a reply record: null until the server sends a text.
using String = std::optional<std::string>;

// The value a Number field holds until its key is decoded.
inline constexpr double UNSET_NUMBER = std::numeric_limits<double>::quiet_NaN();

class FieldTable;

// Base of every reply record. A record declares each field once, with FIELD (RecordField.h),
// which puts it in the record type's FieldTable under its JSON key; fromObject decodes any
// record through that table.
class ProtoObj {
public:
    ProtoObj() = default;
    ProtoObj(const ProtoObj&) = default;
    ProtoObj(ProtoObj&&) = default;
    ProtoObj& operator=(const ProtoObj&) = default;
    ProtoObj& operator=(ProtoObj&&) = default;
    virtual ~ProtoObj() = default;

    // Fills the record from a parsed JSON value. False when the value is empty (null, false,
    // 0, NaN, "") or a nested record or list fails; the keys taken before the failing one
    // keep their new values. A value that cannot be converted at all (a number for an Array
    // field) throws DecodeFault: that ends the handling of the whole reply.
    virtual bool fromObject(const Json& obj);
    // The same from a value of a read reply text, without a Json tree.
    virtual bool fromElement(const engine::codec::JsonElement& obj);

    // The record as JSON, one key per field (for traces and tests): a list not received
    // reads as null, an unset Number as NaN.
    Json toJson() const;

    // The record's fields by JSON key. The base has none.
    virtual const FieldTable& fields() const;

    // True once a value that is not empty has been decoded into the record (by fromObject or
    // fromElement), so some fields may no longer hold their defaults.
    bool decoded() const { return _decoded; }

private:
    bool _decoded = false;
};

}  // namespace client::net::data
