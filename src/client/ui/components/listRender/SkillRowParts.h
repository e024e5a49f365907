#pragma once

#include "client/ui/kit/Place.h"

namespace client::ui::data::skill {
struct SkillRow;
}
namespace client::ui::kit {
class Cell;
}
namespace engine::display {
class Image;
}
namespace client::ui::components {
class SkillIcon;
}

namespace client::ui::components::listRender {

// What the skill rows share: the row's background, the skill icon, the name, grade, level,
// attribute and worth lines, the holder's name, and the radio mark.
namespace SkillRowParts {

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_GAP = 10;

// Everything but the row's buttons and mark; gives the icon for its tap.
SkillIcon& details(kit::Cell& cell, const data::skill::SkillRow& row);
// The radio point of the shared icon atlas, with its mark when on.
engine::display::Image* radio(kit::Cell& cell, bool on, const kit::Place& place);

}  // namespace SkillRowParts

}  // namespace client::ui::components::listRender
