/*
 * Sends the crew and soul requests and routes the module's incoming packets to the role listener.
 * Requests name a crew member by role_id and a soul by soul_id, and the processor keeps neither,
 * so updates to the roster live with the listener. Training takes two requests, one to train and
 * one to confirm, and the confirmation's reply never reaches the listener.
 */
#include "client/net/client/handlers/RoleProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IRoleListener.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/role/RoleData.h"
#include "client/net/data/role/RoleTrainRes.h"
#include "client/net/data/role/RoleTransRes.h"
#include "client/net/data/role/SoulBreakRes.h"
#include "client/net/data/role/SoulData.h"
#include "client/net/data/role/SoulRecruitRes.h"

namespace client::net::client::handlers {

RoleProcessor::RoleProcessor() : AbstractProcessor(ModuleCodes::MOD_ROLE) {}

void RoleProcessor::onInit() {
    ROUTE(ACT_OPEN_BAG, listener, onRoleBagData);
    ROUTE(ACT_ROLE_TRAIN, listener, onRoleTrain);
    registerAction(ACT_ROLE_TRAIN_CONFIRM, [](int, const Json&) {});  // accepted and dropped
    ROUTE(ACT_QUERY_ROLE_INFO, listener, onUpdateRoleInfo);
    ROUTE(ACT_SOUL_RECRUIT, listener, onSoulRecruitRes);
    ROUTE(ACT_ROLE_TRANS_EXP, listener, onRoleTransExpRes);
    // Soul updates arrive without a matching request method in this class, unlike the role info
    // above, which requestQueryRoleInfo asks for.
    ROUTE(ACT_QUERY_SOUL_INFO, listener, onUpdateSoulInfo);
    ROUTE(ACT_SOUL_BREAK_THROUGH, listener, onSoulBreakThrough);
}

void RoleProcessor::requestOpenBag() { sendRequest(ACT_OPEN_BAG, Json::object()); }

// The payload keys are written with underscores while the parameters are not: roleId travels as
// "role_id". Renaming a parameter is harmless, but renaming a key changes the request.
void RoleProcessor::requestRoleTrain(int roleId, int type, int cnt) {
    sendRequest(ACT_ROLE_TRAIN, {{"role_id", roleId}, {"type", type}, {"cnt", cnt}});
}

void RoleProcessor::requestRoleTrainConfirm(int roleId) { sendRequest(ACT_ROLE_TRAIN_CONFIRM, {{"role_id", roleId}}); }

void RoleProcessor::requestQueryRoleInfo(int roleId) { sendRequest(ACT_QUERY_ROLE_INFO, {{"role_id", roleId}}); }

void RoleProcessor::requestSoulRecruit(int soulId) { sendRequest(ACT_SOUL_RECRUIT, {{"soul_id", soulId}}); }

void RoleProcessor::requestRoleTransExp(int fromId, int toId, int item) {
    sendRequest(ACT_ROLE_TRANS_EXP, {{"from_id", fromId}, {"to_id", toId}, {"item", item}});
}

// Takes a role id, not a soul id, although the action is named after souls; requestSoulRecruit is
// the one that sends "soul_id".
void RoleProcessor::requestSoulBreakThrough(int roleId) { sendRequest(ACT_SOUL_BREAK_THROUGH, {{"role_id", roleId}}); }

}  // namespace client::net::client::handlers
