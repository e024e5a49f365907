#pragma once

#include "client/net/client/listeners/IXuyuanListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the prayer: the state under its key, the outcome to the hub's model through the data centre's hook. Holds
// no state.
class ModXuyuan : public engine::core::Trackable, public net::client::listeners::IXuyuanListener {
public:
    void onQueryResult(std::shared_ptr<net::data::huodong::XuyuanData> data) override;
    void onXuyuanResult(std::shared_ptr<net::data::huodong::XuyuanRes> data) override;
};

}  // namespace client::game::mod
