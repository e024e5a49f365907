#pragma once

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

// One dungeon mission's day state (module 99, action 4, and inside a dungeon).
class FBSubMission : public ::client::net::data::ProtoObj {
public:
    RECORD(FBSubMission);
    // Not read: the fight request sends the dungeon id under this key.
    FIELD(int, chapter, 0);
    // The mission's position in the dungeon table's mission list, from 0.
    FIELD(int, mission, 0);
    // Best result in stars, 0 to 3; 0 until won.
    FIELD(int, star, 0);
    FIELD(int, refreshCount, 0);
    // Challenges of this mission made today.
    FIELD(int, challenge, 0);
};

}  // namespace client::idea::fb::protocol
