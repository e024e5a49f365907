#pragma once

#include "client/net/client/listeners/IFudiListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the treasure-land digging (module 20, actions 1 and 2): both replies go to the
// activity hub's digging cell under their keys. Holds no state.
class ModFudi : public engine::core::Trackable, public net::client::listeners::IFudiListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::FudiQueryResult> data) override;
    void onGainResult(std::shared_ptr<net::data::huodong::FudiGainResult> data) override;
};

}  // namespace client::game::mod
