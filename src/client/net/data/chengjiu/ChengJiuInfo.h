#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::chengjiu {

// One title (module 31, action 2), nested in line-up records.
class ChengJiuInfo : public ProtoObj {
public:
    // The title's id in the title table.
    int id = 0;
    int level = 0;
    // Whether the title currently counts.
    bool available = false;
    // The level before the change.
    int lastLevel = 0;
    // Time of the last change, in milliseconds since 1970.
    double lastUpdateTime = UNSET_NUMBER;
    // For a time-limited title: milliseconds left.
    double left = UNSET_NUMBER;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::chengjiu
