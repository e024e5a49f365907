#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/ProtoObj.h"
#include "client/net/data/quest/QuestMission.h"

namespace client::net::data::quest {

// One chapter (module 4, action 2).
class QuestChapter : public ProtoObj {
public:
    // Chapter number, from 1.
    int chapter = 0;
    // Whether the chapter's meal reward was taken.
    bool eated = false;
    // The missions reached, by index from 0.
    ArrayObj<QuestMission> missions;

    // The mission at a server-given index, or null.
    const QuestMission* mission(int index) const { return missions.at(index); }
    QuestMission* mission(int index) { return missions.at(index); }

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
