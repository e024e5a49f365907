#pragma once

#include "client/net/data/RecordField.h"

#include <string>

namespace client::net::data::banghui {

// One guild event, shown as a line with its age.
class BangEvent : public ProtoObj {
public:
    RECORD(BangEvent);
    FIELD(String, memberName);
    // The other player of a rock-paper-scissors game.
    FIELD(String, otherName);
    // Event type: 1 and 2 construction, 3 sign-up, 4 war tokens, 5 joined, 6 left, 7 a game, 8
    // chests given.
    FIELD(int, type, 0);
    // The event's number.
    FIELD(int, value, 0);
    // Seconds since the event.
    FIELD(int, seconds, 0);

    // The line the guild screens show for the event; empty for a lost game (type 7 with a
    // value below 0) and for unknown types.
    std::string text() const;
    // "刚刚" under a minute, then whole minutes, hours or days and "分钟前", "小时前", "天前".
    std::string ageText() const;
};

}  // namespace client::net::data::banghui
