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
    registerAction(ACTION_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACTION_LEVELUP, [this](int a, const Json& d) { handleLevelup(a, d); });
    registerAction(ACTION_CANJUAN_LIST, [this](int a, const Json& d) { handleCanjuanList(a, d); });
    registerAction(ACTION_CANJUAN_OWNER_QUERY, [this](int a, const Json& d) { handleCanjuanOwnerQuery(a, d); });
    registerAction(ACTION_CANJUAN_MERGE, [this](int a, const Json& d) { handleCanjuanMerge(a, d); });
    registerAction(ACTION_CANJUAN_ROBBERY, [this](int a, const Json& d) { handleCanjuanRobbery(a, d); });
    registerAction(ACTION_CANJUAN_SINGLE_SKILL_UPDATE,
                   [this](int a, const Json& d) { handleCanjuanSingleSkillUpdate(a, d); });
    registerAction(ACTION_UPDATE_SKILL_INFO, [this](int a, const Json& d) { handleUpdateSkillInfo(a, d); });
    registerAction(ACTION_LEVELUP_PROB, [this](int a, const Json& d) { handleLevelupProb(a, d); });
    registerAction(ACTION_CANJUAN_RONDOM, [this](int a, const Json& d) { handleCanjuanRondom(a, d); });
    registerAction(UPDATA_CANJUAN_NUM, [this](int a, const Json& d) { handleUpdataCanjuanNum(a, d); });
    registerAction(UPDATE_TUOBEN, [this](int a, const Json& d) { handleUpdateTuoben(a, d); });
    registerAction(UPDATE_SUIPIAN, [this](int a, const Json& d) { handleUpdateSuipian(a, d); });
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

void SkillProcessor::handleOpen(int, const Json& data) {
    auto record = decode<data::skill::SkillBagData>(data);
    if (listenerSet(listener, "onOpenBag")) listener->onOpenBag(std::move(record));
}

void SkillProcessor::handleLevelup(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::skill::SkillData>(data);
    if (listenerSet(listener, "onLevelUp")) listener->onLevelUp(std::move(record));
}

void SkillProcessor::handleCanjuanList(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanBag>(data);
    if (listenerSet(listener, "onCanjuanList")) listener->onCanjuanList(std::move(record));
}

void SkillProcessor::handleCanjuanOwnerQuery(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanOwnerList>(data);
    if (listenerSet(listener, "onCanjuanOwnerList")) listener->onCanjuanOwnerList(std::move(record));
}

void SkillProcessor::handleCanjuanMerge(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanMergeRes>(data);
    if (listenerSet(listener, "onCanjuanMergeRes")) listener->onCanjuanMergeRes(std::move(record));
}

void SkillProcessor::handleCanjuanRobbery(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanRobRes>(data);
    if (listenerSet(listener, "onCanjuanRobberyRes")) listener->onCanjuanRobberyRes(std::move(record));
}

void SkillProcessor::handleCanjuanSingleSkillUpdate(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanSkill>(data);
    if (listenerSet(listener, "onCanjuanSingleSkillData")) listener->onCanjuanSingleSkillData(std::move(record));
}

void SkillProcessor::handleUpdateSkillInfo(int, const Json& data) {
    auto record = decode<data::skill::SkillData>(data);
    if (listenerSet(listener, "onSkillInfo")) listener->onSkillInfo(std::move(record));
}

void SkillProcessor::handleLevelupProb(int, const Json& data) {
    auto record = data.is_null() ? nullptr : decode<data::skill::ProbData>(data);
    if (listenerSet(listener, "onLevelUpProb")) listener->onLevelUpProb(std::move(record));
}

void SkillProcessor::handleCanjuanRondom(int, const Json& data) {
    auto record = decode<data::canjuan::CanjuanOwnerList>(data);
    if (listenerSet(listener, "onCanjuanOwnerList")) listener->onCanjuanOwnerList(std::move(record));
}

void SkillProcessor::handleUpdataCanjuanNum(int, const Json& data) {
    if (listenerSet(listener, "onCanjuanNum")) listener->onCanjuanNum(data::EcmaConvert::toInt32(member(data, "num")));
}

void SkillProcessor::handleUpdateTuoben(int, const Json& data) {
    auto record = decode<data::item::ItemData>(data);
    if (listenerSet(listener, "onUpdateTuoBen")) listener->onUpdateTuoBen(std::move(record));
}

void SkillProcessor::handleUpdateSuipian(int, const Json& data) {
    auto record = decode<data::item::SimpleItemData>(data);
    if (listenerSet(listener, "onUpdateSuiPian")) listener->onUpdateSuiPian(std::move(record));
}

}  // namespace client::net::client::handlers
