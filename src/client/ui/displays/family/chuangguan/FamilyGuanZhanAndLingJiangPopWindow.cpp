/*
 * Shows what a war prize brought, one line for the guild and two for the team, and asks for the
 * war replay when OK is tapped. linesOf turns the prize into three lines of item id, name and
 * count text, and configUI lays them out downwards with a running y. The prize is held by the
 * window from construction, so configUI needs no further data to draw it.
 */
#include "client/ui/displays/family/chuangguan/FamilyGuanZhanAndLingJiangPopWindow.h"

#include <memory>
#include <utility>

#include "client/Lang.h"
#include "client/common/dat/rows/BanghuiWarRows.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::family::chuangguan {

namespace {

constexpr float ROW_HEIGHT = 110;
constexpr float HEADING_HEIGHT = 40;
// The inner panel stands this far in from the frame's top and bottom (tall enough for its two
// headings and three rows), and the lines start this far inside it.
constexpr float PANEL_INSET = 25;
constexpr float PANEL_PADDING = 14;

// Takes the style by value, so turning markup off here leaves the caller's style as it was.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

// Silver is answered before the item sheet is consulted, since its name comes from a constant. An
// id of 0 or below, or one without a row, gives an empty name.
std::string nameOf(long long itemId) {
    if (itemId == FamilyGuanZhanAndLingJiangPopWindow::SILVER) return bag::ItemNames::SILVER;
    const auto* row = itemId > 0 ? common::dat::itemRow(itemId) : nullptr;
    return row ? row->infoOrRowName() : std::string();
}

}  // namespace

// Icons are later created with the id of the texture pool taken here.
FamilyGuanZhanAndLingJiangPopWindow::FamilyGuanZhanAndLingJiangPopWindow(net::data::banghui::BangWarPrize prize)
    : components::KLPopupWindow(true),
      _prize(std::move(prize)),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool()) {
    setDesignHeight(HEIGHT);
    setPanelOffsetHeight(PANEL_INSET);
}

FamilyGuanZhanAndLingJiangPopWindow::~FamilyGuanZhanAndLingJiangPopWindow() = default;

std::vector<FamilyGuanZhanAndLingJiangPopWindow::ItemLine> FamilyGuanZhanAndLingJiangPopWindow::linesOf(
    const net::data::banghui::BangWarPrize& prize) {
    // Without the war sheet both item ids fall back to 0. Their lines then have no name and no
    // icon, but the counts are still shown.
    const auto* info = common::dat::banghuiWarInfo();
    const long long chest = info ? info->rankPrizeItemId : 0;
    const long long stage = info ? info->gatePrizeItemId : 0;
    const auto line = [](long long id, int count) {
        return ItemLine{id, nameOf(id), Lang::substitute(COUNT, {count})};
    };
    // configUI picks these by index: 0 goes under the guild heading, 1 and 2 under the team
    // heading. Changing the order here means changing it there too.
    return {line(chest, prize.total), line(SILVER, prize.yinbi), line(stage, prize.itemCount)};
}

void FamilyGuanZhanAndLingJiangPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder window(*this, GameUI::atlas_icon(), _subscriptions, contentBox());
    const std::vector<ItemLine> lines = linesOf(_prize);
    // The headings and rows inside the decorated panel, the OK button on its lower edge.
    const kit::Box panel = panelBox();
    // Measured from the panel's top, the headings start at 14 and 184 and the rows at 64, 234 and
    // 344, so the last row ends at 454. Another row would need a taller panel.
    float y = panel.y + PANEL_PADDING;
    const auto heading = [&](const char* text) {
        window.text(text, kit::area().across(50).top(y).height(HEADING_HEIGHT), plain(kit::styles::windowBold()));
        y += HEADING_HEIGHT + 10;
    };
    // The text starts at 190 to leave room for the icon at 60. The name takes y + 10 to y + 50 and
    // the count y + 55 to y + 91, within the row's 110.
    const auto row = [&](const ItemLine& line) {
        if (line.itemId != 0)
            window.put(std::make_unique<components::ItemIcon2>(line.itemId, _pool.id()), kit::at(60, y));
        window.text(line.name, kit::area().left(190).right(50).top(y + 10).height(40),
                    plain(kit::styles::windowBold()));
        window.text(line.count, kit::area().left(190).right(50).top(y + 55).height(36),
                    plain(kit::styles::windowBody()));
        y += ROW_HEIGHT;
    };
    heading(GUILD_GAINS);
    row(lines[0]);
    y += 10;
    heading(TEAM_GAINS);
    row(lines[1]);
    row(lines[2]);
    kit::Look ok = kit::looks::redBig("text_ok");
    ok.icons = GameUI::atlas_popupwindow();
    // This strip is 100 high and begins 50 above the panel's bottom, so a button centred in it
    // straddles the edge.
    const kit::Builder edge = window.within({0, panel.y + panel.height - 50, panel.width, 100});
    // Only this button's handler asks for the replay; the request goes out before the window
    // closes.
    _ok = &edge.button(ok, kit::centre(), [this] {
        croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>().requestWatchWarReplay();
        closeWindow();
    });
}

}  // namespace client::ui::displays::family::chuangguan
