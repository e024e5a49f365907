// Decodes arbitrary bytes as AMF3, then as a table file with its compressed members,
// and writes what was decoded back out.

#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/TableFile.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::codec;
    Amf3Limits limits;
    limits.maxOutputBytes = std::size_t{64} << 20;
    Amf3Result result = decodeAmf3(std::span<const std::uint8_t>(data, size), limits);
    if (!result.ok()) return 0;
    if (result.value->is_object()) {
        for (auto it = result.value->begin(); it != result.value->end(); ++it) {
            if (it.value().is_binary()) (void)decodeTableMember(it.value(), limits, std::size_t{16} << 20);
        }
    }
    (void)encodeAmf3(*result.value);
    return 0;
}
