#pragma once

#include <vector>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"

namespace client::ui::displays::family {

// The five columns of a guild line (place, name, leader, level, members) of the guild lists:
// 1, 3, 3, 1 and 1 ninths of the width.
std::vector<kit::Box> guildColumns(const kit::Box& box);
// A server's name or number in a column of those lists: one line, centred, never markup.
kit::TextStyle guildCellText();

}  // namespace client::ui::displays::family
