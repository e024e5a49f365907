#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/huodong/FudiItemsInfo.h"

namespace client::net::data::huodong {

// One treasure land.
class FudisInfo : public ProtoObj {
public:
    RECORD(FudisInfo);
    // Land id; land 1 is paid in silver, the others in gold.
    FIELD(int, id, 0);
    // Digs allowed on the land.
    FIELD(int, limit, 0);
    FIELD(String, name);
    // Silver per dig on land 1.
    FIELD(int, reqYinbi, 0);
    // Gold per dig on the other lands.
    FIELD(int, reqYuanbao, 0);
    // The prizes in wheel order.
    FIELD(ArrayObj<FudiItemsInfo>, items);

    // The prize at a wheel position, or null.
    const FudiItemsInfo* item(int position) const { return items.at(position); }
};

}  // namespace client::net::data::huodong
