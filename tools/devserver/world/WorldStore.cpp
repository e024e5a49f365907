/*
 * Stores JSON objects as small named rows in SQLite and joins them again on reading. On the way
 * in, partsOf cuts an object into pairs of name and text; on the way out, setPart puts each pair
 * back in its place. The constructor opens the database, prepares the statements that writeParts
 * reuses, and converts rows of the older layout. Changes go through write, which wraps writeParts
 * in one transaction. A null main connection means that nothing is kept, and the public methods
 * check for it. Checkpoints may run on a second connection that shares only the file with the
 * first.
 */
#include "devserver/world/WorldStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <system_error>

#include "devserver/StateFile.h"

namespace devserver::world {

namespace {

using Json = nlohmann::ordered_json;

// "players" and the row "values" of "world" are what earlier versions wrote; this version reads
// them and writes parts.
constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS players(server_id INTEGER NOT NULL, open_id TEXT NOT NULL, state TEXT NOT NULL,"
    " PRIMARY KEY(server_id, open_id)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS world(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS player_parts(server_id INTEGER NOT NULL, open_id TEXT NOT NULL, part TEXT NOT NULL,"
    " value TEXT NOT NULL, UNIQUE(server_id, open_id, part));";
// The SQL in rewriteEarlierRows spells this name out, so the two must change together.
constexpr const char* EARLIER_VALUES = "values";

// sqlite3_exec runs every statement in the text, which lets the whole schema go in one call.
bool run(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void removeFiles(const std::filesystem::path& file) {
    std::error_code ec;
    // The log and its index go with the database, since a leftover log could be taken for part of
    // a new file at the same path. A file that does not exist is no error here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
}

// One statement's rows, each handed to `row` while the statement is on it.
template <typename Row>
bool each(sqlite3* db, const char* sql, Row row) {
    // The callback must copy what it needs from the row, because SQLite's column pointers do not
    // outlive the next step.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
    // Only a run to the end counts as success. On an error midway the result is false, though the
    // earlier rows have already been handed over.
    return step == SQLITE_DONE;
}

std::string textAt(sqlite3_stmt* statement, int column) {
    // The text is asked for before its length, because reading it as text may convert the value
    // and change its size. Using the length keeps any zero bytes inside the text, and an SQL null
    // becomes an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

bool bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string may go away before the
    // statement runs. Parameter indexes count from 1, while the columns in textAt count from 0.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// Runs a prepared statement once and makes it ready for the next binding.
bool stepOnce(sqlite3_stmt* statement) {
    // The outcome is taken before the reset, which has to come before new values can be bound.
    // Clearing the bindings keeps one row's values from reaching the next.
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool prepare(sqlite3* db, const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v2(db, sql, -1, statement, nullptr) == SQLITE_OK;
}

// Sets the member a part names ("record", or "features/crew" for a member of a member); a text
// that does not parse (a hand-edited store) leaves it out.
void setPart(Json& whole, const std::string& part, const std::string& text) {
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return;
    // The name is cut at the first separator: "features/crew" sets "crew" inside "features", while
    // "record" sets a top-level member. A top-level name must therefore not contain the separator
    // itself.
    const std::size_t split = part.find(WorldStore::PART_SEPARATOR);
    if (split == std::string::npos) {
        whole[part] = std::move(value);
        return;
    }
    Json& outer = whole[part.substr(0, split)];
    // A missing outer member arrives as null and becomes an object here; any other non-object is
    // replaced, so that the inner member has a place to go.
    if (!outer.is_object()) outer = Json::object();
    outer[part.substr(split + 1)] = std::move(value);
}

// The parts of a whole object: a member each, and a member of "features" each.
std::vector<std::pair<std::string, std::string>> partsOf(const Json& whole, const char* split) {
    std::vector<std::pair<std::string, std::string>> parts;
    if (!whole.is_object()) return parts;
    for (const auto& [name, value] : whole.items()) {
        // With "features" as the split name, {"record":{},"features":{"crew":1}} gives the parts
        // "record" and "features/crew". A split member that is not an object is kept whole under
        // its own name, and an empty one gives no part at all.
        if (name == split && value.is_object()) {
            for (const auto& [inner, part] : value.items())
                parts.emplace_back(name + WorldStore::PART_SEPARATOR + inner,
                                   part.dump(-1, ' ', false, Json::error_handler_t::replace));
            continue;
        }
        // The replace handler swaps invalid UTF-8 for a replacement character, where the default
        // would throw.
        parts.emplace_back(name, value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    return parts;
}

// A player's whole state leaves his keys (the row's) out of its parts.
std::vector<std::pair<std::string, std::string>> playerParts(const std::string& state) {
    Json whole = Json::parse(state, nullptr, false);
    if (!whole.is_object()) return {};
    // players() puts both keys back from the row's columns, so storing them as parts would only
    // duplicate them.
    whole.erase("serverId");
    whole.erase("openId");
    return partsOf(whole, "features");
}

}  // namespace

WorldStore::WorldStore(const std::filesystem::path& folder, bool reset) {
    // The connection stays null, so enabled() is false, reads come back empty and write() reports
    // success without keeping anything.
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    file_ = folder / FILE_NAME;
    // The files must go before SQLite has them open.
    if (reset) removeFiles(file_);
    if (open()) {
        rewriteEarlierRows();
        return;
    }
    // Not a database (or one SQLite cannot read): kept for whoever wants it back, and the world
    // starts afresh.
    std::fprintf(stderr, "devserver: %s is not a readable world store; set aside as .bad\n", file_.string().c_str());
    // The connection and its statements are released before the file is moved, and the members are
    // null again for the second attempt. If that fails too, the store stays disabled.
    close();
    setAside();
    if (!open()) close();
}

WorldStore::~WorldStore() { close(); }

bool WorldStore::open() {
    // Owner-only: the file (and its log, which SQLite makes with the file's mode) holds every
    // player. An empty file is an empty database.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    // Only the creation mode matters here, and a file that exists keeps its own. The descriptor
    // must be closed before SQLite opens the file, since closing one under POSIX drops the
    // process's advisory locks on that file.
    if (fd >= 0) ::close(fd);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return false;
    // A lock held by another connection is waited for up to 5000 milliseconds before a statement
    // fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: a commit is in the log (written, not synced) before it returns,
    // which a killed process does not undo.
    return run(db_, "PRAGMA journal_mode=WAL") && run(db_, "PRAGMA synchronous=NORMAL") && run(db_, SCHEMA) &&
           each(db_, "SELECT count(*) FROM players", [](sqlite3_stmt*) {}) &&
           prepare(db_,
                   "INSERT INTO player_parts(server_id, open_id, part, value) VALUES(?, ?, ?, ?)"
                   " ON CONFLICT(server_id, open_id, part) DO UPDATE SET value = excluded.value",
                   &putPart_) &&
           prepare(db_, "DELETE FROM player_parts WHERE server_id = ? AND open_id = ? AND part = ?", &dropPart_) &&
           prepare(db_, "DELETE FROM player_parts WHERE server_id = ? AND open_id = ?", &dropPlayer_) &&
           prepare(db_,
                   "INSERT INTO world(name, value) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = excluded.value",
                   &putValue_) &&
           prepare(db_, "DELETE FROM world WHERE name = ?", &dropValue_);
}

bool WorldStore::checkpointElsewhere() {
    if (!db_) return false;
    // A repeated call keeps the connection it already has.
    if (checkpointDb_) return true;
    // Automatic checkpoints are turned off on the main connection only once the second one is
    // open. In the other order, a failed open would leave the log with nobody to copy it.
    if (sqlite3_open_v2(file_.c_str(), &checkpointDb_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        !run(db_, "PRAGMA wal_autocheckpoint=0")) {
        sqlite3_close(checkpointDb_);
        checkpointDb_ = nullptr;
        return false;
    }
    return true;
}

bool WorldStore::checkpoint() {
    // Passive mode copies what it can without waiting for readers or writers, so success does not
    // mean that the whole log was copied.
    return checkpointDb_ &&
           sqlite3_wal_checkpoint_v2(checkpointDb_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

void WorldStore::close() {
    // Statements go first, because sqlite3_close refuses a connection that still has some.
    // Finalizing a null pointer does nothing, so this also cleans up after an open() that stopped
    // halfway.
    for (sqlite3_stmt** statement : {&putPart_, &dropPart_, &dropPlayer_, &putValue_, &dropValue_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (checkpointDb_) sqlite3_close(checkpointDb_);
    checkpointDb_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void WorldStore::setAside() const {
    StateFile::setAside(file_);
    // Clears the log files left beside the old database, so that the next open() starts without
    // them.
    removeFiles(file_);
}

void WorldStore::rewriteEarlierRows() {
    Change change;
    // The rows are collected before any writing starts, so no read is under way on the table that
    // is emptied later.
    each(db_, "SELECT server_id, open_id, state FROM players", [&](sqlite3_stmt* s) {
        change.players.push_back({sqlite3_column_int(s, 0), textAt(s, 1), textAt(s, 2)});
    });
    const std::string earlierValues = [this] {
        std::string text;
        each(db_, "SELECT value FROM world WHERE name = 'values'", [&](sqlite3_stmt* s) { text = textAt(s, 0); });
        return text;
    }();
    // A store already in parts ends here, without a transaction.
    if (change.players.empty() && earlierValues.empty()) return;
    // Parts written since (by a version that read over the earlier rows) stay as they are.
    sqlite3_stmt* keepPart = nullptr;
    sqlite3_stmt* keepValue = nullptr;
    bool ok = prepare(db_,
                      "INSERT INTO player_parts(server_id, open_id, part, value) VALUES(?, ?, ?, ?)"
                      " ON CONFLICT(server_id, open_id, part) DO NOTHING",
                      &keepPart) &&
              prepare(db_, "INSERT INTO world(name, value) VALUES(?, ?) ON CONFLICT(name) DO NOTHING", &keepValue) &&
              run(db_, "BEGIN IMMEDIATE");
    // Remembers whether the transaction started, since a failure in preparing or in BEGIN leaves
    // nothing to roll back.
    const bool began = ok;
    for (const PlayerRow& row : change.players)
        for (const auto& [part, text] : playerParts(row.state)) {
            if (!ok) break;
            ok = sqlite3_bind_int(keepPart, 1, row.serverId) == SQLITE_OK && bindText(keepPart, 2, row.openId) &&
                 bindText(keepPart, 3, part) && bindText(keepPart, 4, text) && stepOnce(keepPart);
        }
    // Without an earlier row the text is empty, does not parse as an object, and so gives no
    // parts.
    for (const auto& [name, text] : partsOf(Json::parse(earlierValues, nullptr, false), "shared")) {
        if (!ok) break;
        ok = bindText(keepValue, 1, name) && bindText(keepValue, 2, text) && stepOnce(keepValue);
    }
    // The old rows are deleted in the same transaction that inserts their parts. An interruption
    // leaves either the old layout or the new one, and a failed rewrite is tried again at the next
    // opening.
    ok = ok && run(db_, "DELETE FROM players") && run(db_, "DELETE FROM world WHERE name = 'values'") &&
         run(db_, "COMMIT");
    if (!ok && began) run(db_, "ROLLBACK");
    sqlite3_finalize(keepPart);
    sqlite3_finalize(keepValue);
    if (!ok) std::fprintf(stderr, "devserver: the earlier rows of %s stay as they are\n", file_.string().c_str());
}

bool WorldStore::empty() const {
    if (!db_) return true;
    bool any = false;
    // Rows of the older layout count as well, so a store that could not be rewritten is not
    // mistaken for a first start.
    for (const char* sql :
         {"SELECT 1 FROM players LIMIT 1", "SELECT 1 FROM world LIMIT 1", "SELECT 1 FROM player_parts LIMIT 1"})
        each(db_, sql, [&](sqlite3_stmt*) { any = true; });
    return !any;
}

std::vector<WorldStore::PlayerRow> WorldStore::players() const {
    std::vector<PlayerRow> rows;
    if (!db_) return rows;
    std::map<std::pair<int, std::string>, Json> states;
    const auto stateOf = [&](int serverId, const std::string& openId) -> Json& {
        Json& state = states[{serverId, openId}];
        // A null state marks a player met for the first time; he gets his keys before any part is
        // set. Later rows of the same player find that object again.
        if (state.is_null()) state = {{"serverId", serverId}, {"openId", openId}};
        return state;
    };
    // An earlier version's whole rows (when they could not be rewritten yet), the parts over them.
    each(db_, "SELECT server_id, open_id, state FROM players", [&](sqlite3_stmt* s) {
        Json& state = stateOf(sqlite3_column_int(s, 0), textAt(s, 1));
        for (const auto& [part, text] : playerParts(textAt(s, 2))) setPart(state, part, text);
    });
    // Read second, so that a part here replaces the same member from an earlier row while the
    // other members stay.
    each(db_, "SELECT server_id, open_id, part, value FROM player_parts", [&](sqlite3_stmt* s) {
        setPart(stateOf(sqlite3_column_int(s, 0), textAt(s, 1)), textAt(s, 2), textAt(s, 3));
    });
    for (auto& [key, state] : states)
        rows.push_back({key.first, key.second, state.dump(-1, ' ', false, Json::error_handler_t::replace)});
    return rows;
}

std::string WorldStore::values() const {
    Json values = Json::object();
    if (!db_) return values.dump();
    std::vector<std::pair<std::string, std::string>> rows;
    // The rows are gathered first because they come in no promised order, and the earlier row has
    // to be laid down before the others.
    each(db_, "SELECT name, value FROM world", [&](sqlite3_stmt* s) { rows.emplace_back(textAt(s, 0), textAt(s, 1)); });
    // An earlier version's one row of every value (when it could not be rewritten yet), the
    // values' own rows over it.
    for (const auto& [name, text] : rows)
        if (name == EARLIER_VALUES)
            if (const Json earlier = Json::parse(text, nullptr, false); earlier.is_object()) values = earlier;
    // A row such as "shared/guild" replaces only that member and leaves the rest of an earlier
    // "shared" object.
    for (const auto& [name, text] : rows)
        if (name != EARLIER_VALUES) setPart(values, name, text);
    return values.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool WorldStore::write(const Change& change) {
    if (!db_) return true;
    if (change.empty()) return true;
    // IMMEDIATE takes the write lock at the start, so a busy database shows up here, before any
    // row has changed.
    if (!run(db_, "BEGIN IMMEDIATE")) return false;
    if (writeParts(change) && run(db_, "COMMIT")) return true;
    // The statements are reset before the rollback, so that none is still running when it comes.
    for (sqlite3_stmt* statement : {putPart_, dropPart_, dropPlayer_, putValue_, dropValue_}) sqlite3_reset(statement);
    run(db_, "ROLLBACK");
    return false;
}

bool WorldStore::writeParts(const Change& change) {
    const auto putPart = [this](int serverId, const std::string& openId, const std::string& part,
                                const std::string& text) {
        return sqlite3_bind_int(putPart_, 1, serverId) == SQLITE_OK && bindText(putPart_, 2, openId) &&
               bindText(putPart_, 3, part) && bindText(putPart_, 4, text) && stepOnce(putPart_);
    };
    for (const PlayerRow& row : change.players) {
        // The player's old parts are all deleted first; otherwise a member missing from the new
        // state would live on. Deleting where there are no rows still succeeds, so a new player
        // takes the same path.
        if (!(sqlite3_bind_int(dropPlayer_, 1, row.serverId) == SQLITE_OK && bindText(dropPlayer_, 2, row.openId) &&
              stepOnce(dropPlayer_)))
            return false;
        for (const auto& [part, text] : playerParts(row.state))
            if (!putPart(row.serverId, row.openId, part, text)) return false;
    }
    // Single parts follow the whole states, so for the same player the part wins. A state with
    // "mails" and a part "mails" without text end with no such row.
    for (const PartRow& row : change.parts) {
        const bool ok = row.text ? putPart(row.serverId, row.openId, row.part, *row.text)
                                 : sqlite3_bind_int(dropPart_, 1, row.serverId) == SQLITE_OK &&
                                       bindText(dropPart_, 2, row.openId) && bindText(dropPart_, 3, row.part) &&
                                       stepOnce(dropPart_);
        if (!ok) return false;
    }
    for (const auto& [name, text] : change.values) {
        const bool ok = text ? bindText(putValue_, 1, name) && bindText(putValue_, 2, *text) && stepOnce(putValue_)
                             : bindText(dropValue_, 1, name) && stepOnce(dropValue_);
        // Returning at the first failure is enough, because write() rolls back what came before
        // it.
        if (!ok) return false;
    }
    return true;
}

}  // namespace devserver::world
