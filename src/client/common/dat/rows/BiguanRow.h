#pragma once

#include <map>
#include <optional>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// Closed-door cultivation's settings, row "info" of sheet "biguan" of table "Biguan": the token
// a retreat costs and how long one lasts, in seconds.
class BiguanInfoRow : public TableRow {
public:
    RECORD(BiguanInfoRow, TableRow);
    FIELD(int, reqItemId, 0);
    FIELD(int, time, 0);
};

// The tokens a retreat costs, row "cost" of the same sheet: by the cultivation level it
// reaches, an object keyed by level or a list by position.
class BiguanCostRow : public TableRow {
public:
    RECORD(BiguanCostRow, TableRow);

    // The cost of reaching a level; none when the row gives none.
    std::optional<int> of(int level) const;

    bool fromObject(const Json& value) override;

private:
    std::map<int, int> _byLevel;
};

inline constexpr SheetName<BiguanInfoRow> BIGUAN_SHEET{DatType::Biguan, "biguan"};
inline constexpr SheetName<BiguanCostRow> BIGUAN_COST_SHEET{DatType::Biguan, "biguan"};

}  // namespace client::common::dat
