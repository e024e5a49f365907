#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::codec {

class ZipArchive;
class ZipEntryReader;

struct ZipLimits {
    std::uint64_t maxEntryBytes = std::uint64_t{512} << 20;
    std::uint64_t maxTotalBytes = std::uint64_t{4} << 30;
};

// Extracts an archive under a root folder a slice at a time, so the loop stays live:
// the owner calls step() or stepFor() once a frame until it reports DONE or FAILED. Every name is
// checked before the first byte is written; an unsafe name, a link, an oversized entry
// or a damaged archive fails the whole extraction with an error text. Folders are reached
// through descriptors of the folders above them, never by following a link. A file where
// nothing stands is written under its name, and removed again when the extraction fails or
// is dropped before the file is whole; one that replaces an older file is written under a
// temporary name and takes the older one's place only when complete and intact. A run that is
// killed may leave a new file cut short: an owner counts an extraction done only once it
// reported DONE, and extracts again otherwise. A file or folder under the root that stands
// where the archive has a folder or a file is replaced; a link there still fails the
// extraction.
class ZipExtractor {
public:
    enum class Status { WORKING, DONE, FAILED };

    ZipExtractor(std::filesystem::path archive, std::filesystem::path root, ZipLimits limits = {});
    ~ZipExtractor();
    ZipExtractor(const ZipExtractor&) = delete;
    ZipExtractor& operator=(const ZipExtractor&) = delete;

    // Does up to about `budgetBytes` of writing and returns the status.
    Status step(std::size_t budgetBytes = std::size_t{1} << 20);
    // Works until `budgetMs` has passed on `nowMs` (milliseconds, never going back), checked
    // after each chunk and each entry, and returns the status. A step always does at least one
    // chunk or entry, however short the budget, so extraction never stalls.
    Status stepFor(double budgetMs, const std::function<double()>& nowMs);

    Status status() const { return status_; }
    const std::string& error() const { return error_; }

    // Known once the first step has listed the archive.
    std::size_t entryCount() const { return planned_.size(); }
    std::size_t entriesDone() const { return next_; }
    std::uint64_t bytesTotal() const { return bytesTotal_; }
    std::uint64_t bytesDone() const { return bytesDone_; }

private:
    struct Planned {
        std::uint64_t index;
        std::string name;
        std::string relative;
        std::uint64_t size;
        bool directory;
    };

    bool openAndCheck();
    // One unit of work: a folder entry, or one read of at most `most` bytes of the current file
    // (opening it first, finishing it when its data ends). Returns the bytes written.
    std::size_t advance(std::size_t most);
    // Works by bytes, or by time when `nowMs` is given.
    Status run(std::size_t budgetBytes, double budgetMs, const std::function<double()>* nowMs);
    bool beginFile(const Planned& entry);
    bool finishFile(const Planned& entry);
    // The descriptor of a folder under the root (relative; "" is the root), made where it is
    // missing; -1 after failing the extraction.
    int folder(const std::string& relative, const Planned& entry);
    int openFolder(int parent, const std::string& name, const Planned& entry);
    void forgetFoldersUnder(const std::string& relative);
    void closeFolders(bool keepRoot);
    Status fail(std::string text);
    void dropPartial();

    std::filesystem::path archivePath_;
    std::filesystem::path root_;
    ZipLimits limits_;
    Status status_ = Status::WORKING;
    std::string error_;

    std::unique_ptr<ZipArchive> archive_;
    std::vector<Planned> planned_;
    std::size_t next_ = 0;
    std::uint64_t bytesTotal_ = 0;
    std::uint64_t bytesDone_ = 0;

    std::unique_ptr<ZipEntryReader> reader_;
    // The file being written: its descriptor, its folder's, and its name in that folder.
    int fd_ = -1;
    int fileFolder_ = -1;
    std::string leaf_;
    // Its temporary name while it replaces an older file; empty when it is written in place.
    std::string temporary_;
    std::uint64_t written_ = 0;
    std::vector<std::uint8_t> buffer_;
    // Folders (relative to the root) made or found free of links in this run, open.
    std::unordered_map<std::string, int> folders_;
};

}  // namespace engine::codec
