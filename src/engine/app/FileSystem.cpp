/*
 * Reads, writes, copies and deletes files named by paths relative to the app or storage folder,
 * and reports file errors as text in the result. Paths from callers go through resolveIn before
 * the disk is touched, and changes are made only under storage. Writes and copies fill a temporary
 * file first and rename it onto the target. The async methods post the same helpers to the
 * deferred queue, so their disk work happens when that queue runs, not when they are called.
 */
#include "engine/app/FileSystem.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "engine/app/DeferredCalls.h"
#include "engine/core/TemporaryName.h"

namespace engine::app {
namespace fs = std::filesystem;

namespace {

const fs::path& rootOf(const Folders& folders, Folder folder) {
    return folder == Folder::App ? folders.app : folders.storage;
}

// Judges the path as text, without asking the disk. Normalizing folds inner dots first: "a/../b"
// becomes "b" and is accepted, while "a/../../b" becomes "../b" and is refused for its first part.
std::optional<fs::path> resolveIn(const Folders& folders, Folder folder, std::string_view relative) {
    // System calls end a path at the first NUL, so the file opened would not be the one checked
    // here.
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path given(relative);
    // Appending an absolute path would discard the root: root / "/x" is just "/x".
    if (given.has_root_name() || given.has_root_directory()) return std::nullopt;
    const fs::path normal = given.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    // "", "." and "a/.." all mean the folder itself. Returning the root unchanged lets callers
    // detect this by comparing with the folder's path.
    if (normal.empty() || normal == ".") return rootOf(folders, folder);
    return rootOf(folders, folder) / normal;
}

std::string refused(std::string_view relative) { return "path outside its folder refused: " + std::string(relative); }

std::string systemError(const std::string& what, const fs::path& path, int err) {
    return what + " " + path.string() + ": " + std::strerror(err);
}

// Container needs one-byte elements, since the file's size in bytes is used as its element count.
// Text is read as raw bytes, with no conversion.
template <class Container>
FileResult<Container> readAll(const Folders& folders, Folder folder, std::string_view relative) {
    FileResult<Container> result;
    auto path = resolveIn(folders, folder, relative);
    if (!path) {
        result.error = refused(relative);
        return result;
    }
    std::error_code ec;
    // Opening a directory as a stream can succeed on Linux and fail only at the read, so it is
    // ruled out first. A missing path gives false here and is reported by the open below.
    if (fs::is_directory(*path, ec)) {
        result.error = "not a file: " + path->string();
        return result;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        result.error = systemError("cannot open", *path, errno);
        return result;
    }
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) result.value.resize(static_cast<std::size_t>(size));
    // An empty file skips the read and yields an empty value without an error.
    if (size > 0 && !in.read(reinterpret_cast<char*>(result.value.data()), size)) {
        result.error = systemError("cannot read", *path, errno);
        // A partly read file is not handed out along with the error.
        result.value.clear();
    }
    return result;
}

FileStatus ensureParent(const fs::path& target) {
    std::error_code ec;
    // The return value is no test of success: it is also false when the folder already exists.
    // Only the error code tells.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return {"cannot create folder " + target.parent_path().string() + ": " + ec.message()};
    return {};
}

// The target is touched only by the final rename, so a failure before it leaves the old content in
// place.
FileStatus writeAll(const Folders& folders, std::string_view relative, const char* data, std::size_t size) {
    auto target = resolveIn(folders, Folder::Storage, relative);
    if (!target) return {refused(relative)};
    if (*target == folders.storage) return {"not a file: " + target->string()};
    if (auto s = ensureParent(*target); !s.ok()) return s;
    const fs::path temp = core::temporaryBeside(*target);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return {systemError("cannot create", temp, errno)};
        out.write(data, static_cast<std::streamsize>(size));
        // Flushed while the stream can still be checked; an error met first in the destructor,
        // such as a full disk, would go unnoticed.
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temp, ignored);
            return {systemError("cannot write", *target, errno)};
        }
    }
    std::error_code ec;
    // The stream was closed at the end of the block above, so a completely written file is moved.
    fs::rename(temp, *target, ec);
    if (ec) {
        // A separate code, so that the cleanup does not overwrite the rename's error before the
        // message is built.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {"cannot replace " + target->string() + ": " + ec.message()};
    }
    return {};
}

FileStatus copyFile(const Folders& folders, Folder from, std::string_view fromRelative, std::string_view toRelative) {
    auto source = resolveIn(folders, from, fromRelative);
    if (!source) return {refused(fromRelative)};
    auto target = resolveIn(folders, Folder::Storage, toRelative);
    if (!target) return {refused(toRelative)};
    std::error_code ec;
    // False for folders as well as missing paths, so only single files are copied.
    if (!fs::is_regular_file(*source, ec)) return {"no such file: " + source->string()};
    if (*target == folders.storage) return {"not a file: " + target->string()};
    // Both paths may lead to one file, for example through a link; there is nothing to copy then.
    // A target that does not exist yet gives false, and copy_file resets any code left in `ec`.
    if (fs::equivalent(*source, *target, ec)) return {};
    if (auto s = ensureParent(*target); !s.ok()) return s;
    const fs::path temp = core::temporaryBeside(*target);
    fs::copy_file(*source, temp, fs::copy_options::overwrite_existing, ec);
    // Skipped after a failed copy, so `ec` keeps the first error for the shared cleanup below.
    if (!ec) fs::rename(temp, *target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return {"cannot copy " + source->string() + " to " + target->string() + ": " + ec.message()};
    }
    return {};
}

}  // namespace

FileSystem::FileSystem(Folders folders, DeferredCalls& deferred) : folders_(std::move(folders)), deferred_(deferred) {}

const fs::path& FileSystem::root(Folder folder) const { return rootOf(folders_, folder); }

std::optional<fs::path> FileSystem::resolve(Folder folder, std::string_view relative) const {
    return resolveIn(folders_, folder, relative);
}

FileResult<std::string> FileSystem::readText(Folder folder, std::string_view relative) const {
    return readAll<std::string>(folders_, folder, relative);
}

FileResult<Bytes> FileSystem::readBytes(Folder folder, std::string_view relative) const {
    return readAll<Bytes>(folders_, folder, relative);
}

FileStatus FileSystem::writeText(std::string_view relative, std::string_view text) {
    return writeAll(folders_, relative, text.data(), text.size());
}

FileStatus FileSystem::writeBytes(std::string_view relative, const Bytes& bytes) {
    return writeAll(folders_, relative, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

FileStatus FileSystem::copy(Folder from, std::string_view fromRelative, std::string_view toRelative) {
    return copyFile(folders_, from, fromRelative, toRelative);
}

// A storage folder that cannot be opened ends the loop at once and gives 0. An error further in
// stops the search, but what was found by then is still removed.
std::size_t FileSystem::removeLeftoverTemporaries() {
    std::error_code ec;
    // Collected first, because deleting entries during the walk leaves open whether the iterator
    // still visits them.
    std::vector<fs::path> leftovers;
    // Links are not followed: only what lies inside the storage folder is looked at.
    for (fs::recursive_directory_iterator it(folders_.storage, ec), end; !ec && it != end; it.increment(ec)) {
        // Describes a link itself, not what it points to, so a link to a folder is judged by its
        // name like a file.
        const fs::file_status st = it->symlink_status(ec);
        if (ec) break;
        if (!fs::is_directory(st) && core::isTemporaryName(it->path().filename().string()))
            leftovers.push_back(it->path());
    }
    std::size_t removed = 0;
    for (const auto& path : leftovers)
        if (fs::remove(path, ec)) ++removed;
    return removed;
}

FileStatus FileSystem::remove(std::string_view relative) {
    auto target = resolve(Folder::Storage, relative);
    if (!target) return {refused(relative)};
    if (*target == folders_.storage) return {"the storage folder itself cannot be deleted"};
    std::error_code ec;
    // Deletes a folder with all its contents. A path that does not exist is no error, so removing
    // twice succeeds.
    fs::remove_all(*target, ec);
    if (ec) return {"cannot delete " + target->string() + ": " + ec.message()};
    return {};
}

FileStatus FileSystem::makeDirectories(std::string_view relative) {
    auto target = resolve(Folder::Storage, relative);
    if (!target) return {refused(relative)};
    std::error_code ec;
    // Existing folders are no error, and an empty path creates the storage folder itself when it
    // is missing.
    fs::create_directories(*target, ec);
    if (ec) return {"cannot create folder " + target->string() + ": " + ec.message()};
    return {};
}

bool FileSystem::exists(Folder folder, std::string_view relative) const {
    auto path = resolve(folder, relative);
    std::error_code ec;
    // A refused path and a failed lookup both count as not existing.
    return path && fs::exists(*path, ec);
}

// The call captures copies and no `this`, so it does not depend on the FileSystem still being
// there. The result shows the file as it is when the queue runs. `done` must not be empty.
engine::core::Connection FileSystem::readTextAsync(Folder folder, std::string relative, TextCallback done) {
    // Reads nobody waits for are skipped, so the work runs only while the connection lives.
    return deferred_.post([folders = folders_, folder, relative = std::move(relative), done = std::move(done)] {
        done(readAll<std::string>(folders, folder, relative));
    });
}

engine::core::Connection FileSystem::readBytesAsync(Folder folder, std::string relative, BytesCallback done) {
    return deferred_.post([folders = folders_, folder, relative = std::move(relative), done = std::move(done)] {
        done(readAll<Bytes>(folders, folder, relative));
    });
}

engine::core::Connection FileSystem::writeTextAsync(std::string relative, std::string text, StatusCallback done) {
    // Stands only for the caller's interest: dropping the connection silences `done`, but the
    // write is still made.
    auto token = std::make_shared<engine::core::SlotState>();
    deferred_.postDetached(
        [folders = folders_, relative = std::move(relative), text = std::move(text), done = std::move(done), token] {
            FileStatus status = writeAll(folders, relative, text.data(), text.size());
            if (token->connected && done) done(std::move(status));
        });
    return engine::core::Connection(token);
}

// The source is read when the queue runs. Calls run in posting order, so a copy posted after a
// write to its source gets the new text.
engine::core::Connection FileSystem::copyAsync(Folder from, std::string fromRelative, std::string toRelative,
                                               StatusCallback done) {
    auto token = std::make_shared<engine::core::SlotState>();
    deferred_.postDetached([folders = folders_, from, fromRelative = std::move(fromRelative),
                            toRelative = std::move(toRelative), done = std::move(done), token] {
        FileStatus status = copyFile(folders, from, fromRelative, toRelative);
        if (token->connected && done) done(std::move(status));
    });
    return engine::core::Connection(token);
}

}  // namespace engine::app
