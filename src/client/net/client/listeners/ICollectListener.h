#pragma once

#include <memory>

namespace client::net::data::collect {
class CollectData;
}  // namespace client::net::data::collect

namespace client::net::client::listeners {

// The replies of module 12. Records are fresh per packet; a listener may keep them.
class ICollectListener {
public:
    virtual ~ICollectListener() = default;
    // Crew collection (action 1).
    virtual void onRoleCollections(std::shared_ptr<data::collect::CollectData> data) = 0;
    // Skill collection (action 2).
    virtual void onSkillCollections(std::shared_ptr<data::collect::CollectData> data) = 0;
    // Equipment collection (action 3).
    virtual void onEquipCollections(std::shared_ptr<data::collect::CollectData> data) = 0;
};

}  // namespace client::net::client::listeners
