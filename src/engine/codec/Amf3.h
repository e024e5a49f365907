#pragma once

#include "engine/codec/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

namespace engine::codec {

// AMF3 type markers.
enum class Amf3Marker : std::uint8_t {
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    XML_DOC = 0x07,
    DATE = 0x08,
    ARRAY = 0x09,
    OBJECT = 0x0A,
    XML = 0x0B,
    BYTE_ARRAY = 0x0C,
    VECTOR_INT = 0x0D,
    VECTOR_UINT = 0x0E,
    VECTOR_DOUBLE = 0x0F,
    VECTOR_OBJECT = 0x10,
    DICTIONARY = 0x11,
};

// Integers that fit AMF3's 29-bit signed integer.
constexpr std::int64_t AMF3_INT_MIN = -(std::int64_t{1} << 28);
constexpr std::int64_t AMF3_INT_MAX = (std::int64_t{1} << 28) - 1;

// What Amf3Limits::maxOutputBytes counts of a decoded value: each value, each member of an
// object (with the bytes of its name), and the bytes of each text.
constexpr std::size_t AMF3_VALUE_COST = sizeof(Json);
constexpr std::size_t AMF3_MEMBER_COST = sizeof(std::pair<const std::string, Json>);

struct Amf3Limits {
    // Arrays and objects nested deeper than this are refused.
    std::size_t maxDepth = 128;
    // Rough memory of the decoded value, copies made for references included; it keeps
    // a small input that references itself over and over from growing without bound.
    std::size_t maxOutputBytes = std::size_t{512} << 20;
};

struct Amf3Result {
    std::optional<Json> value;
    std::string error;
    // Bytes read for the value.
    std::size_t consumed = 0;

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
};

// Decodes one AMF3 value. Undefined and null become null, integers Json integers,
// doubles Json floats, XML text, dates their milliseconds, arrays Json arrays (an
// array with named members becomes an object, dense elements under their index),
// objects Json objects (the class name of a typed object is dropped), byte arrays
// Json binary. Vectors, dictionaries and externalizable objects are refused.
// Never throws; any fault is returned as an error text.
Amf3Result decodeAmf3(std::span<const std::uint8_t> data, const Amf3Limits& limits = {});

}  // namespace engine::codec
