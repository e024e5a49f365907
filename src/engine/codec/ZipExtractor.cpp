#include "engine/codec/ZipExtractor.h"

#include "engine/codec/ZipArchive.h"
#include "engine/codec/ZipPath.h"
#include "engine/core/TemporaryName.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

namespace engine::codec {
namespace {

constexpr std::size_t CHUNK = 64 * 1024;
// Directory entries cost no bytes; cap how many one step handles.
constexpr std::size_t MAX_ENTRIES_PER_STEP = 256;

}  // namespace

ZipExtractor::ZipExtractor(std::filesystem::path archive, std::filesystem::path root, ZipLimits limits)
    : archivePath_(std::move(archive)), root_(std::move(root)), limits_(limits) {}

ZipExtractor::~ZipExtractor() { dropPartial(); }

ZipExtractor::Status ZipExtractor::fail(std::string text) {
    dropPartial();
    archive_.reset();
    error_ = std::move(text);
    status_ = Status::FAILED;
    return status_;
}

void ZipExtractor::dropPartial() {
    reader_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!partial_.empty()) {
        std::error_code ec;
        std::filesystem::remove(partial_, ec);
        partial_.clear();
    }
}

bool ZipExtractor::openAndCheck() {
    ZipOpenResult opened = ZipArchive::open(archivePath_);
    if (!opened.ok()) {
        fail(opened.error);
        return false;
    }
    archive_ = std::move(opened.archive);
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec) {
        fail("zip: cannot create " + root_.string() + ": " + ec.message());
        return false;
    }
    std::uint64_t total = 0;
    planned_.reserve(archive_->entries().size());
    for (const ZipEntry& entry : archive_->entries()) {
        ZipPathResult path = checkZipEntryName(entry.name);
        if (!path.ok()) {
            fail(path.error);
            return false;
        }
        if (entry.special) {
            fail("zip: entry \"" + entry.name + "\": links and special files are not extracted");
            return false;
        }
        if (entry.size > limits_.maxEntryBytes) {
            fail("zip: entry \"" + entry.name + "\": larger than " + std::to_string(limits_.maxEntryBytes) + " bytes");
            return false;
        }
        total += entry.size;
        if (total > limits_.maxTotalBytes) {
            fail("zip: archive larger than " + std::to_string(limits_.maxTotalBytes) + " bytes unpacked");
            return false;
        }
        planned_.push_back(Planned{entry.index, entry.name, *path.relative, entry.size, entry.directory});
    }
    bytesTotal_ = total;
    buffer_.resize(CHUNK);
    unnamedFiles_ = unnamedFilesWork();
    return true;
}

bool ZipExtractor::makeDirectory(const Planned& entry) {
    if (checkedFolders_.contains(entry.relative)) return true;
    if (!staysUnderRoot(root_, entry.relative)) {
        fail("zip: entry \"" + entry.name + "\": leads outside the extraction folder");
        return false;
    }
    std::error_code ec;
    // A file (left by an older pack or a damaged run) that stands where a folder goes is
    // replaced; links were refused above, so nothing outside the root is touched.
    std::filesystem::path walk = root_;
    for (const auto& part : std::filesystem::path(entry.relative)) {
        walk /= part;
        const auto st = std::filesystem::symlink_status(walk, ec);
        if (std::filesystem::exists(st) && !std::filesystem::is_directory(st) && !std::filesystem::is_symlink(st))
            std::filesystem::remove(walk, ec);
    }
    std::filesystem::create_directories(root_ / entry.relative, ec);
    if (ec) {
        fail("zip: entry \"" + entry.name + "\": " + ec.message());
        return false;
    }
    // The folder and every one above it are now real folders under the root.
    for (std::filesystem::path folder(entry.relative); !folder.empty(); folder = folder.parent_path())
        checkedFolders_.insert(folder.string());
    return true;
}

void ZipExtractor::forgetFoldersUnder(const std::string& relative) {
    std::erase_if(checkedFolders_, [&relative](const std::string& folder) {
        return folder == relative ||
               (folder.size() > relative.size() && folder.starts_with(relative) && folder[relative.size()] == '/');
    });
}

namespace {

// Gives the unnamed file open at fd the name target; false with errno set when it cannot.
bool nameUnnamedFile(int fd, const std::filesystem::path& target) {
    if (::linkat(fd, "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    // Without the right to link by descriptor, the process's own descriptor folder does it.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

}  // namespace

bool ZipExtractor::unnamedFilesWork() {
    // Tried once: a file made without a name and named when it is whole takes one change of
    // its folder instead of two (make, then rename), and a killed run leaves nothing behind.
    const int fd = ::open(root_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::filesystem::path probe = core::temporaryBeside(root_ / "probe");
    const bool named = nameUnnamedFile(fd, probe);
    ::close(fd);
    std::error_code ec;
    if (named) std::filesystem::remove(probe, ec);
    return named;
}

bool ZipExtractor::beginFile(const Planned& entry) {
    std::filesystem::path relative(entry.relative);
    if (relative.has_parent_path()) {
        Planned parent{entry.index, entry.name, relative.parent_path().string(), 0, true};
        if (!makeDirectory(parent)) return false;
    }
    std::string error;
    reader_ = archive_->openEntry(entry.index, error);
    if (!reader_) {
        fail(error);
        return false;
    }
    written_ = 0;
    if (unnamedFiles_) {
        // The file's folder is the root or a folder made and checked under it. Whatever stands
        // at the file's own name is dealt with when the file is named (a link is refused then).
        const std::filesystem::path target = root_ / relative;
        fd_ = ::open(target.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
        if (fd_ >= 0) return true;
    }
    // The file's folder is checked, so only the file's own node can lead elsewhere: a link
    // there is refused.
    std::error_code linkEc;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(root_ / relative, linkEc))) {
        fail("zip: entry \"" + entry.name + "\": leads outside the extraction folder");
        return false;
    }
    // Named as the app's other temporary files, so one left by a killed run is swept at start.
    partial_ = core::temporaryBeside(root_ / entry.relative);
    // O_NOFOLLOW: a link planted under the temporary name is not followed.
    fd_ = ::open(partial_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        std::string why = std::strerror(errno);
        partial_.clear();
        fail("zip: entry \"" + entry.name + "\": cannot write: " + why);
        return false;
    }
    return true;
}

bool ZipExtractor::finishFile(const Planned& entry) {
    if (written_ != entry.size) {
        fail("zip: entry \"" + entry.name + "\": shorter than its declared size");
        return false;
    }
    reader_.reset();
    const std::filesystem::path target = root_ / entry.relative;
    if (partial_.empty()) {
        // An unnamed file: named in one step where nothing stands yet, the common case.
        if (nameUnnamedFile(fd_, target)) return closeFile(entry, target);
        if (errno != EEXIST) {
            fail("zip: entry \"" + entry.name + "\": cannot write: " + std::strerror(errno));
            return false;
        }
        // Something stands there: the file gets a temporary name and replaces it below.
        std::error_code linkEc;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, linkEc))) {
            fail("zip: entry \"" + entry.name + "\": leads outside the extraction folder");
            return false;
        }
        partial_ = core::temporaryBeside(target);
        if (!nameUnnamedFile(fd_, partial_)) {
            const std::string why = std::strerror(errno);
            partial_.clear();
            fail("zip: entry \"" + entry.name + "\": cannot write: " + why);
            return false;
        }
    }
    if (!closeFile(entry, {})) return false;
    std::error_code ec;
    // A folder that stands where the file goes is replaced with what it holds.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(target, ec))) {
        std::filesystem::remove_all(target, ec);
        forgetFoldersUnder(entry.relative);
    }
    std::filesystem::rename(partial_, target, ec);
    if (ec) {
        fail("zip: entry \"" + entry.name + "\": " + ec.message());
        return false;
    }
    partial_.clear();
    return true;
}

bool ZipExtractor::closeFile(const Planned& entry, const std::filesystem::path& named) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) == 0) return true;
    // The data may not all have reached the disk: the file is not left under its name.
    std::error_code ec;
    if (!named.empty()) std::filesystem::remove(named, ec);
    fail("zip: entry \"" + entry.name + "\": write error");
    return false;
}

std::size_t ZipExtractor::advance(std::size_t most) {
    if (next_ == planned_.size()) {
        archive_.reset();
        status_ = Status::DONE;
        return 0;
    }
    const Planned& entry = planned_[next_];
    if (!reader_) {
        if (entry.directory) {
            if (makeDirectory(entry)) ++next_;
            return 0;
        }
        if (!beginFile(entry)) return 0;
    }
    std::size_t want = std::min(most, buffer_.size());
    std::int64_t n = reader_->read(std::span<std::uint8_t>(buffer_.data(), want));
    if (n < 0) {
        fail("zip: entry \"" + entry.name + "\": " + reader_->error());
        return 0;
    }
    if (n == 0) {
        if (finishFile(entry)) ++next_;
        return 0;
    }
    written_ += static_cast<std::uint64_t>(n);
    if (written_ > entry.size) {
        fail("zip: entry \"" + entry.name + "\": longer than its declared size");
        return 0;
    }
    const std::uint8_t* p = buffer_.data();
    std::size_t left = static_cast<std::size_t>(n);
    while (left > 0) {
        ssize_t w = ::write(fd_, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            fail("zip: entry \"" + entry.name + "\": write error: " + std::strerror(errno));
            return 0;
        }
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    bytesDone_ += static_cast<std::uint64_t>(n);
    return static_cast<std::size_t>(n);
}

ZipExtractor::Status ZipExtractor::step(std::size_t budgetBytes) {
    return run(std::max<std::size_t>(budgetBytes, 1), 0, nullptr);
}

ZipExtractor::Status ZipExtractor::stepFor(double budgetMs, const std::function<double()>& nowMs) {
    return run(0, budgetMs, &nowMs);
}

ZipExtractor::Status ZipExtractor::run(std::size_t budgetBytes, double budgetMs, const std::function<double()>* nowMs) {
    if (status_ != Status::WORKING) return status_;
    try {
        const double start = nowMs ? (*nowMs)() : 0;
        if (!archive_) {
            if (!openAndCheck()) return status_;
        }
        if (nowMs) {
            do {
                advance(buffer_.size());
            } while (status_ == Status::WORKING && (*nowMs)() - start < budgetMs);
            return status_;
        }
        const std::size_t entriesBefore = next_;
        while (budgetBytes > 0 && next_ - entriesBefore < MAX_ENTRIES_PER_STEP && status_ == Status::WORKING)
            budgetBytes -= std::min(budgetBytes, advance(budgetBytes));
    } catch (const std::bad_alloc&) {
        return fail("zip: out of memory");
    } catch (const std::exception& ex) {
        return fail(std::string("zip: ") + ex.what());
    }
    return status_;
}

}  // namespace engine::codec
