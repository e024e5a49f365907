/*
 * Gives the field table of the secret shop's offer: the refresh counts, time and price, and the
 * nested goods list. The constant REFRESH_TOKEN has no row.
 */
#include "client/net/data/mystery/MysteryData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::mystery {

const FieldTable& MysteryData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MysteryData, freeNum),      RECORD_FIELD(MysteryData, yuanBaoNum),
        RECORD_FIELD(MysteryData, nextFreeTime), RECORD_FIELD(MysteryData, constYuanbao),
        RECORD_FIELD(MysteryData, goods),
    };
    return TABLE;
}

}  // namespace client::net::data::mystery
