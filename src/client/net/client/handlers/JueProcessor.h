/*
 * Declares the two aura actions with their requests and the listener link that receives the
 * results.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IJueListener;
}

namespace client::net::client::handlers {

// The aura module (14): the crew-wide aura attributes and raising them.
class JueProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY_JUE_INFO = 1;
    static constexpr int ACT_UPGRADE_JUE = 2;

    JueProcessor();

    Link<listeners::IJueListener> listener{links_, "JueProcessor::listener"};

    void requestQueryJueInfo();
    // Returns nothing; the outcome arrives later at the listener's onUpgradeJue, so callers should
    // not assume the upgrade has happened yet.
    void requestUpgradeJue(const std::string& jue, const Json& roles);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
