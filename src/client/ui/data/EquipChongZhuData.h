#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/net/data/equip/RecastData.h"

namespace client::ui::data {

// What the reforging page shows of the piece being reforged.
struct EquipChongZhuData {
    int equipid = 0;
    std::string equipName;
    int pinJi = 0;
    std::string uid;
    int memberPos = 0;
    int teamMember = -1;
    int qianhuaLevel = 0;
    int attr = 0;
    std::string attrType;
    std::optional<std::vector<int>> stones;
    std::vector<net::data::equip::RecastData> recasts;
};

}  // namespace client::ui::data
