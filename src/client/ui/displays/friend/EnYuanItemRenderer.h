#pragma once

#include "client/net/data/sns/FriendInfo.h"

namespace client::ui::kit {
class Cell;
template <class Record>
class List;
}  // namespace client::ui::kit

namespace client::ui::displays::friends {

// The rows of the friends page. Every row shows the player's name and level on the list
// ground; what it adds and what a tap on it opens depends on its kind: a followed player (the
// followed-player window), a friend (a message button; the friend window), an enemy (his kind
// and the fight back his kind offers; the enemy window), a found player (an invitation that
// hides once used; a tap does nothing).
class EnYuanItemRenderer {
public:
    static constexpr float ROW_HEIGHT = 120;
    static constexpr const char* ARENA_ENEMY = "竞技仇人";
    enum class Kind { FOLLOWED, FRIEND, ENEMY, FOUND };
    struct Row {
        net::data::sns::FriendInfo player;
        Kind kind = Kind::FOLLOWED;
        bool invited = false;
    };
    // What an enemy's fight-back button is: its icon (none: the bare red button) and whether it
    // leads to the arena page or challenges him at once; a kind of neither does nothing.
    enum class FightBack { NONE, ARENA, CHALLENGE };
    static FightBack fightBackOf(int type);
    // The small kind text under an enemy's level.
    static const char* kindText(int type);

    static void fill(kit::Cell& cell, kit::List<Row>& list, const Row& row);
};

}  // namespace client::ui::displays::friends
