#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/codec/Json.h"

namespace client::ui::common {

// The user data the game server keeps for the player: one map of named values (the tutorial
// keeps its progress under "guideInfo"). Fetched once after login (the user-data reply), and
// sent back whole with every save, members this client does not know included and unchanged.
//
// The map lives in the current session; logout empties it, so the next player never starts
// from the last one's map.
class DataPersistenceServer {
public:
    using Json = engine::codec::Json;

    static constexpr const char* KEY_GUIDE_INFO = "guideInfo";
    // The most the map may hold, as JSON text: a bigger map from the server is refused (the
    // map stays as it was), and so is a change that would make it bigger; both leave a trace.
    static constexpr std::size_t MAX_MAP_BYTES = 64 * 1024;

    // The user-data reply, stored under "UserData": its `config` member becomes the map, the
    // very object, so the stored reply shows later changes too. A reply without an object
    // `config`, or with one past MAX_MAP_BYTES, leaves the map as it was.
    static void onInit(std::shared_ptr<Json> userData);
    // The map becomes a copy of the object (no reply to share it with).
    static void onInit(const Json& config);

    // Sets one member; nothing is sent. False (and the map as it was) when the map would pass
    // MAX_MAP_BYTES.
    static bool setKeyValue(const std::string& key, const std::string& value);
    // The member as text, or nothing when the map has no such member (or it is no text).
    static std::optional<std::string> getValueForKey(const std::string& key);
    // The user-data save command with the whole map; nothing is sent before the command
    // client exists.
    static void sendToServer();

    // The map as it stands.
    static const Json& map();
    // Back to an empty map (logout).
    static void clear();

    DataPersistenceServer();
    ~DataPersistenceServer();
    DataPersistenceServer(const DataPersistenceServer&) = delete;
    DataPersistenceServer& operator=(const DataPersistenceServer&) = delete;

private:
    static DataPersistenceServer& current();
    Json& mapRef();
    // The member of the map under key, or null; found through the index.
    Json* member(const std::string& key);
    void reindex();

    // The stored user-data reply whose `config` is the map; null while the map is our own.
    std::shared_ptr<Json> _reply;
    Json _own = Json::object();
    // Where each key sits in the map's member list, so a look-up does not walk the members.
    // The stored reply may be changed by others: a map of another size, or a slot that holds
    // another key, makes the index again.
    std::unordered_map<std::string, std::size_t> _index;
    std::size_t _indexedSize = 0;
    // About the size of the map's JSON text, counted when it is indexed and kept by every set.
    std::size_t _bytes = 2;
};

}  // namespace client::ui::common
