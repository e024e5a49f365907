/*
 * Unpacks a zip archive under a root folder in small slices, keeping its place between calls in
 * next_, reader_ and fd_. The first slice runs openAndCheck, which vets the listed entries and
 * turns them into planned_; later ones call advance, which makes a folder or moves one chunk of
 * the current file. Files go through beginFile, repeated reads and writes, then finishFile.
 * Folders are opened relative to their parent's descriptor and cached in folders_. Errors end in
 * fail, which cleans up and makes the FAILED status final.
 */
#include "engine/codec/ZipExtractor.h"

#include "engine/codec/ZipArchive.h"
#include "engine/codec/ZipPath.h"
#include "engine/core/TemporaryName.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

namespace engine::codec {
namespace {

// Size of the buffer, and so the most that one call of advance reads and writes.
constexpr std::size_t CHUNK = 64 * 1024;
// Directory entries cost no bytes; cap how many one step handles.
constexpr std::size_t MAX_ENTRIES_PER_STEP = 256;
// Folder descriptors kept open at most (besides the root's).
constexpr std::size_t MAX_OPEN_FOLDERS = 256;

}  // namespace

// Touches no file; the archive and the root are opened by the first step.
ZipExtractor::ZipExtractor(std::filesystem::path archive, std::filesystem::path root, ZipLimits limits)
    : archivePath_(std::move(archive)), root_(std::move(root)), limits_(limits) {}

ZipExtractor::~ZipExtractor() {
    // Must come before the folders are closed, since the partial file is removed through its
    // folder's descriptor.
    dropPartial();
    closeFolders(false);
}

// The order matters: the partial file needs its folder's descriptor, and the reader must go before
// its archive. The text is taken by value, so it survives the reset of whatever it was read from.
ZipExtractor::Status ZipExtractor::fail(std::string text) {
    dropPartial();
    closeFolders(false);
    archive_.reset();
    error_ = std::move(text);
    status_ = Status::FAILED;
    return status_;
}

void ZipExtractor::dropPartial() {
    reader_.reset();
    // No file is open, so there is nothing to remove; this makes a second call harmless.
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    // A file written in place goes with its partial bytes; one replacing an older file leaves
    // the older one as it was.
    ::unlinkat(fileFolder_, temporary_.empty() ? leaf_.c_str() : temporary_.c_str(), 0);
    temporary_.clear();
}

void ZipExtractor::closeFolders(bool keepRoot) {
    for (auto it = folders_.begin(); it != folders_.end();) {
        // The root is stored under the empty name. Keeping it lets folder() reopen the others
        // without going through the root's path again.
        if (keepRoot && it->first.empty()) {
            ++it;
            continue;
        }
        ::close(it->second);
        it = folders_.erase(it);
    }
}

// Nothing is unpacked until the whole listing has passed, so a bad last entry leaves none of the
// earlier ones on disk. The root folder itself is created before these checks.
bool ZipExtractor::openAndCheck() {
    ZipOpenResult opened = ZipArchive::openMapped(archivePath_);
    if (!opened.ok()) {
        fail(opened.error);
        return false;
    }
    archive_ = std::move(opened.archive);
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    const int root = ec ? -1 : ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        fail("zip: cannot create " + root_.string() + ": " + (ec ? ec.message() : std::strerror(errno)));
        return false;
    }
    // This entry ends the recursion in folder().
    folders_.emplace("", root);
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
        // The entry's own limit was checked first and the running total is at most maxTotalBytes
        // here, so with the default limits (512 MiB and 4 GiB) the sum cannot wrap.
        total += entry.size;
        if (total > limits_.maxTotalBytes) {
            fail("zip: archive larger than " + std::to_string(limits_.maxTotalBytes) + " bytes unpacked");
            return false;
        }
        planned_.push_back(Planned{entry.index, entry.name, *path.relative, entry.size, entry.directory});
    }
    bytesTotal_ = total;
    buffer_.resize(CHUNK);
    return true;
}

// Recurses towards the root until it meets a cached folder, then opens downwards. For "a/b/c" on a
// fresh run it asks for "a/b", "a" and "", finds the root, and opens and caches a, b and c in
// turn.
int ZipExtractor::folder(const std::string& relative, const Planned& entry) {
    if (auto it = folders_.find(relative); it != folders_.end()) return it->second;
    const std::filesystem::path path(relative);
    const int parent = folder(path.parent_path().string(), entry);
    if (parent < 0) return -1;
    const int fd = openFolder(parent, path.filename().string(), entry);
    if (fd >= 0) folders_.emplace(relative, fd);
    return fd;
}

int ZipExtractor::openFolder(int parent, const std::string& name, const Planned& entry) {
    const auto failed = [&](const std::string& why) {
        fail("zip: entry \"" + entry.name + "\": " + why);
        return -1;
    };
    // Made where it is missing; a file (left by an older pack or a damaged run) standing
    // where a folder goes is replaced; a link there is never followed.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Fails for a file as well as for a link, so the checks below find out which of them
        // stands there.
        const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) return fd;
        if (errno == ENOENT) {
            // EEXIST means that something appeared at the name since the open; the next attempt
            // looks at it again.
            if (::mkdirat(parent, name.c_str(), 0755) != 0 && errno != EEXIST) return failed(std::strerror(errno));
            continue;
        }
        // Saved because fstatat may overwrite errno. It is reported if a real folder stands there
        // that could not be opened.
        const int opening = errno;
        struct stat st {};
        if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return failed(std::strerror(errno));
        if (S_ISLNK(st.st_mode)) return failed("leads outside the extraction folder");
        if (S_ISDIR(st.st_mode)) return failed(std::strerror(opening));
        // A plain file costs three attempts: the first removes it, the second makes the folder,
        // the third opens it. The fourth is spare, and the limit stops an endless loop if
        // something keeps changing the name.
        if (::unlinkat(parent, name.c_str(), 0) != 0) return failed(std::strerror(errno));
    }
    return failed("cannot make the folder " + name);
}

// Closes the cached descriptors of a folder about to be deleted, which would otherwise still lead
// later entries into the removed folder. The slash test makes "a/b" match "a/b/c" but not "a/bc".
void ZipExtractor::forgetFoldersUnder(const std::string& relative) {
    for (auto it = folders_.begin(); it != folders_.end();) {
        const std::string& folder = it->first;
        const bool under = folder == relative || (folder.size() > relative.size() && folder.starts_with(relative) &&
                                                  folder[relative.size()] == '/');
        if (!under) {
            ++it;
            continue;
        }
        ::close(it->second);
        it = folders_.erase(it);
    }
}

// Prepares the reader and the output descriptor. The folder's descriptor kept in fileFolder_ stays
// open while the file is written, because the cache is trimmed only when an entry starts.
bool ZipExtractor::beginFile(const Planned& entry) {
    // Descriptors of the folders already passed are closed now and then; a folder is opened
    // again when a later entry needs it.
    if (folders_.size() > MAX_OPEN_FOLDERS) closeFolders(true);
    const std::filesystem::path relative(entry.relative);
    const int dir = folder(relative.parent_path().string(), entry);
    if (dir < 0) return false;
    std::string error;
    reader_ = archive_->openEntry(entry.index, error);
    if (!reader_) {
        fail(error);
        return false;
    }
    written_ = 0;
    fileFolder_ = dir;
    leaf_ = relative.filename().string();
    temporary_.clear();
    // O_NOFOLLOW and O_EXCL: a link at the name is never written through.
    constexpr int CREATE = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    fd_ = ::openat(dir, leaf_.c_str(), CREATE, 0644);
    if (fd_ < 0 && errno == EEXIST) {
        struct stat st {};
        // The exclusive create fails for anything at the name. A link ends the extraction; a file
        // or a folder stays in place until finishFile swaps in the complete new file.
        if (::fstatat(dir, leaf_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
            fail("zip: entry \"" + entry.name + "\": leads outside the extraction folder");
            return false;
        }
        // Named as the app's other temporary files, so one left by a killed run is swept at start.
        temporary_ = core::temporaryBeside(leaf_).string();
        fd_ = ::openat(dir, temporary_.c_str(), CREATE, 0644);
    }
    if (fd_ < 0) {
        const std::string why = std::strerror(errno);
        // No file was created under the temporary name, and with fd_ negative fail() has none to
        // remove.
        temporary_.clear();
        fail("zip: entry \"" + entry.name + "\": cannot write: " + why);
        return false;
    }
    return true;
}

bool ZipExtractor::finishFile(const Planned& entry) {
    // Only a shortfall can show up here, as advance stops at the first chunk that exceeds the
    // declared size.
    if (written_ != entry.size) {
        fail("zip: entry \"" + entry.name + "\": shorter than its declared size");
        return false;
    }
    reader_.reset();
    const int fd = fd_;
    // Cleared before closing, so that fail() cannot close the same descriptor number a second
    // time.
    fd_ = -1;
    if (::close(fd) != 0) {
        // The data may not all have reached the disk: the file is not left under its name.
        ::unlinkat(fileFolder_, temporary_.empty() ? leaf_.c_str() : temporary_.c_str(), 0);
        temporary_.clear();
        fail("zip: entry \"" + entry.name + "\": write error");
        return false;
    }
    if (temporary_.empty()) return true;
    // A folder that stands where the file goes is replaced with what it holds.
    struct stat st {};
    // A rename cannot put a file over a folder, so the folder has to go first.
    if (::fstatat(fileFolder_, leaf_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
        forgetFoldersUnder(entry.relative);
        std::error_code ec;
        std::filesystem::remove_all(root_ / entry.relative, ec);
    }
    const std::string temporary = std::exchange(temporary_, {});
    // Within one folder the rename replaces an older file in a single move, so a reader sees
    // either the old content or the complete new one.
    if (::renameat(fileFolder_, temporary.c_str(), fileFolder_, leaf_.c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlinkat(fileFolder_, temporary.c_str(), 0);
        fail("zip: entry \"" + entry.name + "\": " + why);
        return false;
    }
    return true;
}

std::size_t ZipExtractor::advance(std::size_t most) {
    // Reached one call after the last entry; an archive without entries gets here at once.
    if (next_ == planned_.size()) {
        archive_.reset();
        closeFolders(false);
        status_ = Status::DONE;
        return 0;
    }
    const Planned& entry = planned_[next_];
    // No reader means that no file is in progress, so a new entry starts here.
    if (!reader_) {
        if (entry.directory) {
            if (folders_.size() > MAX_OPEN_FOLDERS) closeFolders(true);
            // After a failure next_ stays put, so entriesDone() does not count the entry.
            if (folder(entry.relative, entry) >= 0) ++next_;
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
    // Tested before the write, so bytes beyond the declared size do not reach the disk.
    if (written_ > entry.size) {
        fail("zip: entry \"" + entry.name + "\": longer than its declared size");
        return 0;
    }
    const std::uint8_t* p = buffer_.data();
    std::size_t left = static_cast<std::size_t>(n);
    // write may accept fewer bytes than asked, so the rest is sent again from where it stopped; an
    // interrupted call is simply repeated.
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
    // A budget of 0 is raised to 1, or the loop in run() would do nothing and the extraction would
    // not advance.
    return run(std::max<std::size_t>(budgetBytes, 1), 0, nullptr);
}

ZipExtractor::Status ZipExtractor::stepFor(double budgetMs, const std::function<double()>& nowMs) {
    return run(0, budgetMs, &nowMs);
}

ZipExtractor::Status ZipExtractor::run(std::size_t budgetBytes, double budgetMs, const std::function<double()>* nowMs) {
    if (status_ != Status::WORKING) return status_;
    try {
        // Taken before the archive is opened, so listing and checking count against the time
        // budget.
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
        // Folders and file endings return 0 bytes and leave the budget unchanged, so the entry cap
        // is what ends a step over thousands of folders or empty files.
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
