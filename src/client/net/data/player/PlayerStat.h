#pragma once

namespace client::net::data::player {

// The stat ids of a stat push (module 3, action 4): its keys are these ids as decimal
// text, its values the new values. PlayerData::applyStat maps them to the player record.
class PlayerStat {
public:
    PlayerStat() = delete;

    static constexpr int TILI = 1;
    static constexpr int WEIWANG = 2;
    static constexpr int NAME = 3;
    static constexpr int YUANBAO = 4;
    static constexpr int YINBI = 5;
    static constexpr int YUANQI = 6;
    static constexpr int LEVEL = 7;
    static constexpr int VIP = 8;
    static constexpr int POTENTIAL = 9;
    static constexpr int YUANBAO_CHARGE = 10;
    static constexpr int YUANBAO_SYSTEM = 11;
    static constexpr int YUANBAO_CONSUME = 12;
    static constexpr int TEAM_CAPACITY = 13;
    static constexpr int VIP_LEVEL_UP = 14;
};

}  // namespace client::net::data::player
