#pragma once

#include "client/net/client/listeners/IChengJiuListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the title module (31): each pushed title goes to the title manager. Holds no state.
class ModChengJiu : public engine::core::Trackable, public net::client::listeners::IChengJiuListener {
public:
    void onUpdateOne(std::shared_ptr<net::data::chengjiu::ChengJiuInfo> data) override;
};

}  // namespace client::game::mod
