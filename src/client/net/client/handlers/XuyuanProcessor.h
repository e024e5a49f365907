#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IXuyuanListener;
}

namespace client::net::client::handlers {

// The prayer module (25): praying for souls and choosing the crew member prayed for.
class XuyuanProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_CHANGE = 2;
    static constexpr int ACT_XUYUAN = 3;

    XuyuanProcessor();

    Link<listeners::IXuyuanListener> listener{links_, "XuyuanProcessor::listener"};

    void requestQuery();
    void requestChangeRole(int role);
    void requestXuyuan();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
