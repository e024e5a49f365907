/*
 * Describes how the day's war stands for prizes: stages passed, the taken mark, minutes since the
 * start, and an event list.
 */
#include "client/net/data/banghui/BangWarPrizeStatus.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarPrizeStatus::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarPrizeStatus, round),
        RECORD_FIELD(BangWarPrizeStatus, prizeGained),
        RECORD_FIELD(BangWarPrizeStatus, time),
        RECORD_FIELD(BangWarPrizeStatus, events),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
