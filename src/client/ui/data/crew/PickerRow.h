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

// One member offered by a crew picker (line-up, transfer donor, aura).
struct PickerRow {
    int role_id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    int price = 0;
    int quality = 0;
    int cengci = 0;
    std::shared_ptr<const net::data::role::RoleData> content;
    int poolid = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    bool isSoul = false;
};

}  // namespace client::ui::data::crew
