#pragma once

#include <map>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/common/dat/rows/FBRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A story chapter's row of table "Quest", keyed by chapter: its name and text, the talk its
// completion opens, and its missions (a story mission has a dungeon mission's columns).
class QuestRow : public TableRow {
public:
    RECORD(QuestRow, TableRow);
    FIELD(String, name);
    FIELD(String, desc);
    FIELD(int, talkId, 0);

    // The mission of an index (0 the first); null when the chapter has none there.
    const FBMissionRow* mission(int index) const;

    // The missions are an object keyed by index or a list; an entry that is not an object is none.
    bool fromObject(const Json& value) override;

private:
    std::map<int, FBMissionRow> _missions;
};

inline constexpr SheetName<QuestRow> QUEST_SHEET{DatType::Quest, {}};

}  // namespace client::common::dat
