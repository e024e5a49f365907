#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace devserver {

// One JSON file of the server's state folder. It is rewritten whole through a temporary file
// beside it, flushed to disk before it takes the file's place, so a crash mid-write leaves the
// previous version (and the temporary file goes at the next start); a file that cannot be read
// as a JSON object is set aside as "<name>.bad" (never overwritten: somebody may want it back).
class StateFile {
public:
    using Json = nlohmann::ordered_json;

    // An empty folder: nothing is read or written.
    StateFile(const std::filesystem::path& folder, const char* name);

    bool enabled() const { return !file_.empty(); }
    const std::filesystem::path& path() const { return file_; }
    // The stored object; nothing when there is no file or it was set aside.
    std::optional<Json> read() const;
    // False, with the file as it was and no temporary file left, when it cannot be written.
    bool write(const Json& data) const;
    // Renames the file to "<name>.bad" (its content is not what the reader expects).
    void setAside() const;
    // Renames any file of the state folder to "<name>.bad", owner-only.
    static void setAside(const std::filesystem::path& file);
    // Deletes the file (a fresh start).
    void remove() const;

private:
    std::filesystem::path file_;
};

}  // namespace devserver
