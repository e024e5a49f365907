#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IChiJiListener;
}

namespace client::net::client::handlers {

// The meal module (18): the day's meals and eating the current one.
class ChijiProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_EAT = 2;

    ChijiProcessor();

    Link<listeners::IChiJiListener> listener{links_, "ChijiProcessor::listener"};

    void requestQuery();
    void requestEat();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
