#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/common/dat/rows/TuoBenRow.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "engine/codec/Json.h"

namespace client::ui::data::crew {

// One material slot of a fusion recipe page. The record shown for it is the player's own copy
// when held, else a made-up one of that id; an engraving shows its table row.
struct FuseMaterial {
    static constexpr const char* ROLE = "role";
    static constexpr const char* SKILL = "skill";
    static constexpr const char* EQUIP = "equip";
    static constexpr const char* ITEM = "item";
    static constexpr const char* TUOBEN = "TuoBen";
    static constexpr const char* LOCK = "lock";

    std::string type = LOCK;
    int id = 0;
    // The number the recipe asks for (1 when it gives none).
    int count = 1;
    bool has = false;
    std::shared_ptr<const net::data::role::RoleData> role;
    std::shared_ptr<const net::data::skill::SkillData> skill;
    std::shared_ptr<const net::data::equip::EquipData> equip;
    std::shared_ptr<const net::data::item::ItemData> item;
    // An engraving material's row.
    std::optional<::client::common::dat::TuoBenRow> taben;

    bool isLock() const { return type == LOCK; }
};

}  // namespace client::ui::data::crew
