#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One bond of a crew member: its name and description, the attribute it raises and by how
// much (percent), what it asks for ("Role", "Equip" or "Skill") and the ids of those
// ("10000002:10000005").
class CombineEntry : public TableRow {
public:
    RECORD(CombineEntry, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(String, attrType);
    FIELD(double, attrValue, 0);
    FIELD(String, type);
    FIELD(String, combine);
};

}  // namespace client::common::dat
