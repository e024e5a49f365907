#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A breakthrough tier's row: sheet "RoleBreak" of table "Role", keyed by the tier a member
// breaks through from. Its columns are per quality letter; a column the row lacks is unset
// (NaN), which reads as 0 as a whole number.
class RoleBreakRow : public TableRow {
public:
    RECORD(RoleBreakRow, TableRow);
    FIELD(double, A_break_count, net::data::UNSET_NUMBER);
    FIELD(double, B_break_count, net::data::UNSET_NUMBER);
    FIELD(double, C_break_count, net::data::UNSET_NUMBER);
    FIELD(double, D_break_count, net::data::UNSET_NUMBER);
    FIELD(double, A_potential, net::data::UNSET_NUMBER);
    FIELD(double, B_potential, net::data::UNSET_NUMBER);
    FIELD(double, C_potential, net::data::UNSET_NUMBER);
    FIELD(double, D_potential, net::data::UNSET_NUMBER);

    // The souls a member of quality apt (1 "A" to 4 "D") needs to break through from this
    // tier, and the potential it gains; unset for another quality.
    double breakCount(int apt) const { return column(apt, A_break_count, B_break_count, C_break_count, D_break_count); }
    double potential(int apt) const { return column(apt, A_potential, B_potential, C_potential, D_potential); }

private:
    static double column(int apt, double a, double b, double c, double d) {
        switch (apt) {
            case 1:
                return a;
            case 2:
                return b;
            case 3:
                return c;
            case 4:
                return d;
            default:
                return net::data::UNSET_NUMBER;
        }
    }
};

inline constexpr SheetName<RoleBreakRow> ROLE_BREAK_SHEET{DatType::Role, "RoleBreak"};

}  // namespace client::common::dat
