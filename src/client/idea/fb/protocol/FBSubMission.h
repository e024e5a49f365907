#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::idea::fb::protocol {

// One dungeon mission's day state (module 99, action 4, and inside a dungeon).
class FBSubMission : public ::client::net::data::ProtoObj {
public:
    // Not read: the fight request sends the dungeon id under this key.
    int chapter = 0;
    // The mission's position in the dungeon table's mission list, from 0.
    int mission = 0;
    // Best result in stars, 0 to 3; 0 until won.
    int star = 0;
    int refreshCount = 0;
    // Challenges of this mission made today.
    int challenge = 0;

    const ::client::net::data::FieldTable& fields() const override;
};

}  // namespace client::idea::fb::protocol
