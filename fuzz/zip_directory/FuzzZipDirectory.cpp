// Opens arbitrary bytes as a zip archive, checks every entry name and reads the small
// entries whole.

#include "engine/codec/ZipArchive.h"
#include "engine/codec/ZipPath.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::codec;
    ZipOpenResult opened = ZipArchive::openMemory(std::span<const std::uint8_t>(data, size));
    if (!opened.ok()) return 0;
    for (const ZipEntry& entry : opened.archive->entries()) {
        (void)checkZipEntryName(entry.name);
        std::string error;
        (void)opened.archive->readEntry(entry.index, 1 << 20, error);
    }
    return 0;
}
