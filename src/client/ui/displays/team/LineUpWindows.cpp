/*
 * Builds each detail window and hands its ownership to the pop-up manager, so callers on the
 * line-up pages need not include the window classes. The functions keep no state. The equipment
 * and shell windows pass an extra true to addPopUp, while the others rely on its default.
 */
#include "client/ui/displays/team/LineUpWindows.h"

#include <string>

#include "client/net/data/equip/EquipData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/listRender/EquipRowParts.h"
#include "client/ui/displays/baoshi/GemstoneItemInfoPopWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/pop/YuanPopWindow.h"
#include "client/ui/displays/renDao/RenDaoInfoPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/team/BuZhenPage.h"
#include "client/ui/displays/team/RoleInfoPanel.h"

namespace client::ui::displays::team {

// The closed-door information is taken by value and moved into the panel. Although the parameter
// is also called skill, a name before :: is looked up only among namespaces and types, so
// skill::SkillInfoPanel still resolves.
void openSkillInfo(const net::data::skill::SkillData& skill, int cellIndex,
                   std::optional<data::RoleDataManger::XiuLianInfo> biguan, bool isMe) {
    components::KLPopUpManager::addPopUp(std::make_unique<skill::SkillInfoPanel>(
        skill, cellIndex, skill::SkillInfoPanel::DEFAULT_TITLE, std::move(biguan), isMe));
}

// The gem window receives the ownership flag itself, while the plain panel receives a mode number:
// own gives 0, and another player's piece gives 3.
void openEquipInfo(const net::data::equip::EquipData& equip, bool own) {
    if (components::listRender::EquipRowParts::gemsOn())
        components::KLPopUpManager::addPopUp(std::make_unique<baoshi::GemstoneItemInfoPopWindow>(equip, 0, own), true);
    else
        components::KLPopUpManager::addPopUp(std::make_unique<displays::equip::EquipInfoPanel>(equip, own ? 0 : 3),
                                             true);
}

void openShellInfo(const data::RenDaoItem& shell) {
    components::KLPopUpManager::addPopUp(
        std::make_unique<renDao::RenDaoInfoPopWindow>(shell, renDao::RenDaoInfoPopWindow::TEAM), true);
}

void openYuanPopWindow(const data::crew::TileEntry& entry) {
    components::KLPopUpManager::addPopUp(std::make_unique<pop::YuanPopWindow>(entry));
}

void openRoleInfoPanel(const net::data::role::RoleData& role, int type) {
    components::KLPopUpManager::addPopUp(std::make_unique<RoleInfoPanel>(role, nullptr, type));
}

void openBuZhenPage() { components::KLPopUpManager::addPopUp(std::make_unique<BuZhenPage>()); }

}  // namespace client::ui::displays::team
