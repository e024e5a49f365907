#pragma once

#include <memory>
#include <string>

#include "client/net/data/role/RoleAttr.h"

namespace client::net::data::role {
class RoleData;
}  // namespace client::net::data::role
namespace engine::display {
class TextureAtlas;
}  // namespace engine::display

namespace client::ui::data::crew {

// One member of the crew roster or of the pick-and-use window.
struct CrewRow {
    int role_id = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    net::data::role::RoleAttr total_attr;
    int price = 0;    // the member's worth
    int quality = 0;  // aptitude, 1 the best
    int qianli = 0;   // potential
    int cengci = 0;
    int inTeam = 0;
    // The member's record as the crew bag held it when the row was built.
    std::shared_ptr<const net::data::role::RoleData> content;
    int potentialOfTea = 0;
    int totalPotentialOfTea = 0;
    int biguan_level = 0;
    bool iskaorou = false;
    bool isxiulian = false;
    int poolid = 0;
    std::shared_ptr<const engine::display::TextureAtlas> atlas;
};

}  // namespace client::ui::data::crew
