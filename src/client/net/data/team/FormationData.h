#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/role/RoleAttr.h"
#include "engine/codec/Json.h"

namespace client::net::data::team {

// The sub-team of eight bench slots (module 9, action 11).
class FormationData : public ProtoObj {
public:
    RECORD(FormationData);
    static constexpr int SLOT_COUNT = 8;

    // 1 when the sub-team is open to the player.
    FIELD(int, open, 0);
    // The bonus attributes the sub-team gives the line-up.
    FIELD(role::RoleAttr, attr);
    // Per slot: 0 locked, 1 activated and empty, above 100 the role id placed there.
    FIELD(ArrayObj<Json>, formStates);

    bool isOpen() const { return open == 1; }
    // The state of a slot; missing entries and slots out of range read as 0 (locked).
    int slotState(int slot) const;
};

}  // namespace client::net::data::team
