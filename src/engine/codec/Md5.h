#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::codec {

// MD5 digests as 32 lowercase hexadecimal digits, the form the version file lists.
std::string md5Hex(std::span<const std::uint8_t> bytes);
std::string md5Hex(std::string_view text);

struct Md5FileResult {
    std::optional<std::string> hex;
    std::string error;

    bool ok() const { return hex.has_value(); }
};

// Digests a file in pieces, without reading it whole into memory.
Md5FileResult md5HexOfFile(const std::filesystem::path& path);

}  // namespace engine::codec
