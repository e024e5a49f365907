#pragma once

#include <vector>

#include "client/net/data/equip/RecastData.h"
#include "client/ui/data/EquipSubject.h"

namespace client::ui::data {

// What the reforging page shows of the piece being reforged.
struct EquipChongZhuData : EquipSubject {
    std::vector<net::data::equip::RecastData> recasts;
};

}  // namespace client::ui::data
