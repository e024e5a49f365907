/*
 * Describes the top of the mission map: the cool-down and the chapters, which in turn nest their
 * missions.
 */
#include "client/net/data/quest/QuestData.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& QuestData::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(QuestData, cd),
        RECORD_FIELD(QuestData, chapters),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
