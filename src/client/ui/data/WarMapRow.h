#pragma once

#include <string>

namespace client::ui::data {

// One chapter row of the story map as the war manager fills it.
struct WarMapRow {
    int mapId = 0;
    std::string desc;
    // WarDataManager::MAP_CLEARED, MAP_CURRENT or MAP_LOCKED.
    int state = 0;

    bool operator==(const WarMapRow&) const = default;
};

}  // namespace client::ui::data
