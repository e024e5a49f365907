#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A story chapter's title row: sheet "Quest_title" of table "Etc", keyed by chapter.
class QuestTitleRow : public TableRow {
public:
    RECORD(QuestTitleRow, TableRow);
    // The chapter's missions.
    FIELD(int, count, 0);
    FIELD(String, name);
};

inline constexpr SheetName<QuestTitleRow> QUEST_TITLE_SHEET{DatType::Etc, "Quest_title"};

}  // namespace client::common::dat
