#include "client/net/client/handlers/BanghuiProcessor.h"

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

void BanghuiProcessor::onInit() {
    registerAction(ACT_OPEN_BANGHUI, [this](int a, const Json& d) { handleOpenBanghui(a, d); });
    registerAction(ACT_BANGHUI_LIST, [this](int a, const Json& d) { handleBanghuiList(a, d); });
    registerAction(ACT_MEMBER_LIST, [this](int a, const Json& d) { handleMemberList(a, d); });
    registerAction(ACT_BANGHUI_APPLY, [this](int a, const Json& d) { handleBanghuiApply(a, d); });
    registerAction(ACT_CHANGE_NOTICE, [this](int a, const Json& d) { handleChangeNotice(a, d); });
    registerAction(ACT_CONTRIBUTE, [this](int a, const Json& d) { handleContribute(a, d); });
    registerAction(ACT_CHANGE_RANK, [this](int a, const Json& d) { handleChangeRank(a, d); });
    registerAction(ACT_SEARCH_BANGHUI, [this](int a, const Json& d) { handleSearchBanghui(a, d); });
    registerAction(ACT_BANGHUI_DETAIL, [this](int a, const Json& d) { handleBanghuiDetail(a, d); });
    registerAction(ACT_CONTRIB_STATUS, [this](int a, const Json& d) { handleContribStatus(a, d); });
    registerAction(ACT_OPEN_CAIQUAN, [this](int a, const Json& d) { handleOpenCaiquan(a, d); });
    registerAction(ACT_START_CAIQUAN, [this](int a, const Json& d) { handleStartCaiquan(a, d); });
    registerAction(ACT_CAIQUAN_PRIZE, [this](int a, const Json& d) { handleCaiquanPrize(a, d); });
    registerAction(ACT_APPLY_LIST, [this](int a, const Json& d) { handleApplyList(a, d); });
    registerAction(ACT_BANG_ID, [this](int a, const Json& d) { handleBangId(a, d); });
    registerAction(ACT_QUERY_EVENTS, [this](int a, const Json& d) { handleQueryEvents(a, d); });
    registerAction(ACT_GAIN_WAR_PRIZE, [this](int a, const Json& d) { handleGainWarPrize(a, d); });
    registerAction(ACT_WATCH_WAR_REPLAY, [this](int a, const Json& d) { handleWatchWarReplay(a, d); });
    registerAction(ACT_WAR_RANK, [this](int a, const Json& d) { handleWarRank(a, d); });
    registerAction(ACT_WAR_PRIZE_STATUS, [this](int a, const Json& d) { handleWarPrizeStatus(a, d); });
    registerAction(ACT_WAR_JOIN_STATUS, [this](int a, const Json& d) { handleWarJoinStatus(a, d); });
    registerAction(ACT_WAR_LING_STATUS, [this](int a, const Json& d) { handleWarLingStatus(a, d); });
    registerAction(ACT_WAR_JOINER_LIST, [this](int a, const Json& d) { handleWarJoinerList(a, d); });
    registerAction(ACT_PRIZE_LIST, [this](int a, const Json& d) { handlePrizeList(a, d); });
    registerAction(ACT_DISTRIBUTE_LIST, [this](int a, const Json& d) { handleDistributeList(a, d); });
}

void BanghuiProcessor::requestOpenBanghui() { sendRequest(ACT_OPEN_BANGHUI, Json::object()); }

void BanghuiProcessor::requestCreateBanghui(const std::string& bangName) {
    Json payload = Json::object();
    payload["bangName"] = bangName;
    sendRequest(ACT_CREATE_BANGHUI, payload);
}

void BanghuiProcessor::requestBanghuiList() { sendRequest(ACT_BANGHUI_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiMembers() { sendRequest(ACT_MEMBER_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiApply(int banghuiId) {
    Json payload = Json::object();
    payload["banghuiId"] = banghuiId;
    sendRequest(ACT_BANGHUI_APPLY, payload);
}

void BanghuiProcessor::requestAcceptApply(int server_id, int player_id) {
    Json payload = Json::object();
    payload["server_id"] = server_id;
    payload["player_id"] = player_id;
    sendRequest(ACT_ACCEPT_APPLY, payload);
}

void BanghuiProcessor::requestRejectApply(int server_id, int player_id) {
    Json payload = Json::object();
    payload["server_id"] = server_id;
    payload["player_id"] = player_id;
    sendRequest(ACT_REJECT_APPLY, payload);
}

void BanghuiProcessor::requestExpelMember(int server_id, int player_id) {
    Json payload = Json::object();
    payload["server_id"] = server_id;
    payload["player_id"] = player_id;
    sendRequest(ACT_EXPEL_MEMBER, payload);
}

void BanghuiProcessor::requestDisbandBanghui() { sendRequest(ACT_DISBAND_BANGHUI, Json::object()); }

void BanghuiProcessor::requestLeaveBanghui() { sendRequest(ACT_LEAVE, Json::object()); }

void BanghuiProcessor::requestChangeNotice(const std::string& notice) {
    Json payload = Json::object();
    payload["notice"] = notice;
    sendRequest(ACT_CHANGE_NOTICE, payload);
}

void BanghuiProcessor::requestContribute(int type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACT_CONTRIBUTE, payload);
}

void BanghuiProcessor::requestChangeRank(int server_id, int player_id, int rank) {
    Json payload = Json::object();
    payload["server_id"] = server_id;
    payload["player_id"] = player_id;
    payload["rank"] = rank;
    sendRequest(ACT_CHANGE_RANK, payload);
}

void BanghuiProcessor::requestBanghuiChat(const std::string& message) {
    Json payload = Json::object();
    payload["message"] = message;
    sendRequest(ACT_BANGHUI_CHAT, payload);
}

void BanghuiProcessor::requestSearchBanghui(const std::string& bangName) {
    Json payload = Json::object();
    payload["bangName"] = bangName;
    sendRequest(ACT_SEARCH_BANGHUI, payload);
}

void BanghuiProcessor::requestBanghuiDetail(int bangId) {
    Json payload = Json::object();
    payload["bangId"] = bangId;
    sendRequest(ACT_BANGHUI_DETAIL, payload);
}

void BanghuiProcessor::requestContributeStats() { sendRequest(ACT_CONTRIB_STATUS, Json::object()); }

void BanghuiProcessor::requestOpenCaiquan() { sendRequest(ACT_OPEN_CAIQUAN, Json::object()); }

void BanghuiProcessor::requestStartCaiquan() { sendRequest(ACT_START_CAIQUAN, Json::object()); }

void BanghuiProcessor::requestChuquan(int chuquan) {
    Json payload = Json::object();
    payload["chuquan"] = chuquan;
    sendRequest(ACT_CHU_QUAN, payload);
}

void BanghuiProcessor::requestCaiquanAttack(int chuquan) {
    Json payload = Json::object();
    payload["chuquan"] = chuquan;
    sendRequest(ACT_CAIQUAN_ATTACK, payload);
}

void BanghuiProcessor::requestCaiquanAttackAgain(int chuquan) {
    Json payload = Json::object();
    payload["chuquan"] = chuquan;
    sendRequest(ACT_CAIQUAN_ATTACK_AGAIN, payload);
}

void BanghuiProcessor::requestRejectAll() { sendRequest(ACT_REJECT_AIL, Json::object()); }

void BanghuiProcessor::requestApplyList() { sendRequest(ACT_APPLY_LIST, Json::object()); }

void BanghuiProcessor::requestBanghuiEvents(int eventType) {
    Json payload = Json::object();
    payload["eventType"] = eventType;
    sendRequest(ACT_QUERY_EVENTS, payload);
}

void BanghuiProcessor::requestCancelApply(int banghuiId) {
    Json payload = Json::object();
    payload["banghuiId"] = banghuiId;
    sendRequest(ACT_CANCEL_APPLY, payload);
}

void BanghuiProcessor::requestOpenWar() { sendRequest(ACT_OPEN_WAR, Json::object()); }

void BanghuiProcessor::requestJoinWar() { sendRequest(ACT_JOIN_WAR, Json::object()); }

void BanghuiProcessor::requestGainWarPrize() { sendRequest(ACT_GAIN_WAR_PRIZE, Json::object()); }

void BanghuiProcessor::requestWatchWarReplay() { sendRequest(ACT_WATCH_WAR_REPLAY, Json::object()); }

void BanghuiProcessor::requestViewWarRank(int history) {
    Json payload = Json::object();
    payload["history"] = history;
    sendRequest(ACT_WAR_RANK, payload);
}

void BanghuiProcessor::requestUseLing(int atk, int def, int hp, int mp) {
    Json payload = Json::object();
    payload["atk"] = atk;
    payload["def"] = def;
    payload["hp"] = hp;
    payload["mp"] = mp;
    sendRequest(ACT_USEE_LING, payload);
}

void BanghuiProcessor::requestDistributeWarPrize(int serverId, int playerId, int num) {
    Json payload = Json::object();
    payload["serverId"] = serverId;
    payload["playerId"] = playerId;
    payload["num"] = num;
    sendRequest(ACT_DISTRIBUTE_PRIZE, payload);
}

void BanghuiProcessor::requestWarJoinerList() { sendRequest(ACT_WAR_JOINER_LIST, Json::object()); }

void BanghuiProcessor::requestRearrangeMembers(const Json& guid_list) {
    Json payload = Json::object();
    payload["guid_list"] = guid_list;
    sendRequest(ACT_REARRANGE_MEMBERS, payload);
}

void BanghuiProcessor::requestBangPrizeList() { sendRequest(ACT_PRIZE_LIST, Json::object()); }

void BanghuiProcessor::requestPrizeDistributeList() { sendRequest(ACT_DISTRIBUTE_LIST, Json::object()); }

void BanghuiProcessor::handleOpenBanghui(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiOpenInfo>(data);
    if (listenerSet(listener, "onOpenBanghui")) listener->onOpenBanghui(std::move(record));
}

void BanghuiProcessor::handleBanghuiList(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiList>(data);
    if (listenerSet(listener, "onBanghuiList")) listener->onBanghuiList(std::move(record));
}

void BanghuiProcessor::handleMemberList(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiMemberList>(data);
    if (listenerSet(listener, "onMemberList")) listener->onMemberList(std::move(record));
}

void BanghuiProcessor::handleBanghuiApply(int, const Json& data) {
    auto record = decode<data::banghui::BangApplyRes>(data);
    if (listenerSet(listener, "onBanghuiApplyRes")) listener->onBanghuiApplyRes(std::move(record));
}

void BanghuiProcessor::handleChangeNotice(int, const Json& data) {
    auto record = decode<data::banghui::BangRes>(data);
    if (listenerSet(listener, "onChangeNoticeRes")) listener->onChangeNoticeRes(std::move(record));
}

void BanghuiProcessor::handleContribute(int, const Json& data) {
    auto record = decode<data::banghui::BangContribRes>(data);
    if (listenerSet(listener, "onContribRes")) listener->onContribRes(std::move(record));
}

void BanghuiProcessor::handleChangeRank(int, const Json& data) {
    auto record = decode<data::banghui::ChangeRankRes>(data);
    if (listenerSet(listener, "onChangeRankRes")) listener->onChangeRankRes(std::move(record));
}

void BanghuiProcessor::handleSearchBanghui(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiList>(data);
    if (listenerSet(listener, "onBanghuiSearchRes")) listener->onBanghuiSearchRes(std::move(record));
}

void BanghuiProcessor::handleBanghuiDetail(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiDetail>(data);
    if (listenerSet(listener, "onBanghuiDetail")) listener->onBanghuiDetail(std::move(record));
}

void BanghuiProcessor::handleContribStatus(int, const Json& data) {
    auto record = decode<data::banghui::BangContribStatus>(data);
    if (listenerSet(listener, "onContribStatus")) listener->onContribStatus(std::move(record));
}

void BanghuiProcessor::handleOpenCaiquan(int, const Json& data) {
    auto record = decode<data::banghui::BangCaiquanStatus>(data);
    if (listenerSet(listener, "onCaiquanStatus")) listener->onCaiquanStatus(std::move(record));
}

void BanghuiProcessor::handleStartCaiquan(int, const Json& data) {
    auto record = decode<data::banghui::BangRes>(data);
    if (listenerSet(listener, "onStartCaiquanRes")) listener->onStartCaiquanRes(std::move(record));
}

void BanghuiProcessor::handleCaiquanPrize(int, const Json& data) {
    auto record = decode<data::banghui::BangCaiquanResult>(data);
    if (listenerSet(listener, "onCaiquanResult")) listener->onCaiquanResult(std::move(record));
}

void BanghuiProcessor::handleApplyList(int, const Json& data) {
    auto record = decode<data::banghui::BanghuiMemberList>(data);
    if (listenerSet(listener, "onApplyList")) listener->onApplyList(std::move(record));
}

void BanghuiProcessor::handleBangId(int, const Json& data) {
    auto record = decode<data::banghui::BangRes>(data);
    if (listenerSet(listener, "onBanghuiIdRes")) listener->onBanghuiIdRes(std::move(record));
}

void BanghuiProcessor::handleQueryEvents(int, const Json& data) {
    auto record = decode<data::banghui::BangEvents>(data);
    if (listenerSet(listener, "onBanghuiEvents")) listener->onBanghuiEvents(std::move(record));
}

void BanghuiProcessor::handleGainWarPrize(int, const Json& data) {
    auto record = decode<data::banghui::BangWarPrize>(data);
    if (listenerSet(listener, "onBanghuiWarPrize")) listener->onBanghuiWarPrize(std::move(record));
}

void BanghuiProcessor::handleWatchWarReplay(int, const Json& data) {
    auto record = decode<::client::ui::displays::family::familyFight::FFFightReport>(data);
    if (listenerSet(listener, "onBanghuiWarReplay")) listener->onBanghuiWarReplay(std::move(record));
}

void BanghuiProcessor::handleWarRank(int, const Json& data) {
    auto record = decode<data::banghui::BangWarRankList>(data);
    if (listenerSet(listener, "onBanghuiWarRankList")) listener->onBanghuiWarRankList(std::move(record));
}

void BanghuiProcessor::handleWarPrizeStatus(int, const Json& data) {
    auto record = decode<data::banghui::BangWarPrizeStatus>(data);
    if (listenerSet(listener, "onBanghuiWarPrizeStatus")) listener->onBanghuiWarPrizeStatus(std::move(record));
}

void BanghuiProcessor::handleWarJoinStatus(int, const Json& data) {
    auto record = decode<data::banghui::BangWarJoinStatus>(data);
    if (listenerSet(listener, "onBanghuiWarJoinStatus")) listener->onBanghuiWarJoinStatus(std::move(record));
}

void BanghuiProcessor::handleWarLingStatus(int, const Json& data) {
    auto record = decode<data::banghui::BangWarLingStatus>(data);
    if (listenerSet(listener, "onBanghuiWarLingStatus")) listener->onBanghuiWarLingStatus(std::move(record));
}

void BanghuiProcessor::handleWarJoinerList(int, const Json& data) {
    auto record = decode<data::banghui::BangWarMemberList>(data);
    if (listenerSet(listener, "onBanghuiWarJoinerList")) listener->onBanghuiWarJoinerList(std::move(record));
}

void BanghuiProcessor::handlePrizeList(int, const Json& data) {
    auto record = decode<data::banghui::BangPrizes>(data);
    if (listenerSet(listener, "onBanghuiPrizeList")) listener->onBanghuiPrizeList(std::move(record));
}

void BanghuiProcessor::handleDistributeList(int, const Json& data) {
    auto record = decode<data::banghui::BangEvents>(data);
    if (listenerSet(listener, "onBanghuiPrizeDistributeList"))
        listener->onBanghuiPrizeDistributeList(std::move(record));
}

}  // namespace client::net::client::handlers
