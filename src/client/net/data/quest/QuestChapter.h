#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/quest/QuestMission.h"

namespace client::net::data::quest {

// One chapter (module 4, action 2).
class QuestChapter : public ProtoObj {
public:
    RECORD(QuestChapter);
    // Chapter number, from 1.
    FIELD(int, chapter, 0);
    // Whether the chapter's meal reward was taken.
    FIELD(bool, eated, false);
    // The missions reached, by index from 0.
    FIELD(ArrayObj<QuestMission>, missions);

    // The mission at a server-given index, or null.
    const QuestMission* mission(int index) const { return missions.at(index); }
    QuestMission* mission(int index) { return missions.at(index); }
};

}  // namespace client::net::data::quest
