#pragma once

#include <cstdint>
#include <string>

#include "client/ui/kit/Place.h"
#include "client/ui/kit/TextStyle.h"

namespace client::net::data::equip {
class EquipData;
}
namespace client::ui::data {
struct EquipRow;
}
namespace client::ui::kit {
class Builder;
class Cell;
}  // namespace client::ui::kit
namespace client::ui::components {
class KLIconLabel;
}
namespace engine::display {
class Image;
}

namespace client::ui::components::listRender {

// What the equipment rows share: the row's frame and text lines, and the item pop-up a tap on
// an owned piece's icon opens.
namespace EquipRowParts {

constexpr float ROW_HEIGHT = 112;
constexpr float ROW_GAP = 10;

// The rows' text lines, dark on the row's background.
kit::TextStyle line();
// The row's background over the whole cell.
void background(kit::Cell& cell);
// An icon of the shared icon atlas ("icon_" + name) followed by a text, its top left at the place.
KLIconLabel& iconLabel(const kit::Builder& build, const std::string& icon, const std::string& text,
                       const kit::Place& place, float width = 140, std::uint32_t color = 0);
// The same on the dark strip the windows lay over a card.
KLIconLabel& lightIconLabel(const kit::Builder& build, const std::string& icon, const std::string& text,
                            const kit::Place& place, float width = 140);
// The name line, the grade icon, the level and attribute labels and the worth line with the
// refine stage of an owned piece, right of its icon.
void details(kit::Cell& cell, const data::EquipRow& row);
// A row's tick or radio mark, on or off, from the shared icon atlas.
engine::display::Image* mark(kit::Cell& cell, bool on, const kit::Place& place);
// "已装备于" and the wearer's name at the top right; nothing for a piece nobody wears.
void wearer(kit::Cell& cell, const data::EquipRow& row);
// What the equipment page's rows show before their own buttons or box: the background, the
// piece's icon (a tap opens its pop-up, kind 1 or the gem-mode kind 4), its details and wearer.
void header(kit::Cell& cell, const data::EquipRow& row);
// Opens the pop-up of an owned piece from a list: the gem-mode window of the given kind while
// gems are on, else the information panel of the given kind.
void openItemPopup(const net::data::equip::EquipData& equip, int infoKind, int gemKind);
// The player's level; 0 before the player record.
int playerLevel();
bool gemsOn();

}  // namespace EquipRowParts

}  // namespace client::ui::components::listRender
