#pragma once

#include <string>
#include <vector>

namespace client::ui::data {

// One row of the arena's challenge list or of the cross-server ladder, as the arena data
// builds it from a panel.
struct ArenaListRow {
    // "me" the player's own standing, "show" a shown player whose line-up may be viewed,
    // "beatback" a player marked as an enemy, "attack" a challengeable opponent, "lower" a
    // player ranked below.
    std::string type;
    // The player's name; empty on the own row, whose widget shows the player's own name.
    std::string name;
    int rank = 0;
    int level = 0;
    // Own row only: the current score.
    int score = 0;
    // Points earned per 10 minutes for holding this rank.
    int exp = 0;
    // The line-up's face values, in order.
    std::vector<int> faces;
    // Four numbers; on the cross-server own row, the panel's.
    std::vector<double> attrs;
    // Server id 0: no line-up view and no player window; the faces are face pictures.
    int serverid = 0;
    int playerid = 0;
    int poolid = 0;
    // Cross-server rows other than the own row: 0 while the cross-server arena is closed.
    int open = 0;
    // Cross-server rows built from the challenge list: "1" when challengeable now, else "0".
    std::string canTiaoZhan;
};

}  // namespace client::ui::data
