#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// The prayer's settings, member "info" of table "XuYuan": the item a prayer beyond the free one
// uses.
class XuYuanInfoRow : public TableRow {
public:
    RECORD(XuYuanInfoRow, TableRow);
    FIELD(int, itemid, 0);
};

// The further prayers a VIP level allows, sheet "vip" of table "XuYuan" keyed by the level; the
// row is the bare number.
class XuYuanVipRow : public TableRow {
public:
    RECORD(XuYuanVipRow, TableRow);

    int count = 0;

    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<XuYuanInfoRow> XUYUAN_SHEET{DatType::XuYuan, {}};
inline constexpr SheetName<XuYuanVipRow> XUYUAN_VIP_SHEET{DatType::XuYuan, "vip"};

}  // namespace client::common::dat
