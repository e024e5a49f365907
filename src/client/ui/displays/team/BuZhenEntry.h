#pragma once

#include <string>

namespace client::ui::displays::team {

// One row of the line-up order window: a member of the line-up as it stood when the window
// opened.
struct BuZhenEntry {
    int role_id = 0;
    int level = 0;
    std::string name;
    int apt = 0;
    // The member's position when the window opened.
    int index = 0;
    int poolid = -1;
    bool operator==(const BuZhenEntry&) const = default;
};

}  // namespace client::ui::displays::team
