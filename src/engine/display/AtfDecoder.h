#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::display {

// Reads the ATF texture container. Formats that carry raw block-compressed data (DXT1 and
// ETC1 for opaque textures, DXT5 and ETC1 with an alpha image for textures with alpha) are
// decoded to RGBA on the CPU, first level only; every other format is an error naming it.
// The bytes are only read: the caller keeps them.
class AtfDecoder {
public:
    enum Format : std::uint8_t {
        RGB888 = 0,
        RGBA8888 = 1,
        COMPRESSED = 2,
        RAW_COMPRESSED = 3,
        COMPRESSED_ALPHA = 4,
        RAW_COMPRESSED_ALPHA = 5,
        COMPRESSED_LOSSY = 12,
        COMPRESSED_LOSSY_ALPHA = 13,
    };
    // Textures larger than this on a side are refused.
    static constexpr int MAX_LOG2_SIZE = 12;

    struct Header {
        int format = 0;
        bool cubeMap = false;
        int width = 0;
        int height = 0;
        int levels = 0;
        int version = 0;
        bool wideLengths = false;  // newer files use 32-bit lengths, old ones 24-bit
        std::size_t dataOffset = 0;
    };
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };

    static std::optional<Header> readHeader(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<Image> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Checks all that decode checks, without decoding: when it passes, decode of the same
    // bytes gives an image of the header's size.
    static std::optional<Header> check(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::string formatName(int format);
};

}  // namespace engine::display
