#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// What a prayer with a crew member yields: sheet "soul" of table "XuYuan".
class XuYuanSoulRow : public TableRow {
public:
    RECORD(XuYuanSoulRow, TableRow);
    // The role prayed with.
    FIELD(int, source, 0);
    // The role whose souls the prayer gives.
    FIELD(int, gain, 0);
};

inline constexpr SheetName<XuYuanSoulRow> XUYUAN_SOUL_SHEET{DatType::XuYuan, "soul"};

}  // namespace client::common::dat
