#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::quest {

// One mission (module 4, action 3).
class QuestMission : public ProtoObj {
public:
    // Chapter number, from 1.
    int chapter = 0;
    // Mission index within the chapter, from 0.
    int mission = 0;
    // Stars earned, 0 to 3; 0 means not yet passed.
    int star = 0;
    int refreshCount = 0;
    // Challenges used today.
    int challenge = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::quest
