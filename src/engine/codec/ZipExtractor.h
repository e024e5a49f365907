#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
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
// or a damaged archive fails the whole extraction with an error text. Each file is
// written without a name (where the system allows, else under a temporary name) and given
// its name only when complete and intact. A file
// or folder under the root that stands where the archive has a folder or a file is replaced;
// a link there still fails the extraction.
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
    // Closes the file being written; on an error removes it from `named` (when given) and fails.
    bool closeFile(const Planned& entry, const std::filesystem::path& named);
    // True when this system makes files without a name in the root and names them afterwards.
    bool unnamedFilesWork();
    bool makeDirectory(const Planned& entry);
    void forgetFoldersUnder(const std::string& relative);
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
    int fd_ = -1;
    // The temporary name of the file being written; empty while it has no name yet.
    std::filesystem::path partial_;
    bool unnamedFiles_ = false;
    std::uint64_t written_ = 0;
    std::vector<std::uint8_t> buffer_;
    // Folders (relative to the root) this run has made and found free of links, so later entries
    // in them are not walked and resolved again.
    std::unordered_set<std::string> checkedFolders_;
};

}  // namespace engine::codec
