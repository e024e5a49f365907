#pragma once

#include "client/net/data/ProtoObj.h"
#include "client/net/data/item/ItemInfo.h"

namespace client::net::data::item {

// One owned item; the base of equipment, skills and shells (module 7, action 3; module 6, action
// 18).
class ItemData : public ProtoObj {
public:
    // Index of the line-up member who wears or uses the item; -1 when nobody does.
    int teamMember = 0;
    // The slot on that member.
    int memberPos = 0;
    int role = 0;
    // Text id of this owned instance.
    String uid;
    int itemid = 0;
    // How many are owned; in updates -1 (skills) or 0 (engravings, bag items) means gone.
    int quantity = 0;
    // The item's worth.
    int shenjia = 0;
    // For an engraving: -1 while not engraved, else its position on the skill.
    int skillPos = 0;
    // For a server-defined gift pack: its name, description and contents.
    ItemInfo extra;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::item
