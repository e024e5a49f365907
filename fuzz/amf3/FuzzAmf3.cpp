// Decodes arbitrary bytes as AMF3, then as a table file with its compressed members,
// and writes what was decoded back out. Where the printer prints the bytes straight to text,
// under the default limits and under tight ones, the tree decodes them and prints the same.

#include "engine/codec/Amf3.h"
#include "engine/codec/Amf3Encoder.h"
#include "engine/codec/Amf3Printer.h"
#include "engine/codec/TableFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

void comparePrinterWithTree(std::span<const std::uint8_t> bytes, const engine::codec::Amf3Limits& limits) {
    std::string printed = "x";
    if (!engine::codec::printAmf3(bytes, printed, 2, limits)) {
        if (printed != "x") std::abort();
        return;
    }
    engine::codec::Amf3Result tree = engine::codec::decodeAmf3(bytes, limits);
    if (!tree.ok()) std::abort();
    std::string fromTree = "x";
    engine::codec::appendIndentedJson(fromTree, *tree.value, 2);
    if (fromTree != printed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::codec;
    Amf3Limits limits;
    limits.maxOutputBytes = std::size_t{64} << 20;
    const std::span<const std::uint8_t> bytes(data, size);
    comparePrinterWithTree(bytes, limits);
    comparePrinterWithTree(bytes, Amf3Limits{.maxDepth = 3, .maxOutputBytes = 2048});
    Amf3Result result = decodeAmf3(bytes, limits);
    if (!result.ok()) return 0;
    if (result.value->is_object()) {
        for (auto it = result.value->begin(); it != result.value->end(); ++it) {
            if (it.value().is_binary()) (void)decodeTableMember(it.value(), limits, std::size_t{16} << 20);
        }
    }
    (void)encodeAmf3(*result.value);
    return 0;
}
