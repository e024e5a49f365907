#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "engine/core/InterfaceRef.h"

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

    engine::core::InterfaceRef<listeners::IJueListener> listener;

    void requestQueryJueInfo();
    void requestUpgradeJue(const std::string& jue, const Json& roles);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
