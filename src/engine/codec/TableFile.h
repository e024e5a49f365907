#pragma once

#include "engine/codec/Amf3.h"
#include "engine/codec/Json.h"
#include "engine/codec/Zlib.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::codec {

// A static table file is one AMF3 object whose members are named by text. A member is a
// plain AMF3 value, or a byte array holding a zlib stream of one AMF3 value, inflated
// only when the member is asked for.

struct FileBytesResult {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;

    bool ok() const { return bytes.has_value(); }
};

// Files larger than this are refused rather than read.
constexpr std::uintmax_t MAX_TABLE_FILE_BYTES = std::uintmax_t{256} << 20;

// Reads a whole file; a missing file, a read error or a size over `maxBytes` is an error.
FileBytesResult readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = MAX_TABLE_FILE_BYTES);

// Decodes a table file to its top level: compressed members stay byte arrays. A top
// value that is not an object is an error.
Amf3Result decodeTableFile(std::span<const std::uint8_t> bytes, const Amf3Limits& limits = {});
Amf3Result readTableFile(const std::filesystem::path& path, const Amf3Limits& limits = {});

// Decodes one member: a byte array is inflated as zlib and read as one AMF3 value; any
// other value is the member itself.
Amf3Result decodeTableMember(Json member, const Amf3Limits& limits = {}, std::size_t maxInflated = DEFAULT_INFLATE_CAP);

// Appends one member as indented JSON text (see appendIndentedJson), printed straight from
// its AMF3 bytes where it can be. False, with the text of the fault in `error`, for a member
// decodeTableMember refuses.
bool printTableMember(const Json& member, std::string& out, unsigned indent, std::string& error,
                      const Amf3Limits& limits = {}, std::size_t maxInflated = DEFAULT_INFLATE_CAP);

// Appends a whole table file as the indented JSON text of its top object (each compressed
// member inflated and printed in its place, as printTableMember prints it), straight from the
// file's bytes where it can be, through the decoded top object where not. False, with the
// text of the fault in `error` (naming the member at fault), for a file or member the
// decoders refuse; out is then as it was.
bool printTableFile(std::span<const std::uint8_t> bytes, std::string& out, std::string& error,
                    const Amf3Limits& limits = {}, std::size_t maxInflated = DEFAULT_INFLATE_CAP);

// Appends one member of a table file, named `name`, as printTableMember prints it, reading past
// the other members without decoding them where it can (through the decoded top object where
// not). False, with the text of the fault in `error`, for a file the decoders refuse, a missing
// member ("no member \"name\"") or a member printTableMember refuses ("member \"name\": ...");
// out is then as it was.
bool printTableFileMember(std::span<const std::uint8_t> bytes, std::string_view name, std::string& out,
                          std::string& error, const Amf3Limits& limits = {},
                          std::size_t maxInflated = DEFAULT_INFLATE_CAP);

// Builds a table file from an object; with `compressMembers` each member is stored as
// a zlib-compressed AMF3 byte array, as the shipped tables are.
std::vector<std::uint8_t> encodeTableFile(const Json& members, bool compressMembers = true);

}  // namespace engine::codec
