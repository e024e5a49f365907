#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::common::dat {

// The base of a static table's row records (RECORD(RoleRow, TableRow)). A row is read whole:
// every key that names a field is decoded, also past a value that does not fit its field (a
// nested record or list given an empty value), which keeps that field at its default. A reply
// record stops at such a value instead.
class TableRow : public net::data::ProtoObj {
public:
    bool fromObject(const net::data::Json& value) override;
};

}  // namespace client::common::dat
