/*
 * Lists the four integers of a war prize answer, covering both the guild's chests and the crew's
 * own winnings.
 */
#include "client/net/data/banghui/BangWarPrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangWarPrize::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangWarPrize, total),
        RECORD_FIELD(BangWarPrize, gain),
        RECORD_FIELD(BangWarPrize, yinbi),
        RECORD_FIELD(BangWarPrize, itemCount),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
