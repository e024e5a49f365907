#pragma once

#include <string>
#include <vector>

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// One offer set of the blood battle's node buffs: sheet "Buffs" of table "Battle", keyed by the
// set's id; the row is the list of the three offers' attribute words ("hp", "atk", "def", "mp").
class BattleBuffRow : public TableRow {
public:
    RECORD(BattleBuffRow, TableRow);

    // In offer order; an entry that is no text is an empty word.
    std::vector<std::string> words;

    // The word of an offer, empty past the row's end.
    std::string word(int offer) const {
        return offer >= 0 && offer < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(offer)]
                                                                    : std::string();
    }

    bool fromObject(const Json& value) override;
};

inline constexpr SheetName<BattleBuffRow> BATTLE_BUFF_SHEET{DatType::Battle, "Buffs"};

}  // namespace client::common::dat
