#pragma once

#include <memory>

#include "engine/codec/JsonFwd.h"

namespace client::net::data::item {
class LibaoData;
}
namespace client::idea::activity::monthsign {
class MonthSignData;
}

namespace client::idea::activity {

// The replies of the month sign-in module (98). Records are fresh per packet.
class IActivityListener {
public:
    virtual ~IActivityListener() = default;
    // The month's state, after opening and after every sign (actions 1 and 2).
    virtual void onOpen(std::shared_ptr<monthsign::MonthSignData> data) = 0;
    // Declared for sign results; no packet leads to it.
    virtual void onSignResult(const engine::codec::Json& data) = 0;
    // The items a sign brought (action 3).
    virtual void onGainGoods(std::shared_ptr<net::data::item::LibaoData> data) = 0;
};

}  // namespace client::idea::activity
