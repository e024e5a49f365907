#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/banghui/BangWarInfo.h"
#include "client/net/data/banghui/BangWarSimpleInfo.h"

#include <vector>

namespace client::net::data::banghui {

// The war standings of today or yesterday (module 34, action 33).
class BangWarRankList : public ProtoObj {
public:
    RECORD(BangWarRankList);
    FIELD(int, myrank, 0);
    FIELD(int, myround, 0);
    FIELD(ArrayObj<BangWarSimpleInfo>, top);
    FIELD(BangWarInfo, mybang);

    // The leading guilds that are listed: those with a rank and at least one stage.
    std::vector<BangWarSimpleInfo> shownTop() const;
};

}  // namespace client::net::data::banghui
