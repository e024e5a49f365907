/*
 * Names the refreshed mission by chapter and index alone, in a static table; the record carries no
 * new challenge count.
 */
#include "client/net/data/quest/QuestRefreshRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& QuestRefreshRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(QuestRefreshRes, chapter),
        RECORD_FIELD(QuestRefreshRes, mission),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
