#pragma once

#include "client/idea/activity/IActivityListener.h"
#include "engine/core/Trackable.h"

namespace client::idea::activity {

// Listener of the month sign-in module (98): every reply goes to the month sign-in manager.
// Holds no state.
class ModActivity : public engine::core::Trackable, public IActivityListener {
public:
    void onOpen(std::shared_ptr<monthsign::MonthSignData> data) override;
    void onSignResult(const engine::codec::Json& data) override;
    void onGainGoods(std::shared_ptr<net::data::item::LibaoData> data) override;
};

}  // namespace client::idea::activity
