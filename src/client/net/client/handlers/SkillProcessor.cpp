/*
 * Sends the requests for skills, their fragments and engravings, and delivers the module's packets
 * to the skill listener. Plain routes cover most packets; the two level-up replies and the
 * fragment count have handlers, because a level-up reply may be null and the count is a bare
 * number, not a record. Several requests, such as those that sell, equip or remove an engraving,
 * have no route under their own number, while engraving and fragment updates arrive under numbers
 * that no request here uses.
 */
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
    // Shares onCanjuanOwnerList with ACTION_CANJUAN_OWNER_QUERY, so the method called does not
    // tell the listener whether the owners were asked for by fragment or by skill.
    ROUTE(ACTION_CANJUAN_RONDOM, listener, onCanjuanOwnerList);
    registerAction(UPDATA_CANJUAN_NUM, &SkillProcessor::handleUpdataCanjuanNum);
    ROUTE(UPDATE_TUOBEN, listener, onUpdateTuoBen);
    ROUTE(UPDATE_SUIPIAN, listener, onUpdateSuiPian);
}

void SkillProcessor::requestOpenBag() { sendRequest(ACTION_OPEN, Json::object()); }

void SkillProcessor::requestLevelUp(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    sendRequest(ACTION_LEVELUP,
                {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

void SkillProcessor::requestCanjuanList() { sendRequest(ACTION_CANJUAN_LIST, Json::object()); }

void SkillProcessor::requestCanjuanOwnerQuery(int canjuanId) {
    sendRequest(ACTION_CANJUAN_OWNER_QUERY, {{"canjuan_id", canjuanId}});
}

void SkillProcessor::requestCanjuanMerge(int skillId) { sendRequest(ACTION_CANJUAN_MERGE, {{"skill_id", skillId}}); }

void SkillProcessor::requestCanjuanRobbery(int sid, int pid, int cid) {
    sendRequest(ACTION_CANJUAN_ROBBERY, {{"sid", sid}, {"pid", pid}, {"cid", cid}});
}

// Sends the same four keys as requestLevelUp. The action number (9 instead of 2) sets the two
// apart, and the reply is decoded as ProbData instead of SkillData.
void SkillProcessor::requestLevelUpProb(int teamMember, int memberPos, const std::string& uid, const Json& consumes) {
    sendRequest(ACTION_LEVELUP_PROB,
                {{"teamMember", teamMember}, {"memberPos", memberPos}, {"uid", uid}, {"consumes", consumes}});
}

// Looks owners up by skill and goes out as ACTION_CANJUAN_RONDOM, whereas requestCanjuanOwnerQuery
// looks them up by a single fragment's id.
void SkillProcessor::requestCanjuanOwnerQueryBySkillID(int skillId) {
    sendRequest(ACTION_CANJUAN_RONDOM, {{"skill_id", skillId}});
}

// The keys here are "serverid" and "playerid", not the "sid" and "pid" of requestCanjuanRobbery,
// so the two payloads are not interchangeable.
void SkillProcessor::requestRobberyBack(int serverid, int playerid) {
    sendRequest(ACTION_ROBBERY_BACK, {{"serverid", serverid}, {"playerid", playerid}});
}

void SkillProcessor::requestSellTuoben(const Json& tuids) { sendRequest(ACTION_SELL_TUOBEN, {{"tuids", tuids}}); }

void SkillProcessor::requestEquipTuoben(int teamMember, int memberPos, const std::string& suid, const std::string& tuid,
                                        int pos) {
    sendRequest(ACTION_EQUIP_TUOBEN,
                {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"tuid", tuid}, {"pos", pos}});
}

// No tuid is sent: the engraving to take off is given by its skill's suid and the position, where
// requestEquipTuoben needs both ids.
void SkillProcessor::requestRemoveTuoben(int teamMember, int memberPos, const std::string& suid, int pos) {
    sendRequest(ACTION_REMOVE_TUOBEN,
                {{"teamMember", teamMember}, {"memberPos", memberPos}, {"suid", suid}, {"pos", pos}});
}

void SkillProcessor::requestExchangeTuoben(int id) { sendRequest(ACTION_EXCHANGE_TUOBEN, {{"id", id}}); }

void SkillProcessor::handleLevelup(int, const Json& data) {
    // A null reply skips decoding and is passed on as a null record, so onLevelUp runs for it too
    // and must test the pointer before using it.
    auto record = data.is_null() ? nullptr : decode<data::skill::SkillData>(data);
    if (listenerSet(listener, "onLevelUp")) listener->onLevelUp(std::move(record));
}

void SkillProcessor::handleLevelupProb(int, const Json& data) {
    // Null is treated as in handleLevelup: the listener is still called, with a null record.
    auto record = data.is_null() ? nullptr : decode<data::skill::ProbData>(data);
    if (listenerSet(listener, "onLevelUpProb")) listener->onLevelUpProb(std::move(record));
}

void SkillProcessor::handleUpdataCanjuanNum(int, const Json& data) {
    // The count is taken straight from the packet's "num" member and converted to an int, with no
    // record type in between. Without a listener the packet is not read at all.
    if (listenerSet(listener, "onCanjuanNum")) listener->onCanjuanNum(data::EcmaConvert::toInt32(member(data, "num")));
}

}  // namespace client::net::client::handlers
