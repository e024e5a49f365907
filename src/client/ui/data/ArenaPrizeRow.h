#pragma once

#include <string>

namespace client::ui::data {

// One row of the arena prize list: the columns of the prize table's row and what the arena
// data adds.
struct ArenaPrizeRow {
    // Item id of the prize picture; ids of the millions group 52 are face pictures.
    int face = 0;
    std::string name;
    std::string desc;
    // Score needed (arena or cross-server, by type); 0 none.
    int needScore = 0;
    // Worst arena rank allowed; 0 none.
    int reqRank = 0;
    // 0 a one-time prize (claim caption); otherwise an exchange.
    int repeat = 0;
    // The prize id, sent when it is taken.
    int id = 0;
    // "jingji" arena prize, "kuafu" cross-server prize.
    std::string type;
    // The player's arena and cross-server scores when the list was built.
    int score = 0;
    int kuafuScore = 0;
};

}  // namespace client::ui::data
