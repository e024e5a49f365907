#pragma once

#include <memory>
#include <string>

namespace client::net::data::role {
class RoleData;
}  // namespace client::net::data::role
namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::data::crew {

// One kind of soul held, with what it still takes to recruit or break through its member.
struct SoulRow {
    int soul_id = 0;
    int role_id = 0;
    std::string name;
    int count = 0;
    int quality = 0;
    int has = 0;
    // The owned member's record; null when the member is not owned.
    std::shared_ptr<const net::data::role::RoleData> role;
    int leftCount = 0;
    bool isSoul = true;
    int poolid = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
};

}  // namespace client::ui::data::crew
