#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::huodong {

// Digs used on one land.
class FudiGainInfo : public ProtoObj {
public:
    int fudiId = 0;
    int gained = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::huodong
