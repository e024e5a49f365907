#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace devserver::world {

// Where the game world keeps its players between runs: an SQLite database in the state folder.
// A player's state (a JSON object) is kept in parts, one row per member of it ("record",
// "mails", ...) and one per member of its "features" (named "features/crew", ...), so that a
// command writes only the parts it changed, however much else the player holds. The world's
// values are kept the same way: one row per member of the object they make ("nextPlayerId",
// "chat", and "shared/guild" for a member of "shared").
// A store of earlier versions (one row per player with his whole state, and one row "values"
// with all of the world's) still reads: it is rewritten in parts as it opens, and until that
// has succeeded the parts are read over it.
// It is written in write-ahead-log mode: a transaction that has committed survives the process
// being killed (the log is written before the commit returns); a power cut may lose the last few.
// Not thread-safe: one thread at a time uses it, and another at most calls checkpoint().
class WorldStore {
public:
    static constexpr const char* FILE_NAME = "world.db";
    // A part's name for a member of a member: "features/crew".
    static constexpr char PART_SEPARATOR = '/';

    // A player's whole state, as JSON text.
    struct PlayerRow {
        int serverId = 0;
        std::string openId;
        std::string state;
    };
    // One part of a player's state; no text: the part is gone.
    struct PartRow {
        int serverId = 0;
        std::string openId;
        std::string part;
        std::optional<std::string> text;
    };
    // What to write in one transaction: parts of players, the world's values (name and text;
    // no text: the value is gone), and players' whole states (each replaces every part kept of
    // its player).
    struct Change {
        std::vector<PartRow> parts;
        std::vector<std::pair<std::string, std::optional<std::string>>> values;
        std::vector<PlayerRow> players;
        bool empty() const { return parts.empty() && values.empty() && players.empty(); }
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
    // Every player's whole state, made of his parts.
    std::vector<PlayerRow> players() const;
    // The world's values as the one JSON object they make ("{}" when there are none).
    std::string values() const;
    // Writes the change in one transaction; false, with nothing of it written, when it cannot.
    bool write(const Change& change);
    // Hands the copying of the log into the database (which syncs the disk, and may take long
    // on a busy one) from write() to checkpoint(), on a connection of its own, so that another
    // thread does it while writes go on; false (write() goes on copying) when it cannot.
    bool checkpointElsewhere();
    // Copies what the log holds into the database as far as it can without waiting for a
    // write; true when it ran. Only after checkpointElsewhere(), on one thread at a time.
    bool checkpoint();

private:
    bool open();
    void close();
    void setAside() const;
    // Rewrites the rows of an earlier version in parts, in one transaction.
    void rewriteEarlierRows();
    bool writeParts(const Change& change);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3* checkpointDb_ = nullptr;
    sqlite3_stmt* putPart_ = nullptr;
    sqlite3_stmt* dropPart_ = nullptr;
    sqlite3_stmt* dropPlayer_ = nullptr;
    sqlite3_stmt* putValue_ = nullptr;
    sqlite3_stmt* dropValue_ = nullptr;
};

}  // namespace devserver::world
