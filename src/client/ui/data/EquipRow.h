#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/RecastData.h"

namespace client::ui::data {

// One owned piece of equipment as the equipment lists, the item windows and the operation
// pages show it. The bag list fills every field; the change list, the sell list and the item
// windows fill the ones they show and keep the defaults for the rest.
struct EquipRow {
    std::string name;
    // Strengthening level.
    int level = 0;
    // The piece's worth.
    int price = 0;
    // Grade 1 to 4, 1 the best.
    int apt = 0;
    // The displayed attribute value; screens show its integer part.
    double attr = 0;
    // "attack", "define" or "hp".
    std::string attrType;
    int poolid = 0;
    std::string uid;
    // Line-up index of the wearer; -1 when not worn.
    int teamMember = -1;
    int memberPos = 0;
    std::string teamMemberName;
    net::data::equip::EquipData content;
    int equip_id = 0;
    int jingLianLevel = 0;
    // Gem slots; none when the record carried no slot list.
    std::optional<std::vector<int>> stones;
    int currJingLianValue = 0;
    // The equipment page tab that built the row (0 to 3).
    int index = 0;
    // Picked for decomposition.
    bool itemSelected = false;
    std::vector<net::data::equip::RecastData> recasts;
    // The attribute before the latest strengthening, set by the strengthening result page.
    std::optional<double> lastAttr;
};

}  // namespace client::ui::data
