/*
 * Serves two features over one module number: actions 1 and 2 belong to the digging and answer to
 * listener, while 11 to 13 belong to the login streak and answer to loginListener. Most replies
 * are routed directly, but the two login-streak replies that hold lists are parsed by private
 * handlers first.
 */
#include "client/net/client/handlers/FudiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IContinuousLoginListener.h"
#include "client/net/client/listeners/IFudiListener.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/ContinuousLoginState.h"
#include "client/net/data/huodong/FudiGainResult.h"
#include "client/net/data/huodong/FudiQueryResult.h"

namespace client::net::client::handlers {

FudiProcessor::FudiProcessor() : AbstractProcessor(ModuleCodes::MOD_FUDI) {}

void FudiProcessor::onInit() {
    // Both interfaces have an onQueryResult and an onGainResult, so the link named in the route
    // decides which feature gets the reply.
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_GAIN, listener, onGainResult);
    registerAction(LANDING_ACT_QUERY, &FudiProcessor::handleQueryForContinuousLogin);
    registerAction(LANDING_ACT_GAIN, &FudiProcessor::handleGainForContinuousLogin);
    // No request method here sends this action; the class only receives it.
    ROUTE(FIRSTPAGE_ACT_QUERY, loginListener, onFirstPageQueryResult);
}

void FudiProcessor::requestQuery(bool isRequestFudis) { sendRequest(ACT_QUERY, {{"isRequestFudis", isRequestFudis}}); }

void FudiProcessor::requestGain(int fudiId) { sendRequest(ACT_GAIN, {{"fudiId", fudiId}}); }

void FudiProcessor::requestQueryForContinuousLogin() { sendRequest(LANDING_ACT_QUERY, Json::object()); }

void FudiProcessor::requestGainForContinuousLogin(const std::string& huoDongId, int pos) {
    sendRequest(LANDING_ACT_GAIN, {{"huoDongId", huoDongId}, {"pos", pos}});
}

void FudiProcessor::handleQueryForContinuousLogin(int, const Json& data) {
    // The whole packet is parsed into a list, which does not fit the single record that ROUTE
    // would decode.
    auto list = data::huodong::ContinuousLoginQueryResult::listFrom(data);
    if (listenerSet(loginListener, "onQueryResult")) loginListener->onQueryResult(std::move(list));
}

void FudiProcessor::handleGainForContinuousLogin(int, const Json& data) {
    auto list = data::huodong::ContinuousLoginPrizeResult::listFrom(data);
    // Without a parsed list the player gets the error notice and the listener is not called. This
    // happens before the listener check, so the notice appears even when no listener is set.
    if (!list) {
        systemNotice(GAIN_ERROR_NOTICE);
        return;
    }
    if (listenerSet(loginListener, "onGainResult")) loginListener->onGainResult(std::move(*list));
}

}  // namespace client::net::client::handlers
