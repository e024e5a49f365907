#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::display {

// Writes the ATF container (newer layout, version 3) around block-compressed data of one
// level: the counterpart of AtfDecoder, for tools that build the resource pack.
class AtfWriter {
public:
    struct Data {
        bool alpha = false;  // DXT5 and ETC1 with alpha image instead of DXT1 and ETC1
        int log2Width = 0;
        int log2Height = 0;
        std::span<const std::uint8_t> dxt;   // may be empty
        std::span<const std::uint8_t> etc1;  // may be empty
    };
    static std::vector<std::uint8_t> write(const Data& data);
};

}  // namespace engine::display
