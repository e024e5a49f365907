#include "client/net/client/handlers/PlayerProcessor.h"

#include "client/GlobalVars.h"
#include "client/net/client/IBaseClientListener.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IPlayerListener.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/player/ChargeResult.h"
#include "client/net/data/player/DailyLoginRes.h"
#include "client/net/data/player/FirstChargeRes.h"
#include "client/net/data/player/FirstChargeYuanbaoRes.h"
#include "client/net/data/player/FuseRes.h"
#include "client/net/data/player/HistoryItem.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/LoginGainRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/player/TiliRecoverRes.h"
#include "client/net/data/team/TeamRes.h"

namespace client::net::client::handlers {

PlayerProcessor::PlayerProcessor() : AbstractProcessor(ModuleCodes::MOD_PLAYER) {}

void PlayerProcessor::onInit() {
    registerAction(ACT_LOAD_PLAYER, [this](int a, const Json& d) { handleLoadPlayer(a, d); });
    registerAction(ACT_LOAD_TEAM, [this](int a, const Json& d) { handleLoadTeam(a, d); });
    registerAction(ACT_ENTER_GAME, [this](int a, const Json& d) { handleEnterGame(a, d); });
    registerAction(ACT_UPDATE_STAT, [this](int a, const Json& d) { handleUpdateStat(a, d); });
    registerAction(ACT_PLAYER_RENAME, [this](int a, const Json& d) { handlePlayerRename(a, d); });
    registerAction(ACT_USER_DATA_QUERY, [this](int a, const Json& d) { handleUserDataQuery(a, d); });
    registerAction(ACT_USER_DATA_SAVE, [](int, const Json&) {});  // accepted and dropped
    registerAction(ACT_USER_HISTORY_QUERY, [this](int a, const Json& d) { handleUserHistoryQuery(a, d); });
    registerAction(ACT_USER_HISTORY_UPDATE, [this](int a, const Json& d) { handleUserHistoryUpdate(a, d); });
    registerAction(ACT_USER_CHARGE_RESULT, [this](int a, const Json& d) { handleUserChargeResult(a, d); });
    registerAction(ACT_FIRST_CHARGE_QUERY, [this](int a, const Json& d) { handleFirstChargeQuery(a, d); });
    registerAction(ACT_FIRST_CHARGE_YUANBAO, [this](int a, const Json& d) { handleFirstChargeYuanbao(a, d); });
    registerAction(ACT_TILI_RECOVER_QUERY, [this](int a, const Json& d) { handleTiliRecoverQuery(a, d); });
    registerAction(ACT_DAILY_LOGIN, [this](int a, const Json& d) { handleDailyLogin(a, d); });
    registerAction(ACT_GAIN_LOGIN, [this](int a, const Json& d) { handleGainLogin(a, d); });
    registerAction(ACT_FUSE, [this](int a, const Json& d) { handleFuse(a, d); });
    registerAction(ACT_OPEN_BIGUAN, [this](int a, const Json& d) { handleOpenBiguan(a, d); });
    registerAction(ACT_CHUGUAN, [this](int a, const Json& d) { handleChuguan(a, d); });
}

void PlayerProcessor::requestLoadPlayer(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_LOAD_PLAYER, payload);
}

void PlayerProcessor::requestLoadTeam(int sid, int pid) {
    Json payload = Json::object();
    payload["sid"] = sid;
    payload["pid"] = pid;
    sendRequest(ACT_LOAD_TEAM, payload);
}

void PlayerProcessor::requestEnterGame() { sendRequest(ACT_ENTER_GAME, Json::object()); }

void PlayerProcessor::requestPlayerRename(const std::string& name) {
    Json payload = Json::object();
    payload["name"] = name;
    sendRequest(ACT_PLAYER_RENAME, payload);
}

void PlayerProcessor::requestUserDataQuery() { sendRequest(ACT_USER_DATA_QUERY, Json::object()); }

void PlayerProcessor::requestUserDataSave(const Json& map) { sendRequest(ACT_USER_DATA_SAVE, map); }

void PlayerProcessor::requestQueryHistory(int action) {
    Json payload = Json::object();
    payload["action"] = action;
    sendRequest(ACT_USER_HISTORY_QUERY, payload);
}

void PlayerProcessor::requestUserChargeResult() {
    Json payload = Json::object();
    payload["cooOrderSerial"] = GlobalVars::cooOrderSerial();
    sendRequest(ACT_USER_CHARGE_RESULT, payload);
}

void PlayerProcessor::requestFirstChargeYuanbao() { sendRequest(ACT_FIRST_CHARGE_YUANBAO, Json::object()); }

void PlayerProcessor::requestFirstChargeLibao() { sendRequest(ACT_FIRST_CHARGE_LIBAO, Json::object()); }

void PlayerProcessor::requestTiliRecoverQuery() { sendRequest(ACT_TILI_RECOVER_QUERY, Json::object()); }

void PlayerProcessor::requestGainLoginGift(int day) {
    Json payload = Json::object();
    payload["day"] = day;
    sendRequest(ACT_DAILY_LOGIN, payload);
}

void PlayerProcessor::requestFuse(int targetId, const std::string& chuanchengId, const Json& consumedSkills,
                                  const Json& consumedEquips, const Json& consumedTuoBens) {
    Json payload = Json::object();
    payload["targetId"] = targetId;
    payload["chuanchengId"] = chuanchengId;
    payload["consumedSkills"] = consumedSkills;
    payload["consumedEquips"] = consumedEquips;
    if (GlobalVars::setting() && GlobalVars::setting()->openSkillXL)
        payload["consumedTuoBens"] = consumedTuoBens.is_null() ? Json::array() : consumedTuoBens;
    sendRequest(ACT_FUSE, payload);
}

void PlayerProcessor::requestOpenBiguan() { sendRequest(ACT_OPEN_BIGUAN, Json::object()); }

void PlayerProcessor::requestRoleBiguan(int roleId) {
    Json payload = Json::object();
    payload["roleId"] = roleId;
    sendRequest(ACT_START_BIGUAN, payload);
}

void PlayerProcessor::requestRoleChuguan() { sendRequest(ACT_CHUGUAN, Json::object()); }

void PlayerProcessor::handleLoadPlayer(int, const Json& data) {
    auto record = decode<data::player::PlayerData>(data);
    // Everything after this packet reads the player record from the login values.
    GlobalVars::playerData() = record;
    if (listenerSet(listener, "onLoadPlayerRes")) listener->onLoadPlayerRes(std::move(record));
}

void PlayerProcessor::handleLoadTeam(int, const Json& data) {
    auto record = std::make_shared<data::team::TeamRes>();
    if (!record->fromObject(data)) {
        if (auto* base = baseListener()) base->onDecodingError("");
    }
    if (listenerSet(listener, "onLoadTeamRes")) listener->onLoadTeamRes(std::move(record));
}

void PlayerProcessor::handleEnterGame(int, const Json&) {
    if (listenerSet(listener, "onEnterGame")) listener->onEnterGame();
}

void PlayerProcessor::handleUpdateStat(int, const Json& data) {
    if (listenerSet(listener, "onUpdateStat")) listener->onUpdateStat(data);
}

void PlayerProcessor::handlePlayerRename(int, const Json& data) {
    auto record = decode<data::account::ErrorCode>(data);
    if (listenerSet(listener, "onPlayerRename")) listener->onPlayerRename(std::move(record));
}

void PlayerProcessor::handleUserDataQuery(int, const Json& data) {
    if (listenerSet(listener, "onUserData")) listener->onUserData(data);
}

void PlayerProcessor::handleUserHistoryQuery(int, const Json& data) {
    auto record = decode<data::player::HistoryRes>(data);
    if (listenerSet(listener, "onHistoryData")) listener->onHistoryData(std::move(record));
}

void PlayerProcessor::handleUserHistoryUpdate(int, const Json& data) {
    auto record = decode<data::player::HistoryItem>(data);
    if (listenerSet(listener, "onHistoryItemUpdate")) listener->onHistoryItemUpdate(std::move(record));
}

void PlayerProcessor::handleUserChargeResult(int, const Json& data) {
    auto record = decode<data::player::ChargeResult>(data);
    if (listenerSet(listener, "onUserChargeResult")) listener->onUserChargeResult(std::move(record));
}

void PlayerProcessor::handleFirstChargeQuery(int, const Json& data) {
    auto record = decode<data::player::FirstChargeRes>(data);
    if (listenerSet(listener, "onFirstChargeResult")) listener->onFirstChargeResult(std::move(record));
}

void PlayerProcessor::handleFirstChargeYuanbao(int, const Json& data) {
    auto record = decode<data::player::FirstChargeYuanbaoRes>(data);
    if (listenerSet(listener, "onFirstChargeYuanbao")) listener->onFirstChargeYuanbao(std::move(record));
}

void PlayerProcessor::handleTiliRecoverQuery(int, const Json& data) {
    auto record = decode<data::player::TiliRecoverRes>(data);
    if (listenerSet(listener, "onTiliRecoverRes")) listener->onTiliRecoverRes(std::move(record));
}

void PlayerProcessor::handleDailyLogin(int, const Json& data) {
    auto record = decode<data::player::DailyLoginRes>(data);
    if (listenerSet(listener, "onDailyLoginRes")) listener->onDailyLoginRes(std::move(record));
}

void PlayerProcessor::handleGainLogin(int, const Json& data) {
    auto record = decode<data::player::LoginGainRes>(data);
    if (listenerSet(listener, "onLoginGainRes")) listener->onLoginGainRes(std::move(record));
}

void PlayerProcessor::handleFuse(int, const Json& data) {
    auto record = decode<data::player::FuseRes>(data);
    if (listenerSet(listener, "onFuseRes")) listener->onFuseRes(std::move(record));
}

void PlayerProcessor::handleOpenBiguan(int, const Json& data) {
    auto record = decode<data::player::RoleBiguanRes>(data);
    if (listenerSet(listener, "onOpenBiguanRes")) listener->onOpenBiguanRes(std::move(record));
}

void PlayerProcessor::handleChuguan(int, const Json& data) {
    auto record = decode<data::player::RoleBiguanRes>(data);
    if (listenerSet(listener, "onRoleChuguanRes")) listener->onRoleChuguanRes(std::move(record));
}

}  // namespace client::net::client::handlers
