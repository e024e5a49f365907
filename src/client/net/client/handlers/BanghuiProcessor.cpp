/*
 * Turns guild calls into numbered messages for one module and ties the numbered replies to a
 * listener. A request method packs its arguments under fixed keys, or sends an empty object when
 * it has none, and passes them to sendRequest with the action number. onInit maps action numbers
 * to listener methods, and the same constants serve both directions, so a reply is matched by the
 * number its request went out with. The request methods return nothing and store nothing in the
 * processor themselves.
 */
#include "client/net/client/handlers/BanghuiProcessor.h"

#include <utility>

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IBanghuiListener.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangContribRes.h"
#include "client/net/data/banghui/BangContribStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangPrizes.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/net/data/banghui/BangWarJoinStatus.h"
#include "client/net/data/banghui/BangWarLingStatus.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/net/data/banghui/BangWarPrize.h"
#include "client/net/data/banghui/BangWarPrizeStatus.h"
#include "client/net/data/banghui/BangWarRankList.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/ui/displays/family/familyFight/FFFightReport.h"

namespace client::net::client::handlers {

BanghuiProcessor::BanghuiProcessor() : AbstractProcessor(ModuleCodes::MOD_BANGHUI) {}

// Seventeen of the 42 actions get no route: 2, 6 to 10, 14, 20, 21, 23, 24, 28 to 30, 34, 35 and
// 40. A caller that sends one of these must not wait for a listener method tied to that number.
void BanghuiProcessor::onInit() {
    ROUTE(ACT_OPEN_BANGHUI, listener, onOpenBanghui);
    ROUTE(ACT_BANGHUI_LIST, listener, onBanghuiList);
    ROUTE(ACT_MEMBER_LIST, listener, onMemberList);
    ROUTE(ACT_BANGHUI_APPLY, listener, onBanghuiApplyRes);
    ROUTE(ACT_CHANGE_NOTICE, listener, onChangeNoticeRes);
    ROUTE(ACT_CONTRIBUTE, listener, onContribRes);
    ROUTE(ACT_CHANGE_RANK, listener, onChangeRankRes);
    // Search results have their own handler, so the listener can tell them from the plain list
    // that ACT_BANGHUI_LIST brings.
    ROUTE(ACT_SEARCH_BANGHUI, listener, onBanghuiSearchRes);
    ROUTE(ACT_BANGHUI_DETAIL, listener, onBanghuiDetail);
    ROUTE(ACT_CONTRIB_STATUS, listener, onContribStatus);
    ROUTE(ACT_OPEN_CAIQUAN, listener, onCaiquanStatus);
    ROUTE(ACT_START_CAIQUAN, listener, onStartCaiquanRes);
    // Action 22 is only received here. The moves go out as 20, 21 and 23, none of which has a
    // route of its own.
    ROUTE(ACT_CAIQUAN_PRIZE, listener, onCaiquanResult);
    ROUTE(ACT_APPLY_LIST, listener, onApplyList);
    // No method of this class sends ACT_BANG_ID, so the listener must be ready for it without a
    // request from here. The same holds for the war prize, join and ling status routes below.
    ROUTE(ACT_BANG_ID, listener, onBanghuiIdRes);
    ROUTE(ACT_QUERY_EVENTS, listener, onBanghuiEvents);
    ROUTE(ACT_GAIN_WAR_PRIZE, listener, onBanghuiWarPrize);
    ROUTE(ACT_WATCH_WAR_REPLAY, listener, onBanghuiWarReplay);
    ROUTE(ACT_WAR_RANK, listener, onBanghuiWarRankList);
    ROUTE(ACT_WAR_PRIZE_STATUS, listener, onBanghuiWarPrizeStatus);
    ROUTE(ACT_WAR_JOIN_STATUS, listener, onBanghuiWarJoinStatus);
    ROUTE(ACT_WAR_LING_STATUS, listener, onBanghuiWarLingStatus);
    ROUTE(ACT_WAR_JOINER_LIST, listener, onBanghuiWarJoinerList);
    ROUTE(ACT_PRIZE_LIST, listener, onBanghuiPrizeList);
    ROUTE(ACT_DISTRIBUTE_LIST, listener, onBanghuiPrizeDistributeList);
}

void BanghuiProcessor::requestOpenBanghui() { sendRequest(ACT_OPEN_BANGHUI, Json::object()); }

// The name goes out as the caller gave it; length and emptiness are not checked here.
void BanghuiProcessor::requestCreateBanghui(const std::string& bangName) {
    sendRequest(ACT_CREATE_BANGHUI, {{"bangName", bangName}});
}

void BanghuiProcessor::requestBanghuiList() { sendRequest(ACT_BANGHUI_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiMembers() { sendRequest(ACT_MEMBER_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiApply(int banghuiId) {
    sendRequest(ACT_BANGHUI_APPLY, {{"banghuiId", banghuiId}});
}

// An applicant is named by server id and player id together, and rejecting, expelling and changing
// a rank use the same pair. For example, requestAcceptApply(3, 77) sends action 6 with server_id 3
// and player_id 77.
void BanghuiProcessor::requestAcceptApply(int server_id, int player_id) {
    sendRequest(ACT_ACCEPT_APPLY, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestRejectApply(int server_id, int player_id) {
    sendRequest(ACT_REJECT_APPLY, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestExpelMember(int server_id, int player_id) {
    sendRequest(ACT_EXPEL_MEMBER, {{"server_id", server_id}, {"player_id", player_id}});
}

void BanghuiProcessor::requestDisbandBanghui() { sendRequest(ACT_DISBAND_BANGHUI, Json::object()); }

void BanghuiProcessor::requestLeaveBanghui() { sendRequest(ACT_LEAVE, Json::object()); }

void BanghuiProcessor::requestChangeNotice(const std::string& notice) {
    sendRequest(ACT_CHANGE_NOTICE, {{"notice", notice}});
}

void BanghuiProcessor::requestContribute(int type) { sendRequest(ACT_CONTRIBUTE, {{"type", type}}); }

void BanghuiProcessor::requestChangeRank(int server_id, int player_id, int rank) {
    sendRequest(ACT_CHANGE_RANK, {{"server_id", server_id}, {"player_id", player_id}, {"rank", rank}});
}

void BanghuiProcessor::requestBanghuiChat(const std::string& message) {
    sendRequest(ACT_BANGHUI_CHAT, {{"message", message}});
}

void BanghuiProcessor::requestSearchBanghui(const std::string& bangName) {
    sendRequest(ACT_SEARCH_BANGHUI, {{"bangName", bangName}});
}

// The key is bangId here, but banghuiId when applying or cancelling. Keys are part of the message,
// so the two spellings cannot be unified on the client alone.
void BanghuiProcessor::requestBanghuiDetail(int bangId) { sendRequest(ACT_BANGHUI_DETAIL, {{"bangId", bangId}}); }

void BanghuiProcessor::requestContributeStats() { sendRequest(ACT_CONTRIB_STATUS, Json::object()); }

void BanghuiProcessor::requestOpenCaiquan() { sendRequest(ACT_OPEN_CAIQUAN, Json::object()); }

void BanghuiProcessor::requestStartCaiquan() { sendRequest(ACT_START_CAIQUAN, Json::object()); }

// This method and the two attack methods below share the chuquan key and differ only in the action
// number: 20 here, 21 for an attack and 23 for a repeated one.
void BanghuiProcessor::requestChuquan(int chuquan) { sendRequest(ACT_CHU_QUAN, {{"chuquan", chuquan}}); }

void BanghuiProcessor::requestCaiquanAttack(int chuquan) { sendRequest(ACT_CAIQUAN_ATTACK, {{"chuquan", chuquan}}); }

void BanghuiProcessor::requestCaiquanAttackAgain(int chuquan) {
    sendRequest(ACT_CAIQUAN_ATTACK_AGAIN, {{"chuquan", chuquan}});
}

// Names no applicant, unlike requestRejectApply, so the empty object is the whole message.
void BanghuiProcessor::requestRejectAll() { sendRequest(ACT_REJECT_AIL, Json::object()); }

void BanghuiProcessor::requestApplyList() { sendRequest(ACT_APPLY_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiEvents(int eventType) {
    sendRequest(ACT_QUERY_EVENTS, {{"eventType", eventType}});
}

void BanghuiProcessor::requestCancelApply(int banghuiId) { sendRequest(ACT_CANCEL_APPLY, {{"banghuiId", banghuiId}}); }

void BanghuiProcessor::requestOpenWar() { sendRequest(ACT_OPEN_WAR, Json::object()); }

// The callback is taken by value and moved on, so the parameter must not be used after the
// sendRequest call. If the caller passes nothing, an empty function is handed over.
void BanghuiProcessor::requestJoinWar(std::function<void()> onGaveUp) {
    sendRequest(ACT_JOIN_WAR, Json::object(), std::move(onGaveUp));
}

void BanghuiProcessor::requestGainWarPrize() { sendRequest(ACT_GAIN_WAR_PRIZE, Json::object()); }

void BanghuiProcessor::requestWatchWarReplay() { sendRequest(ACT_WATCH_WAR_REPLAY, Json::object()); }

void BanghuiProcessor::requestViewWarRank(int history) { sendRequest(ACT_WAR_RANK, {{"history", history}}); }

// The four amounts travel in one message, and zeros are sent too: requestUseLing(1, 0, 2, 0) still
// carries def 0 and mp 0.
void BanghuiProcessor::requestUseLing(int atk, int def, int hp, int mp) {
    sendRequest(ACT_USEE_LING, {{"atk", atk}, {"def", def}, {"hp", hp}, {"mp", mp}});
}

// This action spells its keys serverId and playerId, while the member requests above use server_id
// and player_id. Keep to the spelling of the action at hand when changing a payload.
void BanghuiProcessor::requestDistributeWarPrize(int serverId, int playerId, int num) {
    sendRequest(ACT_DISTRIBUTE_PRIZE, {{"serverId", serverId}, {"playerId", playerId}, {"num", num}});
}

void BanghuiProcessor::requestWarJoinerList() { sendRequest(ACT_WAR_JOINER_LIST, Json::object()); }

// The list is nested unchanged under one key. Its shape is up to the caller, as nothing here
// checks that it is an array or what its entries hold.
void BanghuiProcessor::requestRearrangeMembers(const Json& guid_list) {
    sendRequest(ACT_REARRANGE_MEMBERS, {{"guid_list", guid_list}});
}

void BanghuiProcessor::requestBangPrizeList() { sendRequest(ACT_PRIZE_LIST, Json::object()); }

void BanghuiProcessor::requestPrizeDistributeList() { sendRequest(ACT_DISTRIBUTE_LIST, Json::object()); }

}  // namespace client::net::client::handlers
