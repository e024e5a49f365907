#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::chengjiu {

// One title (module 31, action 2), nested in line-up records.
class ChengJiuInfo : public ProtoObj {
public:
    RECORD(ChengJiuInfo);
    // The title's id in the title table.
    FIELD(int, id, 0);
    FIELD(int, level, 0);
    // Whether the title currently counts.
    FIELD(bool, available, false);
    // The level before the change.
    FIELD(int, lastLevel, 0);
    // Time of the last change, in milliseconds since 1970.
    FIELD(double, lastUpdateTime, UNSET_NUMBER);
    // For a time-limited title: milliseconds left.
    FIELD(double, left, UNSET_NUMBER);
};

}  // namespace client::net::data::chengjiu
