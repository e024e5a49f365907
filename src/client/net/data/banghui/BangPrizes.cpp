/*
 * Publishes the guild's war chest count as a table with one entry, shared between instances.
 */
#include "client/net/data/banghui/BangPrizes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangPrizes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangPrizes, warPrizeCount),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
