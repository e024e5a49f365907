#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

// One mission (module 4, action 3).
class QuestMission : public ProtoObj {
public:
    RECORD(QuestMission);
    // Chapter number, from 1.
    FIELD(int, chapter, 0);
    // Mission index within the chapter, from 0.
    FIELD(int, mission, 0);
    // Stars earned, 0 to 3; 0 means not yet passed.
    FIELD(int, star, 0);
    FIELD(int, refreshCount, 0);
    // Challenges used today.
    FIELD(int, challenge, 0);
};

}  // namespace client::net::data::quest
