/*
 * Opens zip archives through libzip from a path, a file mapping or bytes in memory, and reads
 * their entries. The ways of opening all end in listEntries, which copies the directory into
 * entries_, and an archive whose listing fails is closed again and not returned. Entry data then
 * comes through a ZipEntryReader, either streamed by the caller or gathered by readEntry. The
 * archive owns its libzip handle and, when opened by openMapped, the mapping underneath it.
 */
#include "engine/codec/ZipArchive.h"

#include <zip.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace engine::codec {
namespace {

// Refuse directories that claim more entries than any archive of ours holds.
constexpr zip_int64_t MAX_ENTRIES = 1'000'000;

// The text belongs to the zip_error_t, so it is copied into a string before zip_error_fini
// releases it.
std::string errorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

// Takes over the handle, which the destructor closes.
ZipEntryReader::ZipEntryReader(zip_file* file) : file_(file) {}

ZipEntryReader::~ZipEntryReader() {
    if (file_) zip_fclose(file_);
}

std::int64_t ZipEntryReader::read(std::span<std::uint8_t> out) {
    zip_int64_t n = zip_fread(file_, out.data(), out.size());
    if (n < 0) error_ = std::string("zip: ") + zip_file_strerror(file_);
    return n;
}

ZipArchive::ZipArchive(zip* archive) : archive_(archive) {}

ZipArchive::~ZipArchive() {
    // Discarding closes the archive without writing anything. It must come before the munmap,
    // because libzip's source still points into the mapping.
    if (archive_) zip_discard(archive_);
    if (mapped_) munmap(mapped_, mappedBytes_);
}

ZipOpenResult ZipArchive::open(const std::filesystem::path& path) {
    ZipOpenResult result;
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        result.error = "zip: " + path.string() + ": " + errorText(code);
        return result;
    }
    result.archive.reset(new ZipArchive(archive));
    // Resetting runs the destructor, which closes the libzip handle; the error text stays in the
    // result.
    if (!result.archive->listEntries(result.error)) result.archive.reset();
    return result;
}

// Maps the file, closes the descriptor (a mapping outlives it) and goes on as openMemory. Until
// the archive has been opened, this function is the one that must release the mapping.
ZipOpenResult ZipArchive::openMapped(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ZipOpenResult result;
        result.error = "zip: " + path.string() + ": " + std::strerror(errno);
        return result;
    }
    struct stat st {};
    void* mapped = MAP_FAILED;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        mapped = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    // An empty file, or one that cannot be mapped, is opened as a file (and refused there).
    if (mapped == MAP_FAILED) return open(path);
    // A successful mapping implies that fstat succeeded and that the size is above zero.
    const auto bytes = static_cast<std::size_t>(st.st_size);
    madvise(mapped, bytes, MADV_SEQUENTIAL);
    ZipOpenResult result = openMemory(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(mapped), bytes));
    if (!result.ok()) {
        munmap(mapped, bytes);
        // Puts the path after the prefix: "zip: X" becomes "zip: <path>: X". This relies on the
        // errors of openMemory, fromSource and listEntries starting with "zip: ".
        result.error = "zip: " + path.string() + ": " + result.error.substr(std::strlen("zip: "));
        return result;
    }
    // From here on the archive's destructor unmaps the bytes.
    result.archive->mapped_ = mapped;
    result.archive->mappedBytes_ = bytes;
    return result;
}

ZipOpenResult ZipArchive::openMemory(std::span<const std::uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, and libzip does not copy it either, hence the
    // rule that the bytes outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        ZipOpenResult result;
        result.error = std::string("zip: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return result;
    }
    zip_error_fini(&error);
    return fromSource(source);
}

// Consumes the source: an opened archive owns it, while after a failed open it still belongs to
// this function and is freed here.
ZipOpenResult ZipArchive::fromSource(zip_source* source) {
    ZipOpenResult result;
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        result.error = std::string("zip: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(source);
        return result;
    }
    zip_error_fini(&error);
    result.archive.reset(new ZipArchive(archive));
    if (!result.archive->listEntries(result.error)) result.archive.reset();
    return result;
}

bool ZipArchive::listEntries(std::string& error) {
    zip_int64_t count = zip_get_num_entries(archive_, 0);
    // Checked before the reserve below, so a forged count cannot ask for a huge allocation.
    // Negative values are refused too, as the cast would turn them into enormous ones.
    if (count < 0 || count > MAX_ENTRIES) {
        error = "zip: implausible number of entries";
        return false;
    }
    try {
        entries_.reserve(static_cast<std::size_t>(count));
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
                (st.valid & ZIP_STAT_NAME) == 0) {
                error = "zip: entry " + std::to_string(i) + ": " + zip_strerror(archive_);
                return false;
            }
            // Entries are appended in index order without gaps, so an entry's position in entries_
            // equals its libzip index; readEntry depends on that.
            ZipEntry entry;
            entry.index = static_cast<std::uint64_t>(i);
            entry.name = st.name;
            // An unknown size is stored as 0, so readEntry refuses such an entry as too long if it
            // turns out to hold data.
            entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
            entry.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
            entry.directory = !entry.name.empty() && entry.name.back() == '/';
            zip_uint8_t opsys = 0;
            zip_uint32_t attributes = 0;
            if (zip_file_get_external_attributes(archive_, entry.index, 0, &opsys, &attributes) == 0 &&
                opsys == ZIP_OPSYS_UNIX) {
                // Unix archivers keep the file mode in the upper 16 bits. For example 0xA1FF0000
                // gives mode 0xA1FF and type 0xA000, a symbolic link, so the entry is special.
                // Type 0 means that none was recorded and passes as a regular file.
                const mode_t mode = static_cast<mode_t>(attributes >> 16);
                const mode_t type = mode & S_IFMT;
                if (type == S_IFDIR) entry.directory = true;
                entry.special = type != 0 && type != S_IFREG && type != S_IFDIR;
            }
            entries_.push_back(std::move(entry));
        }
    } catch (const std::bad_alloc&) {
        error = "zip: out of memory while listing the entries";
        return false;
    }
    return true;
}

// The reader works on this archive's handle, so drop it before the archive goes.
std::unique_ptr<ZipEntryReader> ZipArchive::openEntry(std::uint64_t index, std::string& error) {
    zip_file_t* file = zip_fopen_index(archive_, index, 0);
    if (!file) {
        error = std::string("zip: ") + zip_strerror(archive_);
        return nullptr;
    }
    return std::make_unique<ZipEntryReader>(file);
}

std::optional<std::vector<std::uint8_t>> ZipArchive::readEntry(std::uint64_t index, std::uint64_t maxBytes,
                                                               std::string& error) {
    if (index >= entries_.size()) {
        error = "zip: no entry " + std::to_string(index);
        return std::nullopt;
    }
    const ZipEntry& entry = entries_[index];
    // Compared before the buffer is allocated, so memory use is bounded by maxBytes rather than by
    // what the archive claims.
    if (entry.size > maxBytes) {
        error = "zip: " + entry.name + ": larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::unique_ptr<ZipEntryReader> reader = openEntry(index, error);
    if (!reader) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry.size));
    std::size_t filled = 0;
    // Read one byte past the declared size, so an entry longer than it claims is caught.
    std::uint8_t extra = 0;
    // With a declared size of 10, reads fill the 10 bytes and then go to the single extra byte: a
    // count of 0 there ends the loop, a count of 1 means the entry is too long. An entry of size 0
    // starts at the extra byte. Reading on to the end also lets libzip finish its CRC check.
    for (;;) {
        std::span<std::uint8_t> room = filled < bytes.size()
                                           ? std::span<std::uint8_t>(bytes.data() + filled, bytes.size() - filled)
                                           : std::span<std::uint8_t>(&extra, 1);
        std::int64_t n = reader->read(room);
        if (n < 0) {
            error = reader->error();
            return std::nullopt;
        }
        if (n == 0) break;
        if (filled == bytes.size()) {
            error = "zip: " + entry.name + ": longer than its declared size";
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
    }
    // The buffer was sized and zeroed up front, so a short entry would otherwise be returned with
    // a tail of zeros.
    if (filled != bytes.size()) {
        error = "zip: " + entry.name + ": shorter than its declared size";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine::codec
