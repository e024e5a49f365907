/*
 * Sends the login-activity replies to the UI. Lists arrive by const reference and are copied into
 * shared vectors for the hub, while the first-page state is pushed directly. A gain reply has two
 * steps, one for the activity manager and one for the UI hub.
 */
#include "client/game/mod/ModContinuousLogin.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/ContinuousLoginState.h"
#include "client/ui/data/QiYuDataManager.h"

namespace client::game::mod {

namespace {

using dataCenter::ClientDataType;
using net::data::huodong::ContinuousLoginPrizeResult;
using net::data::huodong::ContinuousLoginQueryResult;

void pushActivities(const std::vector<ContinuousLoginQueryResult>& list) {
    // The hub gets its own copy, so the pushed list does not depend on the caller's vector staying
    // alive.
    support::hub().sendDataToUI(ClientDataType::CONTINUOUS_LANDING_RESULT,
                                std::make_shared<std::vector<ContinuousLoginQueryResult>>(list));
}

// The list is unused: onLoginGains takes no argument, and the gains themselves reach the UI
// through pushClaims.
void showGains(const std::vector<ContinuousLoginPrizeResult>&) {
    support::data().manager<ui::data::QiYuDataManager>().onLoginGains();
}

void pushClaims(const std::vector<ContinuousLoginPrizeResult>& list) {
    support::hub().sendDataToUI(ClientDataType::CONTINUOUS_PRIZE_RESULT,
                                std::make_shared<std::vector<ContinuousLoginPrizeResult>>(list));
}

}  // namespace

MOD_ROW(ModContinuousLogin, onQueryResult, traceName(), call(&pushActivities));
MOD_ROW(ModContinuousLogin, onGainResult, call(&showGains), call(&pushClaims));
MOD_ROW(ModContinuousLogin, onFirstPageQueryResult, push(ClientDataType::CONTINUOUS_LANDING_STATE));

}  // namespace client::game::mod
