#pragma once

#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One line of a story dialogue: who says it (a face id, 0 the player's lead) and what.
class QuestTalkLine : public TableRow {
public:
    RECORD(QuestTalkLine, TableRow);
    FIELD(int, face, 0);
    FIELD(String, content);
};

}  // namespace client::common::dat
