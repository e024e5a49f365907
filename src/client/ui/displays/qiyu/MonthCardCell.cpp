/*
 * Shows the month's recharge, the time left on a month card, and either the card offers or the
 * claim button. A draw builds both alternatives with placeholder texts and keeps references to the
 * parts that change; updateView then fills them from the stored query reply and shows the
 * alternative that fits. Without a reply the draw asks for one, and setData runs the same update
 * when it comes. Buying checks the recharge from that reply before it sends, and a successful gain
 * reply disables the claim button directly.
 */
#include "client/ui/displays/qiyu/MonthCardCell.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/pop/MonthCardPopWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;
using welcome::UIConfig;

// Starts from the strip's line style and turns it into a wrapped block read from the top left, as
// the rules run over several lines.
kit::TextStyle rulesStyle() {
    kit::TextStyle style = parts::stripLine(UIConfig::COLOR_NEW_WHITE, false);
    style.hAlign = engine::display::TextField::HAlign::LEFT;
    style.vAlign = engine::display::TextField::VAlign::TOP;
    style.wordWrap = true;
    return style;
}

}  // namespace

MonthCardCell::MonthCardCell() : HubCell(Kind::MONTH_CARD, ATLAS) {}

MonthCardCell::~MonthCardCell() = default;

std::string MonthCardCell::timeLine(long long remain) {
    return parts::remainLine(remain, "月卡有效时间剩余", "尚未购买月卡");
}

void MonthCardCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Box bar = countBar(cell, bg);
    const kit::Builder onBar = cell.within(bar);
    auto total = onBar.row(kit::centre(), 4);
    parts::fitText(total, "当月累计充值：", parts::boldLine(UIConfig::COLOR_NEW_WHITE, false));
    if (auto icon = onBar.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) total.add(std::move(icon));
    // The 0 stands until updateView writes the total from a reply.
    _recharge = &parts::fitText(total, "0", parts::boldLine(UIConfig::COLOR_NEW_YELLOW, false));

    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder time = cell.within(kit::area(strip.width, strip.height).centreX().top(bar.y + bar.height));
    shared.within(time.box()).image("tipSkin", kit::topLeft());
    _time = &time.text("月卡有效时间将在1分钟之内结束", kit::area().across(10), parts::plainLine(UIConfig::COLOR_RED));

    // The recharge bar: its ground, the fill over it and the frame, with the ticks at each fifth.
    const kit::Size ground = cell.regionSize("bar_hp_bg");
    // The page is stacked downwards from the count bar: the time strip starts at its bottom edge
    // and the progress bar 13 below the strip.
    const float barTop = time.box().y + time.box().height + 13;
    const kit::Builder progress = cell.within(kit::area(ground.width, ground.height).centreX().top(barTop));
    progress.image("bar_hp_bg", kit::topLeft());
    // Kept by reference because updateView scales it; the frame is drawn after it and so lies on
    // top.
    _fill = progress.image("bar_hp_fillskin", kit::topLeft());
    _barWidth = ground.width;
    progress.image("bar_hp_mask", kit::centreX(-8));
    // Each label box is 100 wide and centred on its tick. With a ground 500 wide, tick 1 has its
    // box from 50 to 150 around x 100 and reads 100. The labels go in hundreds because a fifth of
    // BAR_MAX is 100, so they must change along with it.
    for (int tick = 1; tick <= 4; ++tick)
        progress.text(std::to_string(tick * 100), kit::Box{ground.width * tick / 5 - 50, ground.height, 100, 24},
                      parts::plainLine(UIConfig::COLOR_NEW_WHITE));
    const float frameBottom = progress.box().y + progress.box().height;

    const kit::Size rules = shared.regionSize("bottom");
    const kit::Builder rulesPanel = cell.within(
        kit::area(rules.width, rules.height).centreX().bottom(cell.height() - (bg.box.y + bg.box.height) + 20));
    shared.within(rulesPanel.box()).image("bottom", kit::topLeft());
    rulesPanel.text(RULES, kit::area().across(20).top(10), rulesStyle());

    // One parent for both offer rows, so that updateView can show or hide them with a single call.
    auto& offers = cell.container().addChild(std::make_unique<engine::display::Sprite>());
    _offers = &offers;
    const kit::Size rowGround = shared.regionSize("listBg_none");
    // The 24 clears the tick labels, which hang below the bar with that height, and the 10 is the
    // gap after them.
    float rowTop = frameBottom + 24 + 10;
    for (const Card& card : CARDS) {
        const kit::Builder row =
            cell.into(offers).within(kit::area(rowGround.width, rowGround.height).centreX().top(rowTop));
        row.withAtlas(GameUI::atlas_icon2()).image("listBg_none", kit::topLeft());
        auto* picture = row.image(card.picture, kit::centreLeft(10));
        // Texts start 10 to the right of the card's picture, or at a fixed 120 when the picture
        // could not be made.
        const float textLeft = picture ? row.boxOf(*picture).x + row.boxOf(*picture).width + 10 : 120;
        auto price = row.row(kit::at(textLeft, 12), 0);
        parts::platedText(row, price, std::to_string(card.type), parts::boldLine(UIConfig::COLOR_RED, false));
        parts::fitText(price, "元月卡", parts::boldLine(UIConfig::COLOR_SHEN_ZHONG, false));
        auto daily = row.row(kit::at(textLeft, rowGround.height / 2 + 4), 2);
        const kit::TextStyle dark = parts::plainLine(UIConfig::COLOR_SHEN_ZHONG, false);
        parts::fitText(daily, "每天", dark);
        parts::goldLabel(row, daily, card.daily, dark);
        parts::fitText(daily, "×30天=", dark);
        // The total is computed from the daily gold: 100 a day shows 3000 and 170 shows 5100. The
        // factor has to agree with the 30 days written in the text before it.
        parts::goldLabel(row, daily, card.daily * 30, dark);
        auto& button = row.button(parts::cellButton(atlas(), "buy_up", "buy_down"), kit::centreRight(-10),
                                  [this, type = card.type] { buy(type); });
        button.setName(card.button);
        (card.type == 30 ? _buy30 : _buy50) = &button;
        rowTop += rowGround.height + 5;
    }
    // Centres the claim button between the progress bar and the rules. With the bar ending at 400,
    // the rules starting at 700 and a button 80 high, its top is 400 + 150 - 40 = 510.
    const float room = rulesPanel.box().y - frameBottom;
    _claim = &cell.button(parts::cellButton(atlas(), "get_up", "get_down", "get_disabled"),
                          kit::topCentre(0, frameBottom + room / 2 - cell.regionSize("get_up").height / 2),
                          [this] { claim(); });
    // Comes last because updateView skips parts whose reference is not set; run earlier, it would
    // leave them with their placeholders.
    if (_res)
        updateView();
    else
        data::qiyuData().requestMonthCardQuery();
}

void MonthCardCell::updateView() {
    if (!_res || !drawn()) return;
    // An amount of 0 stands for no card; any other amount swaps the offers for the claim button
    // and is what claim() sends back.
    const bool owned = _res->amount != 0;
    if (auto* offers = _offers.get()) offers->setVisible(!owned);
    if (auto* button = _claim.get()) {
        button->setVisible(owned);
        button->setEnabled(!_res->value);
    }
    // The cast comes before the division, which would otherwise drop the fraction. A recharge of
    // 250 gives 0.5; one of 800 is held at 1 while the number beside the label still reads 800.
    _barValue = std::clamp(static_cast<double>(_res->consume) / BAR_MAX, 0.0, 1.0);
    // The full width is taken from scaleY, which stays untouched. Multiplying the current scaleX
    // instead would shrink the fill further with every update: at scale 0.8 and half full, 0.4 and
    // then 0.2.
    if (auto* fill = _fill.get()) fill->setScaleX(fill->scaleY() * static_cast<float>(_barValue));
    if (auto* text = _recharge.get()) text->setText(std::to_string(_res->consume));
    if (auto* line = _time.get()) line->setText(timeLine(_res->remain));
}

void MonthCardCell::setData(kit::From<ClientDataType::MONTH_CARD_QUERY>,
                            const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongQueryRes>& res) {
    _res = res;
    updateView();
}

void MonthCardCell::setData(kit::From<ClientDataType::MONTH_CARD_GAIN>,
                            const std::shared_ptr<net::data::huodong::cz::MonthCardHuodongGainRes>& res) {
    // An amount of 0 ends here without a notice and leaves the button as it was.
    if (res->amount == 0) return;
    if (auto* button = _claim.get()) button->setEnabled(false);
    croe::GameHandle::getInstance().addSystemNotice(CLAIMED_NOTICE);
}

// Without a record the recharge counts as 0, so either card leads to the prompt. With 320
// recharged, card 30 needs 300 and is requested, while card 50 needs 500 and opens the prompt with
// the 180 still lacking. Reaching the amount exactly is enough, and a type not in CARDS does
// nothing.
void MonthCardCell::buy(int cardType) {
    const int consume = _res ? _res->consume : 0;
    for (const Card& card : CARDS) {
        if (card.type != cardType) continue;
        if (consume < card.recharge) {
            components::KLPopUpManager::addPopUp(
                std::make_unique<pop::MonthCardPopWindow>(_res, card.type, card.recharge - consume));
            return;
        }
        data::qiyuData().requestBuyMonthCard(card.type);
    }
}

void MonthCardCell::claim() {
    // The request needs the owned card's amount from the record, so a tap before the first reply
    // sends nothing.
    if (_res) data::qiyuData().requestGainMonthCardPrize(_res->amount);
}

components::KLButton* MonthCardCell::buyButton(int cardType) const {
    // Every type but 30 yields the second button, the same split drawUI uses when it stores them.
    // A third card would need a reference of its own in both places.
    return cardType == 30 ? _buy30.get() : _buy50.get();
}
components::KLButton* MonthCardCell::claimButton() const { return _claim.get(); }
engine::display::TextField* MonthCardCell::timeText() const { return _time.get(); }
engine::display::TextField* MonthCardCell::rechargeText() const { return _recharge.get(); }
// False before the first draw as well as while a card is owned.
bool MonthCardCell::offersShown() const {
    auto* offers = _offers.get();
    return offers && offers->visible();
}

}  // namespace client::ui::displays::qiyu
