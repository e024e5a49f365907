/*
 * Turns account calls into commands of module 2 and passes their replies to the account listener.
 * Four replies are routed straight to a listener method, while the version and random name replies
 * go through a handler that takes out a single field first.
 */
#include "client/net/client/handlers/AccountProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IAccountListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/account/ErrorCode.h"
#include "client/net/data/account/LoginRes.h"

namespace client::net::client::handlers {

using data::EcmaConvert;
using data::account::ErrorCode;
using data::account::LoginRes;

AccountProcessor::AccountProcessor() : AbstractProcessor(ModuleCodes::MOD_ACCOUNT) {}

// The handlers are for replies whose listener method wants a bare value; ROUTE names the listener
// method directly.
void AccountProcessor::onInit() {
    registerAction(ACT_VERSION, &AccountProcessor::handleVersion);
    ROUTE(ACT_LOGIN, listener, onLoginResult);
    registerAction(ACT_RANDOM_NAME, &AccountProcessor::handleRandomName);
    ROUTE(ACT_CREATE_PLAYER, listener, onCreatePlayerResult);
    ROUTE(ACT_CREATE_ACCOUNT, listener, onCreateAccountResult);
    ROUTE(ACT_CHANGE_PASS, listener, onChangePassResult);
}

void AccountProcessor::requestVersion() { sendRequest(ACT_VERSION, Json()); }

namespace {
// Keeps the key in the payload when the text is missing: the value is then JSON null, not an
// absent entry.
AbstractProcessor::Json textOrNull(const data::String& text) {
    return text ? AbstractProcessor::Json(*text) : AbstractProcessor::Json(nullptr);
}
}  // namespace

// All five keys are sent on every login. With no account and no promotion, for example, the
// payload still holds "account": null and "promotion": null beside the other three.
void AccountProcessor::requestLogin(const data::String& account, int serverId, const std::string& signature,
                                    const data::String& promotion, const Json& extra) {
    sendRequest(ACT_LOGIN, {{"account", textOrNull(account)},
                            {"server_id", serverId},
                            {"signature", signature},
                            {"promotion", textOrNull(promotion)},
                            {"extra", extra}});
}

void AccountProcessor::requestRandomName(const std::string& gender) {
    sendRequest(ACT_RANDOM_NAME, {{"gender", gender}});
}

// The keys differ from the parameter names: roleId goes as "role_id" and invCode as "invid".
void AccountProcessor::requestCreatePlayer(int roleId, const std::string& name, const std::string& invCode) {
    sendRequest(ACT_CREATE_PLAYER, {{"role_id", roleId}, {"name", name}, {"invid", invCode}});
}

// Without a listener the reply is dropped here, since the check comes before the dereference.
// Otherwise only the field "v" is passed on, converted to an integer.
void AccountProcessor::handleVersion(int, const Json& data) {
    if (listenerSet(listener, "onVersion")) listener->onVersion(EcmaConvert::toInt32(member(data, "v")));
}

void AccountProcessor::handleRandomName(int, const Json& data) {
    if (listenerSet(listener, "onRandomName")) listener->onRandomName(EcmaConvert::toText(member(data, "name")));
}

}  // namespace client::net::client::handlers
