#include "client/game/mod/ModRole.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/ui/data/RoleDataManger.h"

namespace client::game::mod {

namespace role = net::data::role;

namespace {
ui::data::RoleDataManger& crew() { return *support::data().roleData; }
}  // namespace

void ModRole::onRoleBagData(std::shared_ptr<role::RoleBagData> data) {
    support::hub().sendDataToUI(dataCenter::ClientDataType::ROLE_BAG_DATA, std::move(data));
}

void ModRole::onRoleTrain(std::shared_ptr<role::RoleTrainRes> data) { crew().onRoleTrain(std::move(data)); }
void ModRole::onUpdateRoleInfo(std::shared_ptr<role::RoleData> data) { crew().onUpdateRoleInfo(std::move(data)); }
void ModRole::onSoulRecruitRes(std::shared_ptr<role::SoulRecruitRes> data) { crew().onSoulRecruitRes(std::move(data)); }
void ModRole::onRoleTransExpRes(std::shared_ptr<role::RoleTransRes> data) { crew().onRoleTransExpRes(std::move(data)); }
void ModRole::onUpdateSoulInfo(std::shared_ptr<role::SoulData> data) { crew().onUpdateSoulInfo(std::move(data)); }
void ModRole::onSoulBreakThrough(std::shared_ptr<role::SoulBreakRes> data) {
    crew().onSoulBreakThrough(std::move(data));
}

}  // namespace client::game::mod
