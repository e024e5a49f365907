/*
 * Declares one request for each kind of collection, so a caller can load just the one it needs;
 * the content reaches it through the listener link.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ICollectListener;
}

namespace client::net::client::handlers {

// The collect module (12): the crew, skill and equipment collections.
class CollectProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_ROLE = 1;
    static constexpr int ACT_SKILL = 2;
    static constexpr int ACT_EQUIP = 3;

    CollectProcessor();

    Link<listeners::ICollectListener> listener{links_, "CollectProcessor::listener"};

    // Returns before any collection is at hand, so read the data in the listener and not after
    // this call.
    void requestRole();
    void requestSkill();
    void requestEquip();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
