#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;
struct zip_file;
struct zip_source;

namespace engine::codec {

struct ZipEntry {
    std::uint64_t index = 0;
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t compressedSize = 0;
    bool directory = false;
    // A symbolic link, device, fifo or other non-regular file (by its Unix attributes).
    bool special = false;
};

class ZipArchive;

struct ZipOpenResult {
    std::unique_ptr<ZipArchive> archive;
    std::string error;

    bool ok() const { return archive != nullptr; }
};

// Streams one entry's uncompressed bytes; libzip checks the CRC at the end.
class ZipEntryReader {
public:
    explicit ZipEntryReader(zip_file* file);
    ~ZipEntryReader();
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // Reads up to out.size() bytes: the count, 0 at the end, or -1 with error() set.
    std::int64_t read(std::span<std::uint8_t> out);
    const std::string& error() const { return error_; }

private:
    zip_file* file_;
    std::string error_;
};

// A zip archive opened for reading, with its directory listed once.
class ZipArchive {
public:
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    static ZipOpenResult open(const std::filesystem::path& path);
    // The same, reading the file through a mapping of it: entries are read without a system
    // call. For a file nobody changes while it is open.
    static ZipOpenResult openMapped(const std::filesystem::path& path);
    // The bytes must outlive the archive.
    static ZipOpenResult openMemory(std::span<const std::uint8_t> bytes);

    const std::vector<ZipEntry>& entries() const { return entries_; }

    std::unique_ptr<ZipEntryReader> openEntry(std::uint64_t index, std::string& error);

    // Reads a whole entry into memory; entries larger than `maxBytes` are refused.
    std::optional<std::vector<std::uint8_t>> readEntry(std::uint64_t index, std::uint64_t maxBytes, std::string& error);

private:
    explicit ZipArchive(zip* archive);
    static ZipOpenResult fromSource(zip_source* source);
    bool listEntries(std::string& error);

    zip* archive_;
    std::vector<ZipEntry> entries_;
    // The mapping openMapped() reads from, unmapped after the archive is closed.
    void* mapped_ = nullptr;
    std::size_t mappedBytes_ = 0;
};

}  // namespace engine::codec
