#pragma once

#include <string>

namespace client::ui::displays::baoshi {

// A gem's row of the "Stone" table's "items" sheet.
struct StoneInfo {
    std::string name;
    std::string desc;
    std::string attrType;
    int attrValue = 0;
};

}  // namespace client::ui::displays::baoshi
