#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::codec {

enum class ZlibFormat {
    ZLIB,  // with the two-byte header and the Adler-32 trailer
    RAW,   // bare deflate data, as inside a zip entry
};

// The default cap on inflated output.
constexpr std::size_t DEFAULT_INFLATE_CAP = std::size_t{256} << 20;

struct InflateResult {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string error;

    bool ok() const { return bytes.has_value(); }
    explicit operator bool() const { return ok(); }
};

// Inflates a whole stream. Output past `maxOutput` bytes, a damaged or truncated stream
// and trailing garbage after the stream's end are errors; nothing is thrown.
InflateResult inflate(std::span<const std::uint8_t> data, ZlibFormat format = ZlibFormat::ZLIB,
                      std::size_t maxOutput = DEFAULT_INFLATE_CAP);

// Compresses data; used by tools and tests that build compressed table members.
std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> data, ZlibFormat format = ZlibFormat::ZLIB,
                                  int level = 6);

}  // namespace engine::codec
