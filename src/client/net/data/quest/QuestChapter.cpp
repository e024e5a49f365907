/*
 * Lists a chapter's fields in a table built once; the missions entry holds nested QuestMission
 * records, described by their own table.
 */
#include "client/net/data/quest/QuestChapter.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& QuestChapter::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(QuestChapter, chapter),
        RECORD_FIELD(QuestChapter, eated),
        RECORD_FIELD(QuestChapter, missions),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
