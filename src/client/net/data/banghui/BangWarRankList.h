#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/banghui/BangWarInfo.h"
#include "client/net/data/banghui/BangWarSimpleInfo.h"

#include <vector>

namespace client::net::data::banghui {

// The war standings of today or yesterday (module 34, action 33).
class BangWarRankList : public ProtoObj {
public:
    int myrank = 0;
    int myround = 0;
    ArrayObj<BangWarSimpleInfo> top;
    BangWarInfo mybang;

    // The leading guilds that are listed: those with a rank and at least one stage.
    std::vector<BangWarSimpleInfo> shownTop() const;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
