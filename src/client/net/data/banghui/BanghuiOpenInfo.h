#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangEvent.h"

#include <string>

namespace client::net::data::banghui {

// The guild hub (module 34, action 1).
class BanghuiOpenInfo : public ProtoObj {
public:
    RECORD(BanghuiOpenInfo);
    // The player's guild; 0 or less means none.
    FIELD(int, banghui_id, 0);
    FIELD(int, level, 0);
    FIELD(int, exp, 0);
    FIELD(String, name);
    FIELD(int, memberCount, 0);
    FIELD(String, notice);
    // The player's post; only the leader (1) edits the notice.
    FIELD(int, myrank, 0);
    // Recent guild news; the hub shows the first 14.
    FIELD(ArrayObj<BangEvent>, events);

    bool inGuild() const { return banghui_id > 0; }
    // The notice as the hub shows it, with the stock text when there is none.
    std::string noticeText() const;
};

}  // namespace client::net::data::banghui
