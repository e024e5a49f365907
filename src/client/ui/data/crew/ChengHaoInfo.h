#pragma once

#include <string>

#include "engine/codec/Json.h"

namespace client::ui::data::crew {

// One title as the title screens show it: its table row, and what the player holds of it.
struct ChengHaoInfo {
    int id = 0;
    // 0 when not held.
    int level = 0;
    std::string desc;
    bool available = false;
    bool owen = false;  // held
    std::string iconName;
    std::string chenghaoName;
    // The morale bonus as shown (see bonusText); the table's rate itself for a title not held.
    std::string addRate;
    int lastLevel = 0;
    // The kind of condition ("QUEST", "VIP", ... "WORLD_WAR").
    std::string type;
    int baseId = 0;
    // The requirement of each level, keyed by level from "1"; its size is the highest level.
    engine::codec::Json levelNeed = engine::codec::Json::object();
    double lastUpdateTime = 0;
    double left = 0;
    // "0" for a permanent title.
    std::string isTimeLimit = "0";

    bool timeLimited() const { return isTimeLimit != "0"; }
    // The bonus of a title at a level from its table rate: below 1 a percentage (r x 100 x L
    // and "%"), else the number r x L.
    static std::string bonusText(double rate, int level);
    // A number as the bonus texts write it: rounded to six places, in its shortest form.
    static std::string numberText(double value);
};

}  // namespace client::ui::data::crew
