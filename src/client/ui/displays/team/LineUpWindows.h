#pragma once

#include <optional>

#include "client/ui/data/RenDaoItem.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/crew/TileEntry.h"

namespace client::net::data::equip {
class EquipData;
}
namespace client::net::data::role {
class RoleData;
}
namespace client::net::data::skill {
class SkillData;
}

namespace client::ui::displays::team {

// The windows the line-up page and its member pages open on a tap, each modal over the page.
void openSkillInfo(const net::data::skill::SkillData& skill, int cellIndex,
                   std::optional<data::RoleDataManger::XiuLianInfo> biguan = std::nullopt, bool isMe = true);
// A worn piece: the gem-mode window while gems are on, else the information panel; the
// player's own piece offers change and strengthen, another's is only shown.
void openEquipInfo(const net::data::equip::EquipData& equip, bool own = true);
// A shell in a member's slot: its window in the crew page's mode.
void openShellInfo(const data::RenDaoItem& shell);
void openYuanPopWindow(const data::crew::TileEntry& entry);
// The member information window: type 0 for one of the player's own members, any other to view.
void openRoleInfoPanel(const net::data::role::RoleData& role, int type = 0);
void openBuZhenPage();

}  // namespace client::ui::displays::team
