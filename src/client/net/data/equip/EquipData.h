#pragma once

#include "client/net/data/ArrayObj.h"
#include "client/net/data/RecordField.h"
#include "client/net/data/equip/RecastData.h"
#include "client/net/data/item/ItemData.h"
#include "engine/codec/Json.h"

namespace client::net::data::equip {

// One piece of equipment (module 5, actions 2, 3, 13 and 14; module 7, action 3).
class EquipData : public item::ItemData {
public:
    RECORD(EquipData, item::ItemData);
    // Strengthening level.
    FIELD(int, strength, 0);
    // Refining stage.
    FIELD(int, jingLianLevel, 0);
    // Refining progress within the stage.
    FIELD(int, currJingLianValue, 0);
    // One entry per gem socket: above 100 the item id of the gem inlaid there.
    FIELD(ArrayObj<Json>, stones);
    // Reforging stages, at most three, in order.
    FIELD(ArrayObj<RecastData>, recasts);

    // The gem in a socket, or 0 when the socket is empty or does not exist.
    int stoneAt(int socket) const;
};

}  // namespace client::net::data::equip
