#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangEvent.h"

#include <string>

namespace client::net::data::banghui {

// The guild hub (module 34, action 1).
class BanghuiOpenInfo : public ProtoObj {
public:
    // The player's guild; 0 or less means none.
    int banghui_id = 0;
    int level = 0;
    int exp = 0;
    String name;
    int memberCount = 0;
    String notice;
    // The player's post; only the leader (1) edits the notice.
    int myrank = 0;
    // Recent guild news; the hub shows the first 14.
    ArrayObj<BangEvent> events;

    bool inGuild() const { return banghui_id > 0; }
    // The notice as the hub shows it, with the stock text when there is none.
    std::string noticeText() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
