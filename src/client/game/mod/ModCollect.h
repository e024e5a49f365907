#pragma once

#include "client/net/client/listeners/ICollectListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the collect module: the collections are only traced. Holds no state.
class ModCollect : public engine::core::Trackable, public net::client::listeners::ICollectListener {
public:
    void onRoleCollections(std::shared_ptr<net::data::collect::CollectData> data) override;
    void onSkillCollections(std::shared_ptr<net::data::collect::CollectData> data) override;
    void onEquipCollections(std::shared_ptr<net::data::collect::CollectData> data) override;
};

}  // namespace client::game::mod
