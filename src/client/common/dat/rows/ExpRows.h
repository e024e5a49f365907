#pragma once

#include "client/common/dat/DatType.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/TableRow.h"
#include "client/net/data/RecordField.h"

namespace client::common::dat {

// A crew level's row: sheet "Exp" of table "Exp", by level. A member needs the level's
// experience times its own factor to rise, and holds the sum up to its level times the factor.
class CrewExpRow : public TableRow {
public:
    RECORD(CrewExpRow, TableRow);
    FIELD(double, exp, 0);
    // The experience of every level up to this one.
    FIELD(double, exp_acc, 0);

    // A row that is a bare number is the level's experience.
    bool fromObject(const Json& value) override;
};

// A captain's level row: sheet "Player" of table "Exp", by level: what the level raises and
// what reaching it gives.
class PlayerLevelRow : public TableRow {
public:
    RECORD(PlayerLevelRow, TableRow);
    // The experience that fills the level's bar.
    FIELD(int, weiwang, 0);
    FIELD(int, max_tili, 0);
    FIELD(int, max_yuanqi, 0);
    // The crew members that go into a fight.
    FIELD(int, team_limit, 0);
    FIELD(int, gain_yuanbao, 0);
    FIELD(int, gain_yinbi, 0);
};

inline constexpr SheetName<CrewExpRow> CREW_EXP_SHEET{DatType::Exp, "Exp"};
inline constexpr SheetName<PlayerLevelRow> PLAYER_LEVEL_SHEET{DatType::Exp, "Player"};

}  // namespace client::common::dat
