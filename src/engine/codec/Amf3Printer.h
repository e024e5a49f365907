#pragma once

#include "engine/codec/Amf3.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine::codec {

// Prints one AMF3 value straight from its bytes as the indented JSON text of the tree
// decodeAmf3 gives, as appendIndentedJson writes it, without building the tree.
// False when only the tree can tell the text for sure: a reference to an earlier array or
// object, a name given twice in one object, a byte array, date or XML value, anything
// decodeAmf3 refuses, or a limit reached. out is then as it was, and the caller decodes the
// tree (which also gives the error text).
bool printAmf3(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits = {});

// Appends the text of a byte array at the given indent; false when it cannot.
using Amf3BytesPrinter = std::function<bool(std::span<const std::uint8_t> bytes, std::string& out, unsigned indent)>;

// As printAmf3, where the byte arrays one level in (the members of a top object, the
// compressed members of a table file) are printed by `topBytes` instead of refused. False,
// with out as it was, when the printer or `topBytes` cannot print the value.
bool printAmf3(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits,
               const Amf3BytesPrinter& topBytes);

enum class Amf3MemberPrint {
    PRINTED,
    // The top object has no member of that name.
    MISSING,
    // Only the tree can tell (see printAmf3); out is as it was.
    UNSURE,
};

// Prints the value of one member of the top object in `data` as printAmf3 prints the members
// of an object (at indent 0, its byte arrays by `topBytes`), reading past the other members
// without building or printing them. A name given twice is the last one's value, as in the tree.
Amf3MemberPrint printAmf3Member(std::span<const std::uint8_t> data, std::string_view name, std::string& out,
                                const Amf3Limits& limits, const Amf3BytesPrinter& topBytes);

}  // namespace engine::codec
