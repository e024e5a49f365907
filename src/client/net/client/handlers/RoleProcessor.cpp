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
    registerAction(ACT_OPEN_BAG, [this](int a, const Json& d) { handleOpenBag(a, d); });
    registerAction(ACT_ROLE_TRAIN, [this](int a, const Json& d) { handleRoleTrain(a, d); });
    registerAction(ACT_ROLE_TRAIN_CONFIRM, [](int, const Json&) {});  // accepted and dropped
    registerAction(ACT_QUERY_ROLE_INFO, [this](int a, const Json& d) { handleQueryRoleInfo(a, d); });
    registerAction(ACT_SOUL_RECRUIT, [this](int a, const Json& d) { handleSoulRecruit(a, d); });
    registerAction(ACT_ROLE_TRANS_EXP, [this](int a, const Json& d) { handleRoleTransExp(a, d); });
    registerAction(ACT_QUERY_SOUL_INFO, [this](int a, const Json& d) { handleQuerySoulInfo(a, d); });
    registerAction(ACT_SOUL_BREAK_THROUGH, [this](int a, const Json& d) { handleSoulBreakThrough(a, d); });
}

void RoleProcessor::requestOpenBag() { sendRequest(ACT_OPEN_BAG, Json::object()); }

void RoleProcessor::requestRoleTrain(int roleId, int type, int cnt) {
    Json payload = Json::object();
    payload["role_id"] = roleId;
    payload["type"] = type;
    payload["cnt"] = cnt;
    sendRequest(ACT_ROLE_TRAIN, payload);
}

void RoleProcessor::requestRoleTrainConfirm(int roleId) {
    Json payload = Json::object();
    payload["role_id"] = roleId;
    sendRequest(ACT_ROLE_TRAIN_CONFIRM, payload);
}

void RoleProcessor::requestQueryRoleInfo(int roleId) {
    Json payload = Json::object();
    payload["role_id"] = roleId;
    sendRequest(ACT_QUERY_ROLE_INFO, payload);
}

void RoleProcessor::requestSoulRecruit(int soulId) {
    Json payload = Json::object();
    payload["soul_id"] = soulId;
    sendRequest(ACT_SOUL_RECRUIT, payload);
}

void RoleProcessor::requestRoleTransExp(int fromId, int toId, int item) {
    Json payload = Json::object();
    payload["from_id"] = fromId;
    payload["to_id"] = toId;
    payload["item"] = item;
    sendRequest(ACT_ROLE_TRANS_EXP, payload);
}

void RoleProcessor::requestSoulBreakThrough(int roleId) {
    Json payload = Json::object();
    payload["role_id"] = roleId;
    sendRequest(ACT_SOUL_BREAK_THROUGH, payload);
}

void RoleProcessor::handleOpenBag(int, const Json& data) {
    auto record = decode<data::role::RoleBagData>(data);
    if (listenerSet(listener, "onRoleBagData")) listener->onRoleBagData(std::move(record));
}

void RoleProcessor::handleRoleTrain(int, const Json& data) {
    auto record = decode<data::role::RoleTrainRes>(data);
    if (listenerSet(listener, "onRoleTrain")) listener->onRoleTrain(std::move(record));
}

void RoleProcessor::handleQueryRoleInfo(int, const Json& data) {
    auto record = decode<data::role::RoleData>(data);
    if (listenerSet(listener, "onUpdateRoleInfo")) listener->onUpdateRoleInfo(std::move(record));
}

void RoleProcessor::handleSoulRecruit(int, const Json& data) {
    auto record = decode<data::role::SoulRecruitRes>(data);
    if (listenerSet(listener, "onSoulRecruitRes")) listener->onSoulRecruitRes(std::move(record));
}

void RoleProcessor::handleRoleTransExp(int, const Json& data) {
    auto record = decode<data::role::RoleTransRes>(data);
    if (listenerSet(listener, "onRoleTransExpRes")) listener->onRoleTransExpRes(std::move(record));
}

void RoleProcessor::handleQuerySoulInfo(int, const Json& data) {
    auto record = decode<data::role::SoulData>(data);
    if (listenerSet(listener, "onUpdateSoulInfo")) listener->onUpdateSoulInfo(std::move(record));
}

void RoleProcessor::handleSoulBreakThrough(int, const Json& data) {
    auto record = decode<data::role::SoulBreakRes>(data);
    if (listenerSet(listener, "onSoulBreakThrough")) listener->onSoulBreakThrough(std::move(record));
}

}  // namespace client::net::client::handlers
