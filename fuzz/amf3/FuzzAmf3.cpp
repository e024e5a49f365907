// Decodes arbitrary bytes as AMF3, then as a table file with its compressed members,
// and writes what was decoded back out; a whole table file printed from its bytes reads as
// printed from its tree. Where the printer prints the bytes straight to text,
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

// A whole table file printed from its bytes reads as the decoded top object printed member by
// member, and fails where that fails, with the same text of the fault.
void compareTableFileWithTree(std::span<const std::uint8_t> bytes, const engine::codec::Amf3Limits& limits) {
    using namespace engine::codec;
    constexpr std::size_t INFLATED = std::size_t{16} << 20;
    std::string printed;
    std::string printError;
    const bool printedOk = printTableFile(bytes, printed, printError, limits, INFLATED);
    std::string fromTree;
    std::string treeError;
    bool treeOk = false;
    Amf3Result top = decodeTableFile(bytes, limits);
    if (!top.ok()) {
        treeError = top.error;
    } else {
        treeOk = true;
        for (auto it = top.value->begin(); treeOk && it != top.value->end(); ++it) {
            fromTree += it == top.value->begin() ? "{\n  " : ",\n  ";
            appendJsonString(fromTree, it.key());
            fromTree += ": ";
            if (!printTableMember(it.value(), fromTree, 2, treeError, limits, INFLATED)) {
                treeError = "member \"" + it.key() + "\": " + treeError;
                treeOk = false;
            }
        }
        if (treeOk) fromTree += top.value->empty() ? "{}" : "\n}";
    }
    if (printedOk != treeOk) std::abort();
    if (printedOk ? printed != fromTree : (printError != treeError || !printed.empty())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::codec;
    Amf3Limits limits;
    limits.maxOutputBytes = std::size_t{64} << 20;
    const std::span<const std::uint8_t> bytes(data, size);
    comparePrinterWithTree(bytes, limits);
    comparePrinterWithTree(bytes, Amf3Limits{.maxDepth = 3, .maxOutputBytes = 2048});
    compareTableFileWithTree(bytes, limits);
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
