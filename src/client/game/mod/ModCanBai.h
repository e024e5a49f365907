#pragma once

#include "client/net/client/listeners/ICanBaiListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the ship-maintenance module (22): both replies go to the activity hub's model.
// Holds no state.
class ModCanBai : public engine::core::Trackable, public net::client::listeners::ICanBaiListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::CanBaiQueryResult> data) override;
    void onSignResult(std::shared_ptr<net::data::huodong::CanBaiSignResult> data) override;
};

}  // namespace client::game::mod
