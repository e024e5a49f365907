#pragma once

#include <span>
#include <vector>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"

namespace client::ui::kit {
class Builder;
}  // namespace client::ui::kit

namespace client::ui::displays::family {

// Where the columns of a guild list's row (and of the headings above the list) stand: the box
// less a margin at both ends, so that a long name centred in the first or last column keeps
// clear of the row's frame.
kit::Box columnBand(const kit::Box& box);
// The five columns of a guild line (place, name, leader, level, members) of the guild lists:
// 1, 3, 3, 1 and 1 ninths of the box's column band.
std::vector<kit::Box> guildColumns(const kit::Box& box);
// A server's name or number in a column of those lists: one line, centred, never markup.
kit::TextStyle guildCellText();
// The white headings over a list's columns, one title a column.
void columnHeadings(const kit::Builder& page, const std::vector<kit::Box>& columns,
                    std::span<const char* const> titles);
// The headings of a guild line's five columns (place, name, leader, level, members) across the
// box.
void guildHeadings(const kit::Builder& page, const kit::Box& box);

}  // namespace client::ui::displays::family
