#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::equip {

// Gems merged (module 5, action 12); its arrival alone means success.
class MergeStoneRes : public ProtoObj {
public:
    int from = 0;
    int from_quantity = 0;
    int to = 0;
    int to_quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::equip
