#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver::world {

// Where the game world keeps its players between runs: an SQLite database in the state folder,
// one row per player (his whole state as JSON text) and a few values of the world (its next
// player id, its chat). It is written in write-ahead-log mode, one transaction per command, so
// a command costs what its own players' rows cost, however many players and mails the world
// holds. A transaction that has committed survives the process being killed (the log is on
// disk before the command is answered); a power cut may lose the last few.
// Not thread-safe: the world uses it under its own lock.
class WorldStore {
public:
    static constexpr const char* FILE_NAME = "world.db";

    struct PlayerRow {
        int serverId = 0;
        std::string openId;
        std::string state;
    };
    // What one command changed: the rows of its players and the world's values (name, text).
    struct Change {
        std::vector<PlayerRow> players;
        std::vector<std::pair<std::string, std::string>> values;
        bool empty() const { return players.empty() && values.empty(); }
    };

    // An empty folder keeps nothing. `reset` deletes the database first. A file that is no
    // database is set aside as "<name>.bad" (owner-only) and the world starts empty.
    WorldStore(const std::filesystem::path& folder, bool reset);
    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    bool enabled() const { return db_ != nullptr; }
    const std::filesystem::path& path() const { return file_; }
    // Whether the store holds no player and no value (a first start).
    bool empty() const;
    std::vector<PlayerRow> players() const;
    // A value of the world; empty when it has none.
    std::string value(const std::string& name) const;
    // Writes the change in one transaction; false, with nothing of it written, when it cannot.
    bool write(const Change& change);

private:
    bool open();
    void close();
    void setAside() const;

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* putPlayer_ = nullptr;
    sqlite3_stmt* putValue_ = nullptr;
};

}  // namespace devserver::world
