#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Folders.h"
#include "engine/core/Connection.h"

namespace engine::app {

class DeferredCalls;

// The outcome of a file operation: empty `error` means success.
struct FileStatus {
    std::string error;
    bool ok() const { return error.empty(); }
};

template <class T>
struct FileResult {
    T value{};
    std::string error;
    bool ok() const { return error.empty(); }
};

using Bytes = std::vector<std::uint8_t>;

// Files in the app folder (read-only) and the storage folder (writable). Paths are relative to
// a folder and may not leave it: absolute paths and paths that climb above the folder after
// normalisation are refused. Asynchronous operations do their work and call back on a later
// loop turn; the callback is held by the returned Connection (a write or copy whose
// connection is dropped still happens, only the callback is not made).
class FileSystem {
public:
    FileSystem(Folders folders, DeferredCalls& deferred);

    const Folders& folders() const { return folders_; }
    const std::filesystem::path& root(Folder folder) const;

    // The absolute path of `relative` inside the folder, or nothing when it would escape.
    std::optional<std::filesystem::path> resolve(Folder folder, std::string_view relative) const;

    FileResult<std::string> readText(Folder folder, std::string_view relative) const;
    FileResult<Bytes> readBytes(Folder folder, std::string_view relative) const;
    // Writes replace the whole file, atomically; missing parent folders are created.
    FileStatus writeText(std::string_view relative, std::string_view text);
    FileStatus writeBytes(std::string_view relative, const Bytes& bytes);
    // Copies a file from either folder into the storage folder, replacing what is there.
    FileStatus copy(Folder from, std::string_view fromRelative, std::string_view toRelative);
    // Deletes a file or a folder with its contents; deleting what is not there succeeds.
    FileStatus remove(std::string_view relative);
    FileStatus makeDirectories(std::string_view relative);
    // Deletes, anywhere in the storage folder, the temporary files that writes, copies and
    // extractions of an earlier run left when it was ended mid-way. Returns how many went.
    std::size_t removeLeftoverTemporaries();
    bool exists(Folder folder, std::string_view relative) const;

    using TextCallback = std::function<void(FileResult<std::string>)>;
    using BytesCallback = std::function<void(FileResult<Bytes>)>;
    using StatusCallback = std::function<void(FileStatus)>;

    [[nodiscard]] engine::core::Connection readTextAsync(Folder folder, std::string relative, TextCallback done);
    [[nodiscard]] engine::core::Connection readBytesAsync(Folder folder, std::string relative, BytesCallback done);
    [[nodiscard]] engine::core::Connection writeTextAsync(std::string relative, std::string text, StatusCallback done);
    [[nodiscard]] engine::core::Connection copyAsync(Folder from, std::string fromRelative, std::string toRelative,
                                                     StatusCallback done);

private:
    Folders folders_;
    DeferredCalls& deferred_;
};

}  // namespace engine::app
