#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/FudiGainInfo.h"
#include "client/net/data/huodong/FudisInfo.h"

namespace client::net::data::huodong {

// The treasure-land digging (module 20, action 1).
class FudiQueryResult : public ProtoObj {
public:
    RECORD(FudiQueryResult);
    FIELD(int, now, 0);
    // Seconds until the activity ends.
    FIELD(int, left, 0);
    FIELD(String, huodongId);
    // Digs used per land so far.
    FIELD(ArrayObj<FudiGainInfo>, gains);
    // The lands, when the query asked for them; land n is at n - 1.
    FIELD(ArrayObj<FudisInfo>, fudis);

    // Land n (from 1), or null.
    const FudisInfo* land(int number) const { return fudis.at(static_cast<std::int64_t>(number) - 1); }
    // Digs used on a land; 0 when it has no entry.
    int gainedOn(int fudiId) const;
    // Digs left on a land: its limit less the digs used.
    int digsLeft(const FudisInfo& land) const { return land.limit - gainedOn(land.id); }
    // Records a dig's outcome, adding an entry when the land had none.
    void setGained(int fudiId, int gained);
    // The days left as shown: whole days, rounded up.
    int daysLeft() const { return left <= 0 ? 0 : left / 86400 + (left % 86400 != 0 ? 1 : 0); }
};

}  // namespace client::net::data::huodong
