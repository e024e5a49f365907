#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::banghui {

// A guild in the war standings.
class BangWarSimpleInfo : public ProtoObj {
public:
    String bangName;
    int level = 0;
    int rank = 0;
    // Stages passed.
    int round = 0;
    // Tokens used.
    int ling = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::banghui
