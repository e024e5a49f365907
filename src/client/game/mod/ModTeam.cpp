#include "client/game/mod/ModTeam.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::game::mod {

namespace team = net::data::team;

namespace {
ui::data::TeamDataManager& lineUp() { return *support::data().teamData; }
}  // namespace

void ModTeam::onUpdateMember(std::shared_ptr<team::TeamMember> data) {
    if (data) support::trace("onUpdateMember", *data);
    lineUp().updateMemberData(std::move(data));
}

void ModTeam::onShowTeam(std::shared_ptr<team::TeamData> data) {
    if (data) support::trace("onShowTeam", *data);
    lineUp().onShowTeam(std::move(data));
}

void ModTeam::onRearrangeTeam(std::shared_ptr<team::RearrangeTeamRes> data) {
    lineUp().onRearrangeTeam(std::move(data));
}

void ModTeam::onUpdataFormation(std::shared_ptr<team::FormationData> data) {
    if (data) support::trace("onUpdataFormation", *data);
    lineUp().onUpdataSubTeam(std::move(data));
}

void ModTeam::onActivityFormationSucc(int v) { lineUp().onActivityFormationSucc(v); }

}  // namespace client::game::mod
