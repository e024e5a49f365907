/*
 * Passes role replies on without tracing them: one record goes to the screens, the rest to the
 * object in DataCenter::roleData. That pointer is read when a reply arrives, so the manager may be
 * set after the listener is built.
 */
#include "client/game/mod/ModRole.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"
#include "client/ui/data/RoleDataManger.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::RoleDataManger;

// The push makes no null check and uses the default delay of 0, so a missing bag is handed to the
// hub as a null pointer.
MOD_ROW(ModRole, onRoleBagData, push(ClientDataType::ROLE_BAG_DATA));
MOD_ROW(ModRole, onRoleTrain, manager(&DataCenter::roleData, &RoleDataManger::onRoleTrain));
MOD_ROW(ModRole, onUpdateRoleInfo, manager(&DataCenter::roleData, &RoleDataManger::onUpdateRoleInfo));
MOD_ROW(ModRole, onSoulRecruitRes, manager(&DataCenter::roleData, &RoleDataManger::onSoulRecruitRes));
MOD_ROW(ModRole, onRoleTransExpRes, manager(&DataCenter::roleData, &RoleDataManger::onRoleTransExpRes));
MOD_ROW(ModRole, onUpdateSoulInfo, manager(&DataCenter::roleData, &RoleDataManger::onUpdateSoulInfo));
MOD_ROW(ModRole, onSoulBreakThrough, manager(&DataCenter::roleData, &RoleDataManger::onSoulBreakThrough));

}  // namespace client::game::mod
