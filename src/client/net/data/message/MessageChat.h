#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::message {

// One chat line or server message (module 10, action 0); its position chooses the listener
// callback.
class MessageChat : public ProtoObj {
public:
    RECORD(MessageChat);
    static constexpr int PUB_NOTICE = 1;
    static constexpr int WORLD_CHAT = 2;
    static constexpr int FAMILY_CHAT = 3;
    static constexpr int HINT = 4;

    // Where the line goes: 1 public notice, 2 world chat, 3 guild chat, 4 hint; other values are
    // dropped.
    FIELD(int, position, 0);
    // The sender's name.
    FIELD(String, name);
    // The sender's VIP level.
    FIELD(int, vip, 0);
    // The text; the notice bar treats null as empty.
    FIELD(String, message);
    // For a hint or notice: 1 when it answers a failed command (the busy overlay is hidden too).
    FIELD(int, err, 0);
    // For a public notice: true puts it at the front of the queue.
    FIELD(bool, rightNow, false);
    // Set by the notice bar on the second piece of a notice it split.
    FIELD(bool, connected, false);
};

}  // namespace client::net::data::message
