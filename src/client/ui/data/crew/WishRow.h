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

// One best-aptitude member offered by the soul prayer's wish picker.
struct WishRow {
    int role_id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    int price = 0;
    int cengci = 0;
    int quality = 0;
    std::shared_ptr<const net::data::role::RoleData> content;
    int poolid = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    int inTeam = 0;
    bool selected = false;
    bool enableXuYuan = true;
};

}  // namespace client::ui::data::crew
