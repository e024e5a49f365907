#pragma once

#include <string>

#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::idea::activity {

class IActivityListener;

// The month sign-in module (98): the month's state, signing today, re-signing a past day and
// claiming a streak tier; the items gained come as a push.
class ActivityProcessor : public net::client::AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_SIGN = 2;
    static constexpr int ACT_GAIN = 3;

    ActivityProcessor();

    net::client::Link<IActivityListener> listener{links_, "ActivityProcessor::listener"};

    void requestOpen();
    // type is "normal", "past" (data gives pday) or "reward" (data gives rtype); every member of
    // data is copied onto the payload, a member named sign included.
    void requestSign(const std::string& type, const Json& data = Json());

protected:
    void onInit() override;
};

}  // namespace client::idea::activity
