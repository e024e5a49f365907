#pragma once

#include "engine/codec/Amf3.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine::codec {

// Prints one AMF3 value straight from its bytes as the indented JSON text of the tree
// decodeAmf3 gives, as appendIndentedJson writes it, without building the tree.
// False when only the tree can tell the text for sure: a reference to an earlier array or
// object, a name given twice in one object, a byte array, date or XML value, anything
// decodeAmf3 refuses, or a limit reached. out is then as it was, and the caller decodes the
// tree (which also gives the error text).
bool printAmf3(std::span<const std::uint8_t> data, std::string& out, unsigned indent, const Amf3Limits& limits = {});

}  // namespace engine::codec
