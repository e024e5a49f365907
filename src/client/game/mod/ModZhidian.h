#pragma once

#include "client/net/client/listeners/IZhidianListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the master's-guidance module: both replies go to the activity hub's model. Holds
// no state.
class ModZhidian : public engine::core::Trackable, public net::client::listeners::IZhidianListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::ZhidianQueryResult> data) override;
    void onGainResult(std::shared_ptr<net::data::huodong::ZhidianGainResult> data) override;
};

}  // namespace client::game::mod
