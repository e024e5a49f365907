#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/huodong/FudiItemsInfo.h"

namespace client::net::data::huodong {

// One treasure land.
class FudisInfo : public ProtoObj {
public:
    // Land id; land 1 is paid in silver, the others in gold.
    int id = 0;
    // Digs allowed on the land.
    int limit = 0;
    String name;
    // Silver per dig on land 1.
    int reqYinbi = 0;
    // Gold per dig on the other lands.
    int reqYuanbao = 0;
    // The prizes in wheel order.
    ArrayObj<FudiItemsInfo> items;

    // The prize at a wheel position, or null.
    const FudiItemsInfo* item(int position) const { return items.at(position); }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
