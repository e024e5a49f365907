#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// A prize laid out on a land's wheel.
class FudiItemsInfo : public ProtoObj {
public:
    int itemid = 0;
    int quantity = 0;
    // 1 an item shown by itemid; 2, 3 (silver) and 4 (a skill square) special kinds.
    int type = 0;
    int weight = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
