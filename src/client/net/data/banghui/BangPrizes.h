#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// The war chests the guild holds for distribution (module 34, action 41).
class BangPrizes : public ProtoObj {
public:
    int warPrizeCount = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
