/*
 * Draws the shared heading of the growth pages and looks up item names from the item table. The
 * level comes from the record passed in, but the name and quality are read from the crew table by
 * role_id.
 */
#include "client/ui/displays/team/MemberBlock.h"

#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/GrowthStyles.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::team {

components::RoleHeadCell& memberBlock(const kit::Builder& box, const net::data::role::RoleData& role, int poolId) {
    auto& head = box.put(std::make_unique<components::RoleHeadCell>(role.role_id, poolId), kit::centreLeft(0));
    const auto& crew = croe::GameHandle::getInstance().data().roleData;
    const data::crew::CrewTables tables = crew->tables();
    kit::TextStyle name = team::growthStyles::light(kit::styles::rowTitle());
    // With markup off, the name is shown literally, whatever characters it holds.
    name.markup = false;
    box.text(data::crew::roleName(tables.role, role.role_id), {115, 10, 200, 34}, name);
    // The quality number completes the picture's name, so quality 3 asks the atlas for
    // "icon_apt_3".
    box.withAtlas(GameUI::atlas_icon())
        .image("icon_apt_" + std::to_string(data::crew::roleApt(tables.role, role.role_id)), kit::at(115, 50));
    box.put(kit::iconLabel({.width = 120,
                            .icon = "icon_level",
                            .atlas = GameUI::atlas_icon(),
                            .text = std::to_string(role.level),
                            .colour = team::growthStyles::LIGHT}),
            kit::at(185, 60));
    return head;
}

// The name in the info block wins, then the row's own name. A missing row, or one with neither
// name, gives an empty string.
std::string itemName(long long itemId) {
    const auto* row = common::dat::itemRow(itemId);
    if (!row) return {};
    if (row->info && row->info->name) return *row->info->name;
    return row->name.value_or("");
}

}  // namespace client::ui::displays::team
