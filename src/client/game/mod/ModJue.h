#pragma once

#include "client/net/client/listeners/IJueListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the aura module: both replies go to the aura data. Holds no state.
class ModJue : public engine::core::Trackable, public net::client::listeners::IJueListener {
public:
    void onJueInfoList(std::shared_ptr<net::data::jue::JueListData> data) override;
    void onUpgradeJue(std::shared_ptr<net::data::jue::JueData> data) override;
};

}  // namespace client::game::mod
