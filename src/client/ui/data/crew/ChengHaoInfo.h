#pragma once

#include <string>

namespace client::ui::data::crew {

// One title as the titles page shows it: its table row, and what the player holds of it.
struct ChengHaoInfo {
    int id = 0;
    int level = 0;
    std::string desc;
    bool available = false;
    bool owen = false;  // held
    std::string iconName;
    std::string chenghaoName;
    std::string addRate;
    int lastLevel = 0;
    int type = 0;
    int baseId = 0;
    int levelNeed = 0;
    double lastUpdateTime = 0;
    double left = 0;
    bool isTimeLimit = false;
};

}  // namespace client::ui::data::crew
