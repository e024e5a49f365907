#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/world/WorldStore.h"

namespace devserver::world {

// Writes the world's changes to its store on a thread of its own, so that no command holds the
// world while a change is made into text or written. The changes queued while one transaction
// is written go together into the next, so under any number of commands at once a command waits
// for about two transactions. Changes are written in the order they were queued; a part queued
// twice is written once, as it was last.
// The log is copied into the database on a thread of its own as well (it syncs the disk), so
// that no change waits for that either.
// Thread-safe.
class StoreWriter {
public:
    using Json = nlohmann::ordered_json;

    // A part of a player's state as it is now (the store's part names); null: the part is gone.
    struct Part {
        int serverId = 0;
        std::string openId;
        std::string name;
        std::shared_ptr<const Json> value;
    };
    // What one command changed: its players' parts and the world's values (name and value; null:
    // the value is gone).
    struct Change {
        std::vector<Part> parts;
        std::vector<std::pair<std::string, std::shared_ptr<const Json>>> values;
        bool empty() const { return parts.empty() && values.empty(); }
    };

    // A store that keeps nothing (no state folder) is never written: every change counts as
    // written at once.
    explicit StoreWriter(WorldStore& store);
    // Writes what is queued (one attempt), then stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues a change; its number (the numbers rise by one a change).
    std::uint64_t queue(Change change);
    // The number of the latest change queued (0 before the first).
    std::uint64_t queued() const;
    // Waits until every change up to `number` is in the store: true then; false when an attempt
    // to write them failed after the wait began (they stay queued and are tried again).
    bool waitWritten(std::uint64_t number);
    // Writes a change at once on the caller's thread, before anything is queued (the world's
    // start); false, with nothing of it written, when it cannot.
    bool writeNow(const Change& change);

private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
};

}  // namespace devserver::world
