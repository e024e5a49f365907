#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A refining value for the two grades that refine: A for grade 1, B for grade 2.
class JingLianGradeRow : public TableRow {
public:
    RECORD(JingLianGradeRow, TableRow);
    FIELD(double, A, net::data::UNSET_NUMBER);
    FIELD(double, B, net::data::UNSET_NUMBER);

    // The value of a grade; none for another grade or a value the row lacks.
    std::optional<double> of(int grade) const;
};

// A part of the refining sheet (sheet "ZhuangBei_jingLian" of table "Etc"): "jingLianAdd", the
// progress a stone adds by equipment kind ("wuQi", "fangJu", "shiPin"), and "jingLianReq", the
// progress a stage needs, by stage; each by grade.
class JingLianPartRow : public TableRow {
public:
    RECORD(JingLianPartRow, TableRow);

    // The grade values of a key; null when the part has none.
    const JingLianGradeRow* find(std::string_view key) const;

    bool fromObject(const Json& value) override;

private:
    std::map<std::string, JingLianGradeRow, std::less<>> _byKey;
};

inline constexpr SheetName<JingLianPartRow> JINGLIAN_SHEET{DatType::Etc, "ZhuangBei_jingLian"};
// The keys of the two parts.
inline constexpr std::string_view JINGLIAN_ADD = "jingLianAdd";
inline constexpr std::string_view JINGLIAN_REQ = "jingLianReq";

}  // namespace client::common::dat
