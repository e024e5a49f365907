/*
 * Builds the view of a node prize: a plate with the stretch's anchor count, a strip with either
 * the prizes and a claim button or a continue button, and an info box at the bottom. Claiming
 * sends the request and opens a window listing the same prizes; closing that window and pressing
 * continue both end in goOn, which asks for the run's next step. The item icons load through a
 * texture pool that the view holds until it is disposed.
 */
#include "client/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"

#include <utility>

#include "client/net/data/battle/BattleNodePrize.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/ItemIcon.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu {

namespace {

using net::data::battle::BattleNodePrize;
using net::data::item::SimpleItemData;

// These are design pixels; the prize offsets are measured from the strip's top left corner, and
// AMOUNT_TOP is measured from PRIZE_TOP, which puts the amounts at 135.
constexpr float TIP_HEIGHT = 70;
constexpr float HEADING = 30;
constexpr float PRIZE_TOP = 35;
constexpr float PRIZE_LEFT = 80;
constexpr float PRIZE_STEP = 120;
constexpr float AMOUNT_TOP = 100;

SimpleItemData item(int itemid, int quantity) {
    SimpleItemData made;
    made.itemid = itemid;
    made.quantity = quantity;
    return made;
}

}  // namespace

// The pool's callback flattens this view and captures it by pointer, so the handle must not
// outlive the view.
XueZhanPrizeCell_IOS::XueZhanPrizeCell_IOS(Atlas cellAtlas, std::shared_ptr<BattleNodePrize> prize)
    : XueZhanView(std::move(cellAtlas), ATLAS),
      _prize(std::move(prize)),
      _pool(common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); })) {}

XueZhanPrizeCell_IOS::~XueZhanPrizeCell_IOS() = default;

// A stretch is five gates long and includes its last one: gate 10 gives "6-10".
std::string XueZhanPrizeCell_IOS::stretchText(int gate, int nodeStars) {
    return std::string(RED) + std::to_string(gate - 4) + "-" + std::to_string(gate) + "关" + END + "得船锚数:" + RED +
           std::to_string(nodeStars) + END;
}

// The best must be beaten, not just equalled: 18 against 15 announces a lead of 3, while 15
// against 15 takes the second text, which names the best instead of the difference.
std::string XueZhanPrizeCell_IOS::headingText(int nodeStars, int maxStars) {
    const int d = nodeStars - maxStars;
    if (d > 0) return std::string("超出今天最佳成绩") + BLACK + std::to_string(d) + "船锚" + END + "，获得";
    return std::string("未超出今天最佳成绩") + BLACK + std::to_string(maxStars) + "船锚" + END + "，无缘奖励";
}

// Gold and silver have no item entry of their own here, so they go in under the ids -1 and -2; a
// zero amount is left out. The order matches the strip drawn in build.
std::vector<SimpleItemData> XueZhanPrizeCell_IOS::shownItems(const BattleNodePrize& prize) {
    std::vector<SimpleItemData> items;
    if (prize.yuanbao > 0) items.push_back(item(-1, prize.yuanbao));
    if (prize.yinbi > 0) items.push_back(item(-2, prize.yinbi));
    for (const auto& entry : prize.items) items.push_back(item(entry.itemid, entry.quantity));
    return items;
}

void XueZhanPrizeCell_IOS::build(const kit::Builder& page, const Backdrop& bg) {
    const BattleNodePrize& prize = *_prize;
    const kit::Box tip = topPlate(page, bg, "tipSkin", TIP_HEIGHT);
    const kit::Builder plate = page.within(tip);
    auto first = plate.row(kit::topCentre(0, 2), 4);
    first.text(std::string("每过") + RED + "5" + END + "关，就有奖励:", {250, 32}, plateText(false));
    first.add(
        kit::iconLabel({.width = 50, .icon = "anchor", .text = "1", .colour = welcome::UIConfig::COLOR_NEW_WHITE}));
    plate.text(stretchText(prize.gate, prize.nodeStars), kit::area(0, 32).bottom(2), plateText(true));

    const kit::Builder shared = page.withAtlas(GameUI::atlas_icon2());
    const kit::Size stripSize = shared.regionSize("listBg");
    const kit::Box strip =
        page.box(kit::area(stripSize.width, stripSize.height).centreX().top(tip.y + tip.height + 10));
    shared.skin(kit::picture("listBg", GameUI::atlas_icon2()), strip);
    const kit::Builder prizes = page.within(strip);
    const kit::TextStyle heading = boxText(true);
    prizes.text(headingText(prize.nodeStars, prize.maxStars), kit::area(0, HEADING).top(2), heading);
    // This choice fills exactly one of _claim and _continue; the other reference stays empty.
    if (prize.offersPrize()) {
        float x = PRIZE_LEFT;
        // Writes the amount under the prize just placed and then moves x on one step, so it must
        // run once after each add. Prizes close up with no gaps: with no gold, silver stands at 80
        // and the first item at 200.
        auto amountUnder = [&](const std::string& amount) {
            kit::TextStyle style = boxText(true);
            // The amount is plain digits, so markup is turned off.
            style.markup = false;
            prizes.text(amount, kit::Box{x - 10, PRIZE_TOP + AMOUNT_TOP, 100, 26}, style);
            x += PRIZE_STEP;
        };
        if (prize.yuanbao > 0) {
            prizes.add(components::KLCommonUI::getYuanBaoCell(), kit::at(x, PRIZE_TOP));
            amountUnder(std::to_string(prize.yuanbao));
        }
        if (prize.yinbi > 0) {
            prizes.add(components::KLCommonUI::getYinBiCell(), kit::at(x, PRIZE_TOP));
            amountUnder(std::to_string(prize.yinbi));
        }
        for (const auto& entry : prize.items) {
            prizes.add(std::make_unique<kit::ItemIcon>(entry.itemid, _pool.id()), kit::at(x, PRIZE_TOP));
            amountUnder(std::to_string(entry.quantity));
        }
        _claim = &prizes.button({.up = "btn_red",
                                 .down = "btn_red_down",
                                 .icon = "text_lingqujiangli1",
                                 .downIcon = "text_lingqujiangli2",
                                 .disabled = "btn_disabled"},
                                kit::centreRight(-20), [this] { claim(); });
    } else {
        // The offset of half the heading's height centres the button in the space below the
        // heading.
        _continue = &prizes.button(
            {.up = "btn_red", .down = "btn_red_down", .icon = "text_jixuxuezhan1", .downIcon = "text_jixuxuezhan2"},
            kit::centre(0, HEADING / 2), [] { goOn(); });
    }

    const kit::Box box = wideInfoBox(page, bg);
    page.within(box).text(INFO, kit::area(0, 80).left(10).right(10).top(10), boxText(false));
}

void XueZhanPrizeCell_IOS::claim() {
    auto* button = _claim.get();
    // Without a prize there is no claim button, and after the first claim it is disabled; in both
    // cases the call does nothing.
    if (!button || !button->isEnabled()) return;
    // One claim: the server grants the prize once.
    button->setEnabled(false);
    data::xueZhanData().requestGainNodePrize();
    auto window = std::make_unique<bag::LiBaoInfoWindow>(shownItems(*_prize));
    // However the window is closed, the run goes on: the claim button is spent, so the view
    // would have nothing else to go on by.
    window->closeFun = [] { goOn(); };
    components::KLPopUpManager::addPopUp(std::move(window));
}

void XueZhanPrizeCell_IOS::goOn() {
    components::Loading::showLoading();
    data::xueZhanData().requestOpen();
}

// A second call returns at once. The pool handle is released before the base class disposes of the
// view.
void XueZhanPrizeCell_IOS::dispose() {
    if (disposed()) return;
    _pool.reset();
    XueZhanView::dispose();
}

}  // namespace client::ui::displays::qiyu
