#pragma once

#include <string>

namespace client::game::dataCenter {

// The sort and filter settings of one kind of list: which of the four aptitudes are shown
// ("1" shown, "0" hidden, one character per aptitude) and the sort direction.
struct UIListRankData {
    int type = 0;
    std::string apts = "1111";
    bool up_down = false;
};

}  // namespace client::game::dataCenter
