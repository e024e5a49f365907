// Opens arbitrary bytes as a zip archive, checks every entry name and reads the small
// entries whole; then extracts the same bytes into a scratch folder with small limits, so the
// extraction's own checks (links, sizes, nodes in the way, damage found while writing) run too.

#include "engine/codec/ZipArchive.h"
#include "engine/codec/ZipExtractor.h"
#include "engine/codec/ZipPath.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace {

// The scratch folder's name, kept in plain storage so the exit handler can still read it.
char scratchName[4096];

void removeScratch() {
    std::error_code ec;
    std::filesystem::remove_all(scratchName, ec);
}

std::filesystem::path scratch() {
    if (scratchName[0] == '\0') {
        const std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-zip-XXXXXX").string();
        if (pattern.size() >= sizeof scratchName) std::abort();
        pattern.copy(scratchName, pattern.size());
        if (!mkdtemp(scratchName)) std::abort();
        std::atexit(removeScratch);
    }
    return scratchName;
}

void extract(const std::uint8_t* data, std::size_t size) {
    const auto archive = scratch() / "in.zip";
    const auto root = scratch() / "root";
    std::ofstream(archive, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::codec::ZipExtractor extractor(archive, root, {64 << 10, 1 << 20});
        for (int steps = 0; steps < 10000 && extractor.step(16 << 10) == engine::codec::ZipExtractor::Status::WORKING;
             ++steps) {}
    }
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::codec;
    ZipOpenResult opened = ZipArchive::openMemory(std::span<const std::uint8_t>(data, size));
    if (!opened.ok()) return 0;
    for (const ZipEntry& entry : opened.archive->entries()) {
        (void)checkZipEntryName(entry.name);
        std::string error;
        (void)opened.archive->readEntry(entry.index, 1 << 20, error);
    }
    extract(data, size);
    return 0;
}
