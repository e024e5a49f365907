#pragma once

#include "client/net/client/listeners/IChiJiListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the meal module (18): the state and the eat reply both go to the activity hub's
// meal cell under one key. Holds no state.
class ModChiji : public engine::core::Trackable, public net::client::listeners::IChiJiListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::ChiJiRes> data) override;
    void onEatResult(std::shared_ptr<net::data::huodong::ChiJiRes> data) override;
};

}  // namespace client::game::mod
