/*
 * Declares a small processor with two actions, each of which has one request method and reports
 * back through the listener link.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ICaiQuanListener;
}

namespace client::net::client::handlers {

// The stake rock-paper-scissors (29): the offers and one game.
class CaiQuanProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_DO = 2;

    CaiQuanProcessor();

    Link<listeners::ICaiQuanListener> listener{links_, "CaiQuanProcessor::listener"};

    void requestQueryItems();
    // The offer is named by both its position and a uid, so take the two from the same offer.
    void requestCaiQuanAtIndex(int itemPos, const std::string& uid);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
