#pragma once

#include "client/net/data/RecordField.h"
#include "client/net/data/item/ItemInfo.h"

namespace client::net::data::item {

// One owned item; the base of equipment, skills and shells (module 7, action 3; module 6, action
// 18).
class ItemData : public ProtoObj {
public:
    RECORD(ItemData);
    // Index of the line-up member who wears or uses the item; -1 when nobody does.
    FIELD(int, teamMember, 0);
    // The slot on that member.
    FIELD(int, memberPos, 0);
    FIELD(int, role, 0);
    // Text id of this owned instance.
    FIELD(String, uid);
    FIELD(int, itemid, 0);
    // How many are owned; in updates -1 (skills) or 0 (engravings, bag items) means gone.
    FIELD(int, quantity, 0);
    // The item's worth.
    FIELD(int, shenjia, 0);
    // For an engraving: -1 while not engraved, else its position on the skill.
    FIELD(int, skillPos, 0);
    // For a server-defined gift pack: its name, description and contents.
    FIELD(ItemInfo, extra);
};

}  // namespace client::net::data::item
