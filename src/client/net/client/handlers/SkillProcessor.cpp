#include "client/net/client/handlers/SkillProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ISkillListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/canjuan/CanjuanBag.h"
#include "client/net/data/canjuan/CanjuanMergeRes.h"
#include "client/net/data/canjuan/CanjuanOwnerList.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/canjuan/CanjuanSkill.h"
#include "client/net/data/item/ItemData.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/net/data/skill/ProbData.h"
#include "client/net/data/skill/SkillBagData.h"
#include "client/net/data/skill/SkillData.h"

namespace client::net::client::handlers {

SkillProcessor::SkillProcessor() : AbstractProcessor(ModuleCodes::MOD_SKILL) {}

void SkillProcessor::onInit() {
    ROUTE(ACTION_OPEN, listener, onOpenBag);
    registerAction(ACTION_LEVELUP, &SkillProcessor::handleLevelup);
    ROUTE(ACTION_CANJUAN_LIST, listener, onCanjuanList);
    ROUTE(ACTION_CANJUAN_OWNER_QUERY, listener, onCanjuanOwnerList);
    ROUTE(ACTION_CANJUAN_MERGE, listener, onCanjuanMergeRes);
    ROUTE(ACTION_CANJUAN_ROBBERY, listener, onCanjuanRobberyRes);
    ROUTE(ACTION_CANJUAN_SINGLE_SKILL_UPDATE, listener, onCanjuanSingleSkillData);
    ROUTE(ACTION_UPDATE_SKILL_INFO, listener, onSkillInfo);
    registerAction(ACTION_LEVELUP_PROB, &SkillProcessor::handleLevelupProb);
    ROUTE(ACTION_CANJUAN_RONDOM, listener, onCanjuanOwnerList);
    registerAction(UPDATA_CANJUAN_NUM, &SkillProcessor::handleUpdataCanjuanNum);
    ROUTE(UPDATE_TUOBEN, listener, onUpdateTuoBen);
    ROUTE(UPDATE_SUIPIAN, listener, onUpdateSuiPian);
}

void SkillProcessor::requestOpenBag() { sendRequest(ACTION_OPEN, Json::object()); }

void SkillProcessor::requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["uid"] = uid;
    payload["consumes"] = consumes;
    sendRequest(ACTION_LEVELUP, payload);
}

void SkillProcessor::requestCanjuanList() { sendRequest(ACTION_CANJUAN_LIST, Json::object()); }

void SkillProcessor::requestCanjuanOwnerQuery(int canjuanId) {
    Json payload = Json::object();
    payload["canjuan_id"] = canjuanId;
    sendRequest(ACTION_CANJUAN_OWNER_QUERY, payload);
}

void SkillProcessor::requestCanjuanMerge(int skillId) {
    Json payload = Json::object();
    payload["skill_id"] = skillId;
    sendRequest(ACTION_CANJUAN_MERGE, payload);
}

void SkillProcessor::requestCanjuanRobbery(int sid, int pid, int cid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    payload["cid"] = cid;
    sendRequest(ACTION_CANJUAN_ROBBERY, payload);
}

void SkillProcessor::requestLevelUpProb(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["uid"] = uid;
    payload["consumes"] = consumes;
    sendRequest(ACTION_LEVELUP_PROB, payload);
}

void SkillProcessor::requestCanjuanOwnerQueryBySkillID(int skillId) {
    Json payload = Json::object();
    payload["skill_id"] = skillId;
    sendRequest(ACTION_CANJUAN_RONDOM, payload);
}

void SkillProcessor::requestRobberyBack(int serverid, int playerid) {
    Json payload = Json::object();
    payload["serverid"] = serverid;
    payload["playerid"] = playerid;
    sendRequest(ACTION_ROBBERY_BACK, payload);
}

void SkillProcessor::requestSellTuoben(const Json& tuids) {
    Json payload = Json::object();
    payload["tuids"] = tuids;
    sendRequest(ACTION_SELL_TUOBEN, payload);
}

void SkillProcessor::requestEquipTuoben(int teamMember, int memberPos, const std::string& suid, const std::string& tuid,
                                        int pos) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["suid"] = suid;
    payload["tuid"] = tuid;
    payload["pos"] = pos;
    sendRequest(ACTION_EQUIP_TUOBEN, payload);
}

void SkillProcessor::requestRemoveTuoben(int teamMember, int memberPos, const std::string& suid, int pos) {
    Json payload = Json::object();
    payload["teamMember"] = teamMember;
    payload["memberPos"] = memberPos;
    payload["suid"] = suid;
    payload["pos"] = pos;
    sendRequest(ACTION_REMOVE_TUOBEN, payload);
}

void SkillProcessor::requestExchangeTuoben(int id) {
    Json payload = Json::object();
    payload["id"] = id;
    sendRequest(ACTION_EXCHANGE_TUOBEN, payload);
}

void SkillProcessor::handleLevelup(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::skill::SkillData>(data);
    if (listenerSet(listener, "onLevelUp")) listener->onLevelUp(std::move(record));
}

void SkillProcessor::handleLevelupProb(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::skill::ProbData>(data);
    if (listenerSet(listener, "onLevelUpProb")) listener->onLevelUpProb(std::move(record));
}

void SkillProcessor::handleUpdataCanjuanNum(int, const Json& data) {
    if (listenerSet(listener, "onCanjuanNum")) listener->onCanjuanNum(data::EcmaConvert::toInt32(member(data, "num")));
}

}  // namespace client::net::client::handlers
