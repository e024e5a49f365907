/*
 * Describes a guild's war detail: best stage count, four bonus numbers and the members who joined,
 * which BangWarRankList nests as mybang.
 */
#include "client/net/data/banghui/BangWarInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarInfo, historyRound), RECORD_FIELD(BangWarInfo, hp), RECORD_FIELD(BangWarInfo, atk),
        RECORD_FIELD(BangWarInfo, def),          RECORD_FIELD(BangWarInfo, mp), RECORD_FIELD(BangWarInfo, joiners),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
