/*
 * Hands each team reply to the manager in DataCenter::teamData, in some rows after a trace. If
 * that pointer is unset, the reply ends in a skip line.
 */
#include "client/game/mod/ModTeam.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::TeamDataManager;

MOD_ROW(ModTeam, onUpdateMember, trace(), manager(&DataCenter::teamData, &TeamDataManager::updateMemberData));
MOD_ROW(ModTeam, onShowTeam, trace(), manager(&DataCenter::teamData, &TeamDataManager::onShowTeam));
MOD_ROW(ModTeam, onRearrangeTeam, manager(&DataCenter::teamData, &TeamDataManager::onRearrangeTeam));
MOD_ROW(ModTeam, onUpdataFormation, trace(), manager(&DataCenter::teamData, &TeamDataManager::onUpdataSubTeam));
// The argument is an int, so a value of 0 is delivered like any other.
MOD_ROW(ModTeam, onActivityFormationSucc, manager(&DataCenter::teamData, &TeamDataManager::onActivityFormationSucc));

}  // namespace client::game::mod
