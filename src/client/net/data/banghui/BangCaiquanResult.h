#pragma once

#include "client/net/data/RecordField.h"

#include <string_view>

namespace client::net::data::banghui {

// The outcome of a throw (module 34, action 22).
class BangCaiquanResult : public ProtoObj {
public:
    RECORD(BangCaiquanResult);
    static constexpr int ROCK = 1;
    static constexpr int SCISSORS = 2;
    static constexpr int PAPER = 3;

    // 1 won, 0 a draw (throw again), other values lost.
    FIELD(int, win, 0);
    // The opponent's name; empty when nobody challenged.
    FIELD(String, attacker);
    // On a win, the prize row.
    FIELD(int, prizeType, 0);
    FIELD(int, my_chuquan, 0);
    FIELD(int, other_chuquan, 0);

    // The prize row: prizeType clamped to 0..4.
    int prizeRow() const { return prizeType < 0 ? 0 : (prizeType > 4 ? 4 : prizeType); }
    // "石头", "剪刀" or "布"; empty for other values.
    static std::string_view throwName(int chuquan);
};

}  // namespace client::net::data::banghui
