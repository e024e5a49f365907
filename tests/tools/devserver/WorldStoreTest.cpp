// The world's store: a store of earlier versions (one row per player with his whole state, one
// row of all the world's values) reads as it was, is rewritten in parts as it opens, and the
// parts written after it are what a later start reads.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "devserver/world/WorldStore.h"

namespace {

using Json = nlohmann::json;  // compared whatever the order of the members
using devserver::world::WorldStore;

// Counts the rows a query finds.
int rows(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    int count = 0;
    // The callback counts the row and then yields 0, because sqlite3_exec stops at the first
    // callback that returns anything else.
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        sqlite3_exec(
            db, sql, [](void* n, int, char**, char**) { return ++*static_cast<int*>(n), 0; }, &count, nullptr);
    // Runs on both paths: sqlite3_open can hand back a handle even when it fails, and closing a
    // null one does nothing.
    sqlite3_close(db);
    return count;
}

TEST(WorldStore, AnEarlierStoreReadsAsItWasAndIsRewrittenInParts) {
    // The process id keeps runs at the same time in separate directories; clearing it first
    // removes what an aborted run with the same id left.
    const auto dir = std::filesystem::temp_directory_path() / ("tolvane-world-store-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / WorldStore::FILE_NAME;
    // Two features are given so that one can be removed below while the other shows that its
    // neighbours stay.
    const Json alice = {{"serverId", 1001},
                        {"openId", "a1"},
                        {"playerId", 10001},
                        {"created", true},
                        {"record", {{"name", "白帆"}, {"yuanbao", 95}}},
                        {"roleId", 10000001},
                        {"userData", {{"guide", "7"}}},
                        {"mails", Json::array({{{"id", 1}, {"title", "来信"}}})},
                        {"pending", Json::array()},
                        {"features", {{"crew", {{"members", {1, 2}}}}, {"bag", {{"items", Json::array()}}}}}};
    const Json values = {{"nextPlayerId", 10002},
                         {"chat", Json::array({{{"message", "起航"}}})},
                         {"shared", {{"guild", {{"guilds", {{{"id", 1}}}}}}}}};
    {
        // The block ends with this connection closed, before the store opens the same file.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // The JSON is pasted between single quotes, so no text in the two documents above may hold
        // a single quote.
        const std::string sql =
            "CREATE TABLE players(server_id INTEGER NOT NULL, open_id TEXT NOT NULL, state TEXT NOT NULL,"
            " PRIMARY KEY(server_id, open_id)) WITHOUT ROWID;"
            "CREATE TABLE world(name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
            "INSERT INTO players VALUES(1001, 'a1', '" +
            alice.dump() + "'); INSERT INTO world VALUES('values', '" + values.dump() + "');";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    {
        // This store lives only in this block, so the one opened later has to read from the file
        // and not from memory.
        WorldStore store(dir, false);
        ASSERT_TRUE(store.enabled());
        EXPECT_FALSE(store.empty());
        ASSERT_EQ(store.players().size(), 1u);
        EXPECT_EQ(Json::parse(store.players()[0].state), alice);
        EXPECT_EQ(Json::parse(store.values()), values);
        // A part is addressed by server, open id and a path in the state. Text replaces what is
        // there, and nullopt removes it: "features/bag" goes while "features/crew" is left alone.
        WorldStore::Change change;
        change.parts.push_back({1001, "a1", "userData", R"({"guide":"8"})"});
        change.parts.push_back({1001, "a1", "features/bag", std::nullopt});
        change.values.emplace_back("shared/guild", std::nullopt);
        ASSERT_TRUE(store.write(change));
    }
    EXPECT_EQ(rows(file, "SELECT 1 FROM players"), 0) << "the earlier rows went";
    EXPECT_EQ(rows(file, "SELECT 1 FROM world WHERE name = 'values'"), 0);
    WorldStore again(dir, false);
    ASSERT_EQ(again.players().size(), 1u);
    // Expected values come from the first documents with just the written changes applied, so a
    // part lost or altered elsewhere also fails the comparison.
    Json after = alice;
    after["userData"]["guide"] = "8";
    after["features"].erase("bag");
    EXPECT_EQ(Json::parse(again.players()[0].state), after);
    Json valuesAfter = values;
    // The whole "shared" object is expected to go, since "guild" was its only member; no empty
    // object stays behind.
    valuesAfter.erase("shared");
    EXPECT_EQ(Json::parse(again.values()), valuesAfter);
    std::filesystem::remove_all(dir);
}

}  // namespace
