#pragma once

#include "client/net/client/listeners/ITeaListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the fishing: the state and a bait share one key, a trip and an exchange have their own. Holds no state.
class ModTea : public engine::core::Trackable, public net::client::listeners::ITeaListener {
public:
    void onQueryTea(std::shared_ptr<net::data::huodong::TeaQueryResult> data) override;
    void onRequestChooseTeaBag(std::shared_ptr<net::data::huodong::TeaQueryResult> data) override;
    void onRequestDrink(std::shared_ptr<net::data::huodong::TeaQueryResult> data) override;
    void onRequestExchange(std::shared_ptr<net::data::huodong::TeaQueryResult> data) override;
};

}  // namespace client::game::mod
