/*
 * Lists a mission's five fields in a table built on first use; chapter counts from 1 but mission
 * from 0, so the pair 1, 0 names the first mission.
 */
#include "client/net/data/quest/QuestMission.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& QuestMission::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(QuestMission, chapter),   RECORD_FIELD(QuestMission, mission),
        RECORD_FIELD(QuestMission, star),      RECORD_FIELD(QuestMission, refreshCount),
        RECORD_FIELD(QuestMission, challenge),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
