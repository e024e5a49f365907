/*
 * Describes a taken meal by chapter and flag, the same two names that QuestChapter uses, in one
 * shared table.
 */
#include "client/net/data/quest/QuestChapterEat.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& QuestChapterEat::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(QuestChapterEat, chapter),
        RECORD_FIELD(QuestChapterEat, eated),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
