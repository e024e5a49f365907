/*
 * Exposes the array of guilds from which ownGuild() takes its first entry.
 */
#include "client/net/data/banghui/BanghuiList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BanghuiList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BanghuiList, banghuis),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
