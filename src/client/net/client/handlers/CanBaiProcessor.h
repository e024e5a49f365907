#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class ICanBaiListener;
}

namespace client::net::client::handlers {

// The ship-care module (22): the care streak and the day's care.
class CanBaiProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_QUERY = 1;
    static constexpr int ACT_SIGN = 2;

    CanBaiProcessor();

    Link<listeners::ICanBaiListener> listener{links_, "CanBaiProcessor::listener"};

    void requestQuery();
    void requestSign();

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
