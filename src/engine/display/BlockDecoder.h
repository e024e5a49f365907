#pragma once

#include <cstdint>

namespace engine::display {

// Decodes one 4 x 4 block of a block-compressed texture into 16 RGBA pixels (64 bytes,
// row by row). The renderer cannot take these formats, so they are expanded on the CPU.
class BlockDecoder {
public:
    static constexpr int DXT1_BLOCK_BYTES = 8;
    static constexpr int DXT5_BLOCK_BYTES = 16;
    static constexpr int ETC1_BLOCK_BYTES = 8;

    static void dxt1(const std::uint8_t* block, std::uint8_t* rgba);
    static void dxt5(const std::uint8_t* block, std::uint8_t* rgba);
    static void etc1(const std::uint8_t* block, std::uint8_t* rgba);
};

}  // namespace engine::display
