/*
 * Declares the requests for the limited-time activities and the link through which their replies
 * and updates are delivered.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ILTHuodongListener;
}

namespace client::net::client::handlers {

// The limited-time activities (37): the running activities, taking their prizes and the count of
// prizes waiting.
class LTHuodongProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_LT_QUERY = 1;
    static constexpr int ACT_LT_GAIN = 2;
    // Has no request method in this class; it is received only.
    static constexpr int ACT_LT_UPDATE = 3;
    static constexpr int ACT_LT_GAINNUM = 4;

    LTHuodongProcessor();

    Link<listeners::ILTHuodongListener> listener{links_, "LTHuodongProcessor::listener"};

    void requestLTQuery();
    void requestLTGain(int huodongId, int index);
    void requestLTGainNum();

protected:
    void onInit() override;

private:
    // Needed because the listener takes two integers, a form that the general routing has no
    // overload for.
    void handleLTGainNum(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
