/*
 * Builds the offer of three bonuses: a tip and a picture at the top, three cards in the middle,
 * and the run's figures with the bonuses already held in the box below. The cards take their
 * attribute words from a sheet row and their costs from BattleNodeBuff, and a choose button sends
 * just its card's position. When even the first offer is too dear, build adds a continue button
 * that asks for the run's next step.
 */
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"

#include <utility>

#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/BattleBuffRow.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"

namespace client::ui::displays::qiyu {

namespace {

using net::data::battle::BattleNodeBuff;

// CARD_STEP is the card's width plus a gap of 10, and build repeats that gap as a plain number
// when it centres the row, so these change together.
constexpr float CARD_WIDTH = 160;
constexpr float CARD_HEIGHT = 278;
constexpr float CARD_STEP = 170;
constexpr float BAND = 120;

}  // namespace

XueZhanSelectedPropCell2_IOS::XueZhanSelectedPropCell2_IOS(Atlas cellAtlas, std::shared_ptr<BattleNodeBuff> buff)
    : XueZhanView(std::move(cellAtlas), ATLAS), _buff(std::move(buff)) {}

XueZhanSelectedPropCell2_IOS::~XueZhanSelectedPropCell2_IOS() = default;

std::string XueZhanSelectedPropCell2_IOS::runText(int gates, int stars, int remain) {
    return std::string("已闯过 ") + RED + std::to_string(gates) + END + " 关\n累计拥有船锚 " + RED +
           std::to_string(stars) + " " + END + "个   剩 " + RED + std::to_string(remain) + " " + END + "个";
}

// The words are compared with the data manager's constants, and the names returned are regions of
// the cell's atlas, not of this view's own.
std::string XueZhanSelectedPropCell2_IOS::pictureOf(const std::string& word) {
    using data::XueZhanDataManager;
    if (word == XueZhanDataManager::HP_TYPE) return "big_xue";
    if (word == XueZhanDataManager::ATK_TYPE) return "big_gong";
    if (word == XueZhanDataManager::MP_TYPE) return "big_cha";
    if (word == XueZhanDataManager::DEF_TYPE) return "big_fang";
    return {};
}

// The position must be a valid index into OFFER_COSTS; it also goes to the server as the choice.
// The button is returned by reference so that build can keep track of it.
components::KLButton& XueZhanSelectedPropCell2_IOS::PropCell(const kit::Builder& card, const Atlas& cellAtlas,
                                                             const Atlas& viewAtlas, const std::string& word,
                                                             int position, bool enabled) {
    const int cost = BattleNodeBuff::OFFER_COSTS[position];
    card.withAtlas(GameUI::atlas_icon2()).skin(kit::picture("teamBg", GameUI::atlas_icon2()), kit::area());
    const kit::Builder band = card.within(kit::area(0, BAND).top(0));
    const kit::Builder icons = band.withAtlas(GameUI::atlas_icon());
    if (auto* frame = icons.image("chengBian", kit::centre())) {
        // An unknown or empty word leaves the frame without a picture, but the card keeps its
        // bonus, price and button.
        const std::string picture = pictureOf(word);
        if (!picture.empty()) band.within(band.boxOf(*frame)).withAtlas(cellAtlas).image(picture, kit::centre());
    }
    kit::TextStyle centred = plateText(true);
    centred.bold = true;
    // One number serves as both bonus and price: a cost of 15 shows "+15%" here and 15 anchors at
    // the foot of the card.
    card.text("+" + std::to_string(cost) + "%", kit::area(0, 32).top(BAND), centred);
    auto price = card.row(kit::bottomCentre(0, -8), 4);
    price.text("消耗", {60, 32}, plateText(false));
    price.add(kit::iconLabel(
        {.width = 70, .icon = "anchor", .text = std::to_string(cost), .colour = welcome::UIConfig::COLOR_NEW_WHITE}));
    // The button hangs below the card's box, starting 10 under it in a strip 60 high; build
    // reserves these 70 when it places the cards.
    const kit::Builder below = card.within(kit::Box{0, card.height() + 10, card.width(), 60});
    // The lambda copies the position, since it runs long after this call has returned.
    auto& button = below.button({.up = "btn_red",
                                 .down = "btn_red_down",
                                 .icon = "btn_xuanzhe_upskin",
                                 .downIcon = "btn_xuanzhe_downskin",
                                 .icons = viewAtlas,
                                 .disabled = "btn_disabled",
                                 .disabledIcon = "btn_xuanzhe_disabledskin"},
                                kit::topCentre(), [position] {
                                    components::Loading::showLoading();
                                    data::xueZhanData().requestSeleteNodeBuff(position);
                                });
    button.setEnabled(enabled);
    return button;
}

void XueZhanSelectedPropCell2_IOS::build(const kit::Builder& page, const Backdrop& bg) {
    const BattleNodeBuff& buff = *_buff;
    const kit::Box tip = topPlate(page, bg, "tipSkin");
    kit::TextStyle centred = plateText(true);
    centred.vAlign = engine::display::TextField::VAlign::CENTER;
    page.text(TIP, tip, centred);
    const kit::Size strong = page.regionSize("strong");
    const float strongTop = tip.y + tip.height + 10;
    page.image("strong", kit::at((page.width() - strong.width) / 2, strongTop));

    const kit::Box box = wideInfoBox(page, bg);
    const kit::Builder info = page.within(box);
    constexpr float RUN_HEIGHT = 64;
    // Centres the two blocks as one: 64 for the run text, a gap of 5 and 32 for the bonus line
    // make 101. In a box 161 high, top is 30 and the bonus line starts at 99.
    const float top = (box.height - RUN_HEIGHT - 5 - 32) / 2;
    info.text(runText(buff.gates, buff.currStars, buff.starsRemain),
              kit::area(0, RUN_HEIGHT).left(25).right(25).top(top), boxText(false));
    buffsLine(info, 25, top + RUN_HEIGHT + 5, buff.hp, buff.atk, buff.def, buff.mp);

    // The row may be missing; the cards are then built with empty words and so without pictures.
    const common::dat::BattleBuffRow* row = common::dat::row(common::dat::BATTLE_BUFF_SHEET, buff.buff);
    const float space = box.y - (strongTop + strong.height);
    // Centres card and button together, 278 + 70 = 348 high, between the picture and the info box:
    // a space of 388 leaves 20 above and 20 below.
    const float cardsTop = strongTop + strong.height + (space - CARD_HEIGHT - 70) / 2;
    // Three cards and two gaps take 500, so on a page 640 wide the cards start at 70, 240 and 410.
    const float first = (page.width() - (3 * CARD_WIDTH + 2 * 10)) / 2;
    for (int i = 0; i < 3; ++i) {
        const kit::Builder card =
            page.within(kit::Box{first + float(i) * CARD_STEP, cardsTop, CARD_WIDTH, CARD_HEIGHT});
        // Added in order of position, so an index into _buttons is the offer's position.
        _buttons.emplace_back(
            &PropCell(card, cellAtlas(), ownAtlas(), row ? row->word(i) : std::string(), i, buff.canBuy(i)));
    }
    // Nothing affordable: the run goes on from here, by a button at the info box's right where
    // the other views have the ranking button.
    if (!buff.canBuy(0)) {
        _continue = &info.button(parts::cellButton(ownAtlas(), "btn_jixu_upskin", "btn_jixu_downskin"),
                                 kit::centreRight(-20), [] {
                                     components::Loading::showLoading();
                                     data::xueZhanData().requestOpen();
                                 });
    }
}

void XueZhanSelectedPropCell2_IOS::dispose() {
    if (disposed()) return;
    // The references are dropped before the base class disposes of the view that contains the
    // buttons.
    _buttons.clear();
    XueZhanView::dispose();
}

}  // namespace client::ui::displays::qiyu
