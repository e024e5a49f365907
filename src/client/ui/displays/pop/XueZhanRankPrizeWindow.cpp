/*
 * Presents a ranking prize, a congratulation with the rank over a gold and a silver line, and
 * claims it. The constructor keeps a share of the prize object, configUI reads the rank and
 * amounts from it, and the button leads to claim. A null prize is allowed and shows rank 0 and
 * zero amounts. The claim request goes through the shared blood-battle data manager and carries
 * nothing from the prize held here.
 */
#include "client/ui/displays/pop/XueZhanRankPrizeWindow.h"

#include <utility>

#include "client/FontSize.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/bag/ItemNames.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Sibling.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {

constexpr float HEIGHT = 660;
constexpr float CELL_LEFT = 60;
// The currency cells are a 100-pixel square whatever they report.
constexpr float CELL_SIDE = 100;

// A currency cell with its label to its right and the amount under the label.
void currencyLine(const kit::Builder& panel, std::unique_ptr<components::VJBaseControl> cell, float top,
                  const char* label, int amount) {
    panel.put(std::move(cell), kit::at(CELL_LEFT, top));
    // The texts are placed from the fixed square and not from the cell's own size. They start at x
    // = 60 + 100 + 20 = 180, and a cell at 110 has its label at 114 and its amount at 154.
    const kit::Box box{CELL_LEFT, top, CELL_SIDE, CELL_SIDE};
    kit::TextStyle style = kit::styles::windowBold();
    panel.text(label, kit::area(200, 34).left(box.x + box.width + 20).top(box.y + 4), style);
    // Changed between the two texts, so the label keeps the standard colour and the amount alone
    // takes this one.
    style.color = 0xFF8B1A1A;
    panel.text(std::to_string(amount), kit::area(200, 34).left(box.x + box.width + 20).top(box.y + 44), style);
}

}  // namespace

XueZhanRankPrizeWindow::XueZhanRankPrizeWindow(std::shared_ptr<net::data::battle::BattlePaihangPrize> prize)
    : KLPopupWindow(false, true), _prize(std::move(prize)) {
    setDesignHeight(HEIGHT);
}

XueZhanRankPrizeWindow::~XueZhanRankPrizeWindow() = default;

std::string XueZhanRankPrizeWindow::congratulation(int rank) {
    return "恭喜船长！在上次血战到底排行中，您的船队获得第" + std::to_string(rank) + "名，获得以下奖励：";
}

void XueZhanRankPrizeWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, GameUI::atlas_icon(), _subscriptions, panelBox());
    kit::TextStyle heading = kit::styles::windowHeading();
    heading.bold = true;
    panel.text(congratulation(_prize ? _prize->rank : 0), kit::area(0, 80).across(20).top(20), heading);
    // The heading ends at 100, so the gold cell starts 10 under it; the silver cell at 230 leaves
    // 20 below the gold one, which ends at 210.
    currencyLine(panel, components::KLCommonUI::getYuanBaoCell(), 110, bag::ItemNames::GOLD,
                 _prize ? _prize->yuanbao : 0);
    currencyLine(panel, components::KLCommonUI::getYinBiCell(), 230, bag::ItemNames::SILVER,
                 _prize ? _prize->yinbi : 0);
    // A second builder, because the button's picture comes from the popup atlas and its place is
    // measured from the bottom of the content box, not of the panel.
    const kit::Builder window(*this, GameUI::atlas_popupwindow(), _subscriptions, contentBox());
    window.button(kit::looks::redBig("text_lingqu"), kit::bottomCentre(0, -20), [this] { claim(); });
}

void XueZhanRankPrizeWindow::claim() {
    // The window closes right after the request is made and does not wait for an answer.
    data::xueZhanData().requestGainPaihangPrize();
    closeWindow();
}

}  // namespace client::ui::displays::pop
