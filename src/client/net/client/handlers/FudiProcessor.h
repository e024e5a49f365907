/*
 * Declares one processor with two listener links, so that the digging and the login streak can be
 * shown by separate screens while sharing a module number.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IFudiListener;
class IContinuousLoginListener;
}  // namespace client::net::client::listeners

namespace client::net::client::handlers {

// Module 20: the treasure-land digging (listener) and the login-streak prizes (loginListener).
class FudiProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_GAIN = 2;
    // The login-streak actions start at 11, apart from the digging's 1 and 2, because both sets
    // share one number space.
    static constexpr int LANDING_ACT_QUERY = 11;
    static constexpr int LANDING_ACT_GAIN = 12;
    static constexpr int FIRSTPAGE_ACT_QUERY = 13;

    FudiProcessor();

    Link<listeners::IFudiListener> listener{links_, "FudiProcessor::listener"};
    // Set independently of listener: leaving one of them empty does not stop replies to the other.
    Link<listeners::IContinuousLoginListener> loginListener{links_, "FudiProcessor::loginListener"};
    static constexpr const char* GAIN_ERROR_NOTICE = "领取奖励错误！";

    void requestQuery(bool isRequestFudis);
    void requestGain(int fudiId);
    void requestQueryForContinuousLogin();
    // The id is a string here and goes out as a JSON string, unlike the integer fudiId.
    void requestGainForContinuousLogin(const std::string& huoDongId, int pos);

protected:
    void onInit() override;

private:
    void handleQueryForContinuousLogin(int actionId, const Json& data);
    void handleGainForContinuousLogin(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
