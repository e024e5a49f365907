/*
 * Turns line-up calls into numbered actions with named JSON fields, and passes incoming actions to
 * the linked listener. Five actions are bound in onInit: two go through ROUTE straight to a
 * listener method, and three go through handlers in this class that unpack the data themselves.
 * The two record handlers decode first and then check for a listener.
 */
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
    // Role, skill, equip, swap, spirit and change-formation requests have no entry here, so this
    // class gives the listener no callback under those action numbers.
    registerAction(ACT_UPDATE_MEMBER, &TeamProcessor::handleUpdateMember);
    registerAction(ACT_SHOW_TEAM, &TeamProcessor::handleShowTeam);
    ROUTE(ACT_REARRANGE_TEAM, listener, onRearrangeTeam);
    registerAction(ACT_ACTIVITY_FROMATION, &TeamProcessor::handleActivityFromation);
    // Incoming only: no request method here sends this action.
    ROUTE(ACT_UPDATE_FORMATION, listener, onUpdataFormation);
}

void TeamProcessor::requestUpdateMember(int teamMember) {
    sendRequest(ACT_UPDATE_MEMBER, {{"teamMember", teamMember}});
}

void TeamProcessor::requestChangeRole(int teamMember, int role) {
    sendRequest(ACT_CHANGE_ROLE, {{"teamMember", teamMember}, {"role", role}});
}

void TeamProcessor::requestChangeSkill(int teamMember, int skillPos, const std::string& uid) {
    // The keys are part of the message format, so renaming a parameter must not change them. For
    // example, requestChangeSkill(2, 1, "a") sends action 3 with teamMember 2, skillPos 1 and uid
    // "a".
    sendRequest(ACT_CHANGE_SKILL, {{"teamMember", teamMember}, {"skillPos", skillPos}, {"uid", uid}});
}

void TeamProcessor::requestChangeEquip(int teamMember, int equipPos, const std::string& uid) {
    sendRequest(ACT_CHANGE_EQUIP, {{"teamMember", teamMember}, {"equipPos", equipPos}, {"uid", uid}});
}

void TeamProcessor::requestShowTeam(int serverId, int playerId) {
    // These two keys are all lower case, unlike the parameter names.
    sendRequest(ACT_SHOW_TEAM, {{"serverid", serverId}, {"playerid", playerId}});
}

void TeamProcessor::requestSwapMember(int member1, int member2) {
    sendRequest(ACT_SWAP_MEMBER, {{"member1", member1}, {"member2", member2}});
}

void TeamProcessor::requestRearrangeTeam(const Json& roleList) {
    sendRequest(ACT_REARRANGE_TEAM, {{"role_list", roleList}});
}

void TeamProcessor::requestChangeSpirit(int teamMember, int spiritPos, const std::string& uid) {
    sendRequest(ACT_CHANGE_SPIRIT, {{"teamMember", teamMember}, {"spiritPos", spiritPos}, {"uid", uid}});
}

void TeamProcessor::requestActivityFormation(int formationIndex) {
    sendRequest(ACT_ACTIVITY_FROMATION, {{"formationIndex", formationIndex}});
}

void TeamProcessor::requestChangeFormation(int formationIndex, int roleId) {
    sendRequest(ACT_CHANGE_FROMATION, {{"formationIndex", formationIndex}, {"roleId", roleId}});
}

void TeamProcessor::handleUpdateMember(int, const Json& data) {
    // Null data becomes a null record and is still delivered, so onUpdateMember has to accept a
    // null pointer.
    auto record = data.is_null() ? nullptr : decode<data::team::TeamMember>(data);
    if (listenerSet(listener, "onUpdateMember")) listener->onUpdateMember(std::move(record));
}

void TeamProcessor::handleShowTeam(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::team::TeamData>(data);
    // As with member updates, the listener can receive null here. The record is moved because this
    // handler has no further use for it.
    if (listenerSet(listener, "onShowTeam")) listener->onShowTeam(std::move(record));
}

void TeamProcessor::handleActivityFromation(int, const Json& data) {
    // The listener gets a plain number taken from the "succ" field, not a record. The field is
    // read and converted only when a listener is set.
    if (listenerSet(listener, "onActivityFormationSucc"))
        listener->onActivityFormationSucc(data::EcmaConvert::toInt32(member(data, "succ")));
}

}  // namespace client::net::client::handlers
