#include "devserver/world/DatTables.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace devserver::world {

const Json& datTable(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, Json> tables;
    const std::lock_guard lock(mutex);
    const auto it = tables.find(name);
    if (it != tables.end()) return it->second;
    std::ifstream in(std::filesystem::path(TOLVANE_DEV_TABLES) / (name + ".json"));
    Json table = Json::parse(in, nullptr, false);
    if (!table.is_object()) table = Json::object();
    return tables.emplace(name, std::move(table)).first->second;
}

}  // namespace devserver::world
