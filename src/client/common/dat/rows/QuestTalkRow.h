#pragma once

#include <map>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/QuestTalkLine.h"

namespace client::common::dat {

// A story dialogue: table "QuestTalk", keyed by talk id; its lines are keyed by their index
// ("0", "1", ...).
class QuestTalkRow : public TableRow {
public:
    RECORD(QuestTalkRow, TableRow);

    // The line of an index, or null.
    const QuestTalkLine* line(int index) const;

    bool fromObject(const Json& value) override;

private:
    std::map<int, QuestTalkLine> _lines;
};

inline constexpr SheetName<QuestTalkRow> QUEST_TALK_SHEET{DatType::QUestTalk, {}};

}  // namespace client::common::dat
