#pragma once

#include <string>

namespace client::ui::data::skill {

// One kind of engraving fragment, described by the engraving it makes.
struct TaBenSuiPianRow {
    int skill_id = 0;
    std::string name;
    std::string skillName;
    std::string desc;
    // The engraving's letter "A" to "D".
    std::string apt;
    std::string type;
    double value = 0;
    int quantity = 0;
    // The fragment's item id (group 14); plus 14000000 it is the engraving it makes.
    int itemid = 0;
    int poolid = 0;
};

}  // namespace client::ui::data::skill
