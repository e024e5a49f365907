/*
 * Draws the pieces that several shell lists put into their rows, each function adding its own part
 * to the cell it is given. They keep no state between calls and share one fixed layout: the icon
 * at the left, the texts from DETAILS_LEFT onwards.
 */
#include "client/ui/displays/renDao/RenDaoRowParts.h"

#include <memory>

#include "client/ui/GameUI.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/displays/renDao/RenDaoCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/List.h"

namespace client::ui::displays::renDao::rowParts {

namespace {

constexpr float DETAILS_LEFT = 130;
constexpr float BADGE_TIMES = 0.6f;
constexpr float LABEL_WIDTH = 110;

}  // namespace

void background(kit::Cell& cell) { cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}); }

// The data is set before the count is written, and the finished cell is then handed over to the
// row. The reference returned lets the caller adjust it or hang a tap on it. WIDTH also serves as
// the height when centring, so the icon is treated as square.
RenDaoCell& shell(kit::Cell& cell, const data::RenDaoItem& item, int count) {
    auto made = std::make_unique<RenDaoCell>(item.itemid, cell.poolId(), true);
    made->data = item;
    made->fengYin(false);
    made->count(count);
    return cell.build().put(std::move(made), kit::at(12, (cell.height() - RenDaoCell::WIDTH) / 2));
}

void details(kit::Cell& cell, const data::RenDaoItem& item, Value value, bool level) {
    const kit::Builder& row = cell.build();
    kit::TextStyle name = kit::styles::rowTitle();
    // Markup is off so that a name is shown exactly as it is stored.
    name.markup = false;
    cell.text(item.name, kit::area(240, 32).left(DETAILS_LEFT).top(8), name);
    engine::display::Image* badge =
        row.withAtlas(GameUI::atlas_icon())
            .image("icon_apt_" + std::to_string(item.apt), kit::at(DETAILS_LEFT, 42), BADGE_TIMES);
    // The level label is placed against the badge's right edge, so it is left out as well when the
    // badge picture is missing.
    if (level && badge)
        row.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = "level", .text = std::to_string(item.level)}),
                kit::rightOf(*badge, 12));
    // The labels run in one line, 120 apart (110 wide and a gap of 10): three attributes stand at
    // 130, 250 and 370.
    float x = DETAILS_LEFT;
    for (const auto& attribute : item.attributes()) {
        // With CURRENT a value of 35 at the item's level reads "+35"; with BASE the base value is
        // shown plain, as "35".
        const long long shown = value == Value::CURRENT ? attribute.valueAt(item.level) : attribute.base;
        const std::string text = value == Value::CURRENT ? "+" + std::to_string(shown) : std::to_string(shown);
        row.put(kit::iconLabel({.width = LABEL_WIDTH, .icon = attribute.key, .text = text}), kit::at(x, 78));
        x += LABEL_WIDTH + 10;
    }
}

void holder(kit::Cell& cell, const std::string& text) {
    if (text.empty()) return;
    // The row's title colour: it reads on the row's ground.
    kit::TextStyle style = kit::styles::rowText();
    style.color = kit::styles::rowTitle().color;
    style.markup = false;
    style.hAlign = engine::display::TextField::HAlign::RIGHT;
    auto& shown = cell.text(text, kit::area(260, 28).right(12).top(8), style);
    // The text is only for reading, so it doesn't take the taps made on the row.
    shown.setTouchable(false);
}

}  // namespace client::ui::displays::renDao::rowParts
