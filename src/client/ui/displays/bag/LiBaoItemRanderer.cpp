/*
 * Draws one item entry into a list cell: icon at the column's left edge, then name and quantity to
 * its right, all placed from the x and width the caller passes.
 */
#include "client/ui/displays/bag/LiBaoItemRanderer.h"

#include "client/FontSize.h"
#include "client/net/data/item/SimpleItemData.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::bag {

namespace {
constexpr float NAME_X = 110;
constexpr float LINE = 30;
}  // namespace

void LiBaoItemRanderer::fill(kit::Cell& cell, const net::data::item::SimpleItemData& entry, float x, float width,
                             std::uint32_t textcolor) {
    cell.itemIcon(entry.itemid, kit::at(x, 0));
    kit::TextStyle style;
    style.size = float(FontSize::LITTLE_SMALL());
    style.color = textcolor;
    style.markup = false;
    // The name takes y 0 to 60 and the quantity 60 to 90, within the row height of 100.
    cell.text(ItemNames::listName(entry.itemid), {x + NAME_X, 0, width - NAME_X, 2 * LINE}, style);
    cell.text(std::to_string(entry.quantity), {x + NAME_X, 2 * LINE, width - NAME_X, LINE}, style);
}

}  // namespace client::ui::displays::bag
