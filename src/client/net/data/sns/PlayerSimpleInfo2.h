#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::sns {

// A holder of a skill fragment, a target of a robbery.
class PlayerSimpleInfo2 : public ProtoObj {
public:
    int sid = 0;
    int pid = 0;
    String name;
    int level = 0;
    String faces;
    // The fragment held.
    int canjuan_id = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::sns
