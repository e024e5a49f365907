#pragma once

#include <string>
#include <vector>

#include "client/net/data/equip/EquipData.h"
#include "client/net/data/item/ItemData.h"

namespace client::ui::data::crew {

// A copy chosen to be consumed by a fusion: its item id and the uid the request names.
struct FuseConsumed {
    int id = 0;
    std::string uid;
};

// One line of the fusion's last confirmation: how many of what, at which level.
struct FuseMaterialInfo {
    std::string name;
    int level = 0;
    int count = 1;
};

// What the fusion confirm window shows and sends for one recipe: the materials the player holds
// (skills, equipment and engravings by the copy picked to be consumed) and a line per material
// for the confirmation text. Crew and items are consumed by the server from the recipe; the
// request names only the picked copies.
struct FuseConfirmData {
    int targetId = 0;
    std::vector<int> roles;
    std::vector<FuseMaterialInfo> rolesInfo;
    std::vector<FuseConsumed> skills;
    std::vector<FuseMaterialInfo> skillsInfo;
    std::vector<net::data::equip::EquipData> equips;
    std::vector<FuseMaterialInfo> equipsInfo;
    std::vector<net::data::item::ItemData> items;
    std::vector<FuseMaterialInfo> itemsInfo;
    std::vector<FuseConsumed> tabens;
    std::vector<FuseMaterialInfo> tabensInfo;
};

}  // namespace client::ui::data::crew
