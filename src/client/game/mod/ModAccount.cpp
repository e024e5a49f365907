/*
 * Turns account replies into client state and follow-up requests. A login reply first updates the
 * token, settings and logout callback, then its result code picks the new-player flow, the home
 * page with the entry requests, or an error notice. The new-player flow later receives random
 * names and the news of a successful creation, which asks to enter the game as a successful login
 * does. The remaining replies are only traced.
 */
#include "client/game/mod/ModAccount.h"

#include "client/GlobalVars.h"
#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/game/GameClient.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModRow.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/utils/AppConfig.h"

namespace client::game::mod {

using net::client::handlers::AccountProcessor;
using net::data::account::ErrorCode;
using net::data::account::LoginRes;
using ui::components::Loading;

namespace {

void enterWithLogin(const std::shared_ptr<LoginRes>& result) {
    // The token is a credential: the trace leaves it out.
    engine::codec::Json shown = result->toJson();
    // Erasing touches only the local JSON, so result->token can still be stored below.
    shown.erase("token");
    support::trace("onLoginResult " + shown.dump());

    // A missing or empty token leaves the stored one unchanged.
    if (result->token && !result->token->empty()) GlobalVars::token() = *result->token;
    if (result->setting) {
        GlobalVars::setting() = result->setting;
        if (utils::AppConfig::unZipMode)
            common::LocalParams::getInstance().writeInt(common::LocalParams::PARAM_APPSTORE_ZIP,
                                                        result->setting->appstoreZip ? 1 : 0);
    }
    // Reached for every result code, login errors included, because the switch comes later.
    GameClient::inst().armLogoutCallback();
    platforms::PlatformConfig::platform().showDropzone();

    auto& data = support::data();
    switch (result->result) {
        case AccountProcessor::CONST_LOGIN_CREATE_PLAYER:
            data.playerId = result->player_id;
            if (data.playerCreateData) {
                data.playerCreateData->showCreatePlayerView();
            } else {
                // Nobody would end the wait of the entry into the server.
                support::skipped("onLoginResult 1003", "new-player flow");
                Loading::hideLoading();
            }
            break;
        case AccountProcessor::CONST_LOGIN_OK:
            // Without a UI only the page swap is dropped; both requests still go out.
            if (ui::GameUI* ui = support::hub().ui()) ui->swapPage(ModAccount::HOME_PAGE);
            support::client().modPlayer().requestEnterGame();
            support::client().modPlayer().requestUserDataQuery();
            data.playerId = result->player_id;
            break;
        case AccountProcessor::CONST_LOGIN_ERROR:
            support::notice(result->err_msg);
            break;
        // Any other code changes nothing more and shows no notice.
        default:
            break;
    }
}

void offerName(const net::data::String& name) {
    // The flow may be absent; the name is then reported as skipped and dropped.
    auto& flow = support::data().playerCreateData;
    if (!flow) return support::skipped("onRandomName", "new-player flow");
    flow->onRandomName(name.value_or(""));
}

void enterCreatedPlayer(const std::shared_ptr<ErrorCode>& result) {
    if (result->result == AccountProcessor::CONST_CREATE_OK) {
        support::client().modPlayer().requestEnterGame();
        // Entry is requested whether or not a flow is there to be told of the success.
        if (auto& flow = support::data().playerCreateData) flow->onCreatePlayerSuccess();
    } else {
        support::notice(result->err_msg);
    }
    // Hides the loading display after success and failure alike, so a refused creation does not
    // leave it up.
    Loading::hideLoading();
}

}  // namespace

MOD_ROW(ModAccount, onVersion, trace());
MOD_ROW(ModAccount, onLoginResult, call(&enterWithLogin));
MOD_ROW(ModAccount, onRandomName, call(&offerName));
MOD_ROW(ModAccount, onCreatePlayerResult, trace(), call(&enterCreatedPlayer));
MOD_ROW(ModAccount, onCreateAccountResult, trace());
MOD_ROW(ModAccount, onChangePassResult, trace());

}  // namespace client::game::mod
