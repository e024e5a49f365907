#include "client/net/client/handlers/TeamProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ITeamListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/team/FormationData.h"
#include "client/net/data/team/RearrangeTeamRes.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamMember.h"

namespace client::net::client::handlers {

TeamProcessor::TeamProcessor() : AbstractProcessor(ModuleCodes::MOD_TEAM) {}

void TeamProcessor::onInit() {
    registerAction(ACT_UPDATE_MEMBER, &TeamProcessor::handleUpdateMember);
    registerAction(ACT_SHOW_TEAM, &TeamProcessor::handleShowTeam);
    ROUTE(ACT_REARRANGE_TEAM, listener, onRearrangeTeam);
    registerAction(ACT_ACTIVITY_FROMATION, &TeamProcessor::handleActivityFromation);
    ROUTE(ACT_UPDATE_FORMATION, listener, onUpdataFormation);
}

void TeamProcessor::requestUpdateMember(int teamMember) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    sendRequest(ACT_UPDATE_MEMBER, payload);
}

void TeamProcessor::requestChangeRole(int teamMember, int role) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["role"] = role;
    sendRequest(ACT_CHANGE_ROLE, payload);
}

void TeamProcessor::requestChangeSkill(int teamMember, int skillPos, const std::string& uid) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["skillPos"] = skillPos;
    payload["uid"] = uid;
    sendRequest(ACT_CHANGE_SKILL, payload);
}

void TeamProcessor::requestChangeEquip(int teamMember, int equipPos, const std::string& uid) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["equipPos"] = equipPos;
    payload["uid"] = uid;
    sendRequest(ACT_CHANGE_EQUIP, payload);
}

void TeamProcessor::requestShowTeam(int serverId, int playerId) {
    Json payload = Json::object();
    payload["serverid"] = serverId;
    payload["playerid"] = playerId;
    sendRequest(ACT_SHOW_TEAM, payload);
}

void TeamProcessor::requestSwapMember(int member1, int member2) {
    Json payload = Json::object();
    payload["member1"] = member1;
    payload["member2"] = member2;
    sendRequest(ACT_SWAP_MEMBER, payload);
}

void TeamProcessor::requestRearrangeTeam(const Json& roleList) {
    Json payload = Json::object();
    payload["role_list"] = roleList;
    sendRequest(ACT_REARRANGE_TEAM, payload);
}

void TeamProcessor::requestChangeSpirit(int teamMember, int spiritPos, const std::string& uid) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["spiritPos"] = spiritPos;
    payload["uid"] = uid;
    sendRequest(ACT_CHANGE_SPIRIT, payload);
}

void TeamProcessor::requestActivityFormation(int formationIndex) {
    Json payload = Json::object();
    payload["formationIndex"] = formationIndex;
    sendRequest(ACT_ACTIVITY_FROMATION, payload);
}

void TeamProcessor::requestChangeFormation(int formationIndex, int roleId) {
    Json payload = Json::object();
    payload["formationIndex"] = formationIndex;
    payload["roleId"] = roleId;
    sendRequest(ACT_CHANGE_FROMATION, payload);
}

void TeamProcessor::handleUpdateMember(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::team::TeamMember>(data);
    if (listenerSet(listener, "onUpdateMember")) listener->onUpdateMember(std::move(record));
}

void TeamProcessor::handleShowTeam(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::team::TeamData>(data);
    if (listenerSet(listener, "onShowTeam")) listener->onShowTeam(std::move(record));
}

void TeamProcessor::handleActivityFromation(int, const Json& data) {
    if (listenerSet(listener, "onActivityFormationSucc"))
        listener->onActivityFormationSucc(data::EcmaConvert::toInt32(member(data, "succ")));
}

}  // namespace client::net::client::handlers
