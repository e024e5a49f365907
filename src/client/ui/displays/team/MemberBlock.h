#pragma once

#include <string>

#include "client/ui/kit/Builder.h"

namespace client::net::data::role {
class RoleData;
}
namespace client::ui::components {
class RoleHeadCell;
}

namespace client::ui::displays::team {

// The member as the growth pages head it: the head cell, the bold name, the quality mark and
// the level, in a box 110 design pixels high. Gives the head cell, which the page flattens
// when its face has loaded.
components::RoleHeadCell& memberBlock(const kit::Builder& box, const net::data::role::RoleData& role, int poolId);

// The display name of an item from its table row ("info" "name", or the row's own "name").
std::string itemName(long long itemId);

}  // namespace client::ui::displays::team
