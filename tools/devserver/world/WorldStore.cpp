#include "devserver/world/WorldStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cstdio>
#include <system_error>

#include "devserver/StateFile.h"

namespace devserver::world {

namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS players(server_id INTEGER NOT NULL, open_id TEXT NOT NULL, state TEXT NOT NULL,"
    " PRIMARY KEY(server_id, open_id)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS world(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";

bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void removeFiles(const std::filesystem::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}

// One statement's rows, each handed to `row` while the statement is on it.
template <typename Row>
bool each(sqlite3* db, const char* sql, Row row) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

std::string textAt(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// Runs a prepared statement once and makes it ready for the next binding.
bool stepOnce(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

}  // namespace

WorldStore::WorldStore(const std::filesystem::path& folder, bool reset) {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file_ = folder / FILE_NAME;
    if (reset) removeFiles(file_);
    if (open()) return;
    // Not a database (or one SQLite cannot read): kept for whoever wants it back, and the world
    // starts afresh.
    std::fprintf(stderr, "devserver: %s is not a readable world store; set aside as .bad\n", file_.string().c_str());
    close();
    setAside();
    if (!open()) close();
}

WorldStore::~WorldStore() { close(); }

bool WorldStore::open() {
    // Owner-only: the file (and its log, which SQLite makes with the file's mode) holds every
    // player. An empty file is an empty database.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: a commit is in the log (written, not synced) before the command is
    // answered, which a killed process does not undo.
    return run(db_, "PRAGMA journal_mode=WAL") && run(db_, "PRAGMA synchronous=NORMAL") && run(db_, SCHEMA) &&
           each(db_, "SELECT count(*) FROM players", [](sqlite3_stmt*) {}) &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO players(server_id, open_id, state) VALUES(?, ?, ?)"
                              " ON CONFLICT(server_id, open_id) DO UPDATE SET state = excluded.state",
                              -1, &putPlayer_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO world(name, value) VALUES(?, ?)"
                              " ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                              -1, &putValue_, nullptr) == SQLITE_OK;
}

void WorldStore::close() {
    sqlite3_finalize(putPlayer_);
    sqlite3_finalize(putValue_);
    putPlayer_ = putValue_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void WorldStore::setAside() const {
    StateFile::setAside(file_);
    removeFiles(file_);
}

bool WorldStore::empty() const {
    if (!db_) return true;
    bool any = false;
    each(db_, "SELECT 1 FROM players LIMIT 1", [&](sqlite3_stmt*) { any = true; });
    each(db_, "SELECT 1 FROM world LIMIT 1", [&](sqlite3_stmt*) { any = true; });
    return !any;
}

std::vector<WorldStore::PlayerRow> WorldStore::players() const {
    std::vector<PlayerRow> rows;
    if (!db_) return rows;
    each(db_, "SELECT server_id, open_id, state FROM players", [&](sqlite3_stmt* s) {
        rows.push_back({sqlite3_column_int(s, 0), textAt(s, 1), textAt(s, 2)});
    });
    return rows;
}

std::string WorldStore::value(const std::string& name) const {
    std::string out;
    if (!db_) return out;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM world WHERE name = ?", -1, &statement, nullptr) != SQLITE_OK)
        return out;
    if (bindText(statement, 1, name) && sqlite3_step(statement) == SQLITE_ROW) out = textAt(statement, 0);
    sqlite3_finalize(statement);
    return out;
}

bool WorldStore::write(const Change& change) {
    if (!db_) return true;
    if (change.empty()) return true;
    if (!run(db_, "BEGIN IMMEDIATE")) return false;
    bool ok = true;
    for (const PlayerRow& row : change.players) {
        ok = sqlite3_bind_int(putPlayer_, 1, row.serverId) == SQLITE_OK && bindText(putPlayer_, 2, row.openId) &&
             bindText(putPlayer_, 3, row.state) && stepOnce(putPlayer_);
        if (!ok) break;
    }
    for (const auto& [name, text] : change.values) {
        if (!ok) break;
        ok = bindText(putValue_, 1, name) && bindText(putValue_, 2, text) && stepOnce(putValue_);
    }
    if (ok && run(db_, "COMMIT")) return true;
    sqlite3_reset(putPlayer_);
    sqlite3_reset(putValue_);
    run(db_, "ROLLBACK");
    return false;
}

}  // namespace devserver::world
