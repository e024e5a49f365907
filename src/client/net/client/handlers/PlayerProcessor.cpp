/*
 * Carries the player module's traffic: request methods build a JSON payload and send it under an
 * action number, and onInit decides where incoming packets of each number go. Most are routed
 * straight to a listener method, but the two load replies pass through handlers, since one also
 * stores the player record in GlobalVars and the other reports decoding errors itself. Starting a
 * retreat takes a different path, through postCommand, with its pending work held in starts_.
 */
#include "client/net/client/handlers/PlayerProcessor.h"

#include "client/GlobalVars.h"
#include "client/net/client/CommandPost.h"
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

// ACT_UPDATE_STAT, ACT_USER_HISTORY_UPDATE, ACT_FIRST_CHARGE_QUERY and ACT_GAIN_LOGIN are routed
// here although no request method of this class sends them, so a missing request method does not
// make a route removable.
void PlayerProcessor::onInit() {
    registerAction(ACT_LOAD_PLAYER, &PlayerProcessor::handleLoadPlayer);
    registerAction(ACT_LOAD_TEAM, &PlayerProcessor::handleLoadTeam);
    ROUTE(ACT_ENTER_GAME, listener, onEnterGame);
    ROUTE(ACT_UPDATE_STAT, listener, onUpdateStat);
    ROUTE(ACT_PLAYER_RENAME, listener, onPlayerRename);
    ROUTE(ACT_USER_DATA_QUERY, listener, onUserData);
    registerAction(ACT_USER_DATA_SAVE, [](int, const Json&) {});  // accepted and dropped
    ROUTE(ACT_USER_HISTORY_QUERY, listener, onHistoryData);
    ROUTE(ACT_USER_HISTORY_UPDATE, listener, onHistoryItemUpdate);
    ROUTE(ACT_USER_CHARGE_RESULT, listener, onUserChargeResult);
    ROUTE(ACT_FIRST_CHARGE_QUERY, listener, onFirstChargeResult);
    ROUTE(ACT_FIRST_CHARGE_YUANBAO, listener, onFirstChargeYuanbao);
    ROUTE(ACT_TILI_RECOVER_QUERY, listener, onTiliRecoverRes);
    ROUTE(ACT_DAILY_LOGIN, listener, onDailyLoginRes);
    ROUTE(ACT_GAIN_LOGIN, listener, onLoginGainRes);
    ROUTE(ACT_FUSE, listener, onFuseRes);
    ROUTE(ACT_OPEN_BIGUAN, listener, onOpenBiguanRes);
    ROUTE(ACT_CHUGUAN, listener, onRoleChuguanRes);
}

void PlayerProcessor::requestLoadPlayer(int sid, int pid) {
    sendRequest(ACT_LOAD_PLAYER, {{"sid", sid}, {"pid", pid}});
}

void PlayerProcessor::requestLoadTeam(int sid, int pid) { sendRequest(ACT_LOAD_TEAM, {{"sid", sid}, {"pid", pid}}); }

void PlayerProcessor::requestEnterGame() { sendRequest(ACT_ENTER_GAME, Json::object()); }

void PlayerProcessor::requestPlayerRename(const std::string& name) { sendRequest(ACT_PLAYER_RENAME, {{"name", name}}); }

void PlayerProcessor::requestUserDataQuery() { sendRequest(ACT_USER_DATA_QUERY, Json::object()); }

// The map is not wrapped under a key as other payloads are, so its own keys become the top level
// of the request.
void PlayerProcessor::requestUserDataSave(const Json& map) { sendRequest(ACT_USER_DATA_SAVE, map); }

void PlayerProcessor::requestQueryHistory(int action) { sendRequest(ACT_USER_HISTORY_QUERY, {{"action", action}}); }

// Takes no argument because the order serial is read from GlobalVars at the moment of sending. It
// must be set there before this call, and a later change does not affect a request already built.
void PlayerProcessor::requestUserChargeResult() {
    sendRequest(ACT_USER_CHARGE_RESULT, {{"cooOrderSerial", GlobalVars::cooOrderSerial()}});
}

void PlayerProcessor::requestFirstChargeYuanbao() { sendRequest(ACT_FIRST_CHARGE_YUANBAO, Json::object()); }

// ACT_FIRST_CHARGE_LIBAO (13) has no route in onInit, so this request has no listener method of
// its own to answer it.
void PlayerProcessor::requestFirstChargeLibao() { sendRequest(ACT_FIRST_CHARGE_LIBAO, Json::object()); }

void PlayerProcessor::requestTiliRecoverQuery() { sendRequest(ACT_TILI_RECOVER_QUERY, Json::object()); }

// Goes out as ACT_DAILY_LOGIN (15), and packets under that number reach onDailyLoginRes.
// onLoginGainRes is fed by ACT_GAIN_LOGIN (16) instead.
void PlayerProcessor::requestGainLoginGift(int day) { sendRequest(ACT_DAILY_LOGIN, {{"day", day}}); }

void PlayerProcessor::requestFuse(int targetId, const std::string& chuanchengId, const Json& consumedSkills,
                                  const Json& consumedEquips, const Json& consumedTuoBens) {
    Json payload = {{"targetId", targetId},
                    {"chuanchengId", chuanchengId},
                    {"consumedSkills", consumedSkills},
                    {"consumedEquips", consumedEquips}};
    // The setting is tested before its switch is read because it may be null, which counts as off.
    // With the switch on, an omitted argument gives "consumedTuoBens": []; with it off the key is
    // absent altogether, even if the caller passed a list.
    if (GlobalVars::setting() && GlobalVars::setting()->openSkillXL)
        payload["consumedTuoBens"] = consumedTuoBens.is_null() ? Json::array() : consumedTuoBens;
    sendRequest(ACT_FUSE, payload);
}

void PlayerProcessor::requestOpenBiguan() { sendRequest(ACT_OPEN_BIGUAN, Json::object()); }

void PlayerProcessor::requestRoleBiguan(int roleId, std::function<void()> onAnswered) {
    // The same callback is passed twice, once for an answer and once for a post given up, so the
    // caller hears back either way. Adding the result to starts_ ties the pending start to this
    // processor's lifetime.
    starts_ += postCommand(*this, ACT_START_BIGUAN, {{"roleId", roleId}}, onAnswered, onAnswered);
}

void PlayerProcessor::requestRoleChuguan() { sendRequest(ACT_CHUGUAN, Json::object()); }

void PlayerProcessor::handleLoadPlayer(int, const Json& data) {
    auto record = decode<data::player::PlayerData>(data);
    // Everything after this packet reads the player record from the login values.
    GlobalVars::playerData() = record;
    // The record was stored in GlobalVars first, so a listener that reads it from there during
    // this call sees the new player, and the store happens even when no listener is set. Only this
    // last use may move the record.
    if (listenerSet(listener, "onLoadPlayerRes")) listener->onLoadPlayerRes(std::move(record));
}

void PlayerProcessor::handleLoadTeam(int, const Json& data) {
    auto record = std::make_shared<data::team::TeamRes>();
    if (!record->fromObject(data)) {
        // A failed read is reported to the base listener, if there is one, but does not end the
        // handler: the team listener below still receives the record, holding whatever fromObject
        // left in it.
        if (auto* base = baseListener()) base->onDecodingError("");
    }
    if (listenerSet(listener, "onLoadTeamRes")) listener->onLoadTeamRes(std::move(record));
}

}  // namespace client::net::client::handlers
