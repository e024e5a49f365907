/*
 * Builds the bait page with placeholder counts, then asks the server for the state as the
 * constructor's last act. The button handlers check gold or potential locally, raise the loading
 * display and send a request; the bait, gain and prices on show change only when onState or onTrip
 * takes a reply. _preAddQianli carries the gain of the hooked bait from one reply to the next, so
 * onTrip has to use it before storing the new one. When a reply has no trips left, both end by
 * handing the coupon counts to the hub for the exchange.
 */
#include "client/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/croe/UiData.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "client/ui/kit/IconLabel.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::qiyu::kaorou {

namespace {

using data::KaoRouDataManager;
using game::dataCenter::ClientDataType;
using welcome::UIConfig;

constexpr float TIP_TOP = 20;
constexpr float PANEL_TOP = 80;
constexpr float PANEL_WIDTH = 580;
constexpr float PANEL_HEIGHT = 390;
// The bait row in the panel: the first and last centres this far in from its sides, this far
// down from its top.
constexpr float BAIT_SIDE = 75;
constexpr float BAIT_DOWN = 70;
// This and the next offsets down count from the panel's top. With HEAD reserving 100 below 170,
// the ratio line starts at 274 and the gain line at 304.
constexpr float NAME_DOWN = 130;
constexpr float HEAD_DOWN = 170;
constexpr float HEAD = 100;
constexpr float BUTTON_DOWN = 200;
constexpr float BUTTON_SIDE = 30;
constexpr float LABEL_WIDTH = 140;
constexpr float LINE_HEIGHT = 30;

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

std::string KaoRouDianCanPage::tipText(int trips) {
    return "每次选饵可获得<font color='#FF0000'>1</font>张优惠券   今日可垂钓：<font color='#FF0000'>" +
           std::to_string(trips) + "</font>次";
}

KaoRouDianCanPage::KaoRouDianCanPage(kit::Builder::Atlas atlas, const kit::Box& box,
                                     const data::crew::FishingPick& pick)
    : _atlas(std::move(atlas)),
      _box(box),
      _roleid(pick.roleid),
      _potentialOfTea(pick.potentialOfTea),
      _totalPotentialOfTea(pick.totalPotentialOfTea) {
    // The callback looks _head up when it runs instead of capturing a head, because placeHead
    // replaces the head whenever the member changes. A reference that is empty by then is skipped.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* head = _head.get()) head->flatten();
    });
    const kit::Builder page = builder();
    page.imageOfHeight("cell_bg", page.height(), kit::topCentre());
    const kit::Box tip = parts::wideStrip(page, TIP_TOP);
    _tip = &page.text(tipText(0), kit::Box{tip.x + 20, tip.y, tip.width - 40, tip.height},
                      parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));
    _panel = page.box(kit::area(PANEL_WIDTH, PANEL_HEIGHT).centreX().top(PANEL_TOP));
    page.skin(kit::picture("cell_bg1"), _panel);
    const kit::Builder panel = page.within(_panel);

    // The space between bait centres: (580 - 2 * 75) / 4 = 107.5, so the centres lie at 75, 182.5,
    // 290, 397.5 and 505, the last again 75 from the panel's side.
    const float step = (PANEL_WIDTH - 2 * BAIT_SIDE) / float(BAITS - 1);
    for (int i = 0; i < BAITS; ++i) {
        const std::string bait = BAIT_NAMES[std::size_t(i)];
        const std::string region = bait + "_icon";
        const kit::Size size = panel.regionSize(region);
        const float centreX = BAIT_SIDE + step * float(i);
        if (auto* icon = panel.image(region, kit::at(centreX - size.width / 2, BAIT_DOWN - size.height / 2))) {
            // Scaled about its middle: the pivot at its centre, the place kept.
            const float base = icon->scaleX();
            // The base scale must be read before setScale below changes it. Pivots are in unscaled
            // units while x and y are in the panel's, hence the division and the later
            // multiplication: an icon 80 wide at base 0.5 gets pivot 80 and moves right by 40, so
            // its picture stays where it was placed.
            _baseScale[std::size_t(i)] = base;
            icon->setPivotX(icon->width() / 2 / base);
            icon->setPivotY(icon->height() / 2 / base);
            icon->setX(icon->x() + icon->pivotX() * base);
            icon->setY(icon->y() + icon->pivotY() * base);
            icon->setScale(base * (i == 0 ? SHOWN_SCALE : OTHER_SCALE));
            icon->setAlpha(i == 0 ? 1 : OTHER_ALPHA);
            _icons[std::size_t(i)] = icon;
        }
        if (auto* name = panel.image(bait + "_txt", kit::topCentre(0, NAME_DOWN))) {
            name->setVisible(false);
            _names[std::size_t(i)] = name;
        }
    }
    placeHead();
    _ratio = &panel.text(" ", kit::area(200, LINE_HEIGHT).centreX().top(HEAD_DOWN + HEAD + 4),
                         parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    _gain = &panel.text(gainText(2), kit::area(200, LINE_HEIGHT).centreX().top(HEAD_DOWN + HEAD + 4 + LINE_HEIGHT),
                        parts::boldLine(0xffd700));
    if (auto* ratio = _ratio.get())
        ratio->setText(std::to_string(_potentialOfTea) + "/" + std::to_string(_totalPotentialOfTea));

    _top = &panel.button(parts::cellButton(panel.atlas(), "btn_niupai_click", "btn_niupai_clicked", "btn_niupai_dis"),
                         kit::topLeft(BUTTON_SIDE, BUTTON_DOWN), [this] { onTopBait(); });
    const kit::Box topBox = panel.boxOf(*_top);
    panel.put(kit::iconLabel({.width = LABEL_WIDTH,
                              .icon = "gold",
                              .text = std::to_string(KaoRouDataManager::NIUPAI_PRICE),
                              .colour = UIConfig::COLOR_NEW_WHITE}),
              kit::at(topBox.x + (topBox.width - LABEL_WIDTH / 2) / 2, topBox.y + topBox.height + 4));
    _choose =
        &panel.button(parts::cellButton(panel.atlas(), "btn_diancan_click", "btn_diancan_clicked", "btn_diancan_dis"),
                      kit::topRight(-BUTTON_SIDE, BUTTON_DOWN), [this] { onChooseBait(); });
    const kit::Box chooseBox = panel.boxOf(*_choose);
    _free = &panel.text(freeText(_freeCount),
                        kit::Box{chooseBox.x, chooseBox.y + chooseBox.height + 4, chooseBox.width, LINE_HEIGHT},
                        parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    _priceBox = {chooseBox.x + (chooseBox.width - LABEL_WIDTH / 2) / 2, chooseBox.y + chooseBox.height + 4, LABEL_WIDTH,
                 LINE_HEIGHT};
    auto& price = panel.put(
        kit::iconLabel({.width = LABEL_WIDTH, .icon = "gold", .text = "0", .colour = UIConfig::COLOR_NEW_WHITE}),
        kit::at(_priceBox.x, _priceBox.y));
    // The price and the free count share the same place under the choose button, so one of them
    // has to be hidden. onState switches between them.
    price.setVisible(false);
    _price = &price;

    const float below = _panel.y + _panel.height;
    const kit::Builder foot = page.within(kit::Box{0, below, page.width(), page.height() - below});
    kit::Look fish = kit::looks::skinned("btn_zhong", "btn_zhong_down", "btn_kaichi_click");
    fish.downIcon = "btn_kaichi_clicked";
    fish.icons = page.atlas();
    _fish = &foot.button(fish, kit::centre(), [this] { onFish(); });
    _coupons = &foot.text(couponText(0), kit::area(260, LINE_HEIGHT).left(30).bottom(10),
                          parts::boldLine(UIConfig::COLOR_NEW_WHITE, false));
    KaoRouDataManager& model = data::kaorouData();
    // Until the reply reaches onState, the tip and coupon line show 0, no bait name is visible and
    // _preAddQianli is 0.
    model.requestQuery();
}

KaoRouDianCanPage::~KaoRouDianCanPage() = default;

kit::Builder KaoRouDianCanPage::builder() { return kit::Builder(*this, _atlas, _subscriptions, _box); }

engine::display::Image* KaoRouDianCanPage::baitIcon(int bait) const {
    return bait >= 0 && bait < BAITS ? _icons[std::size_t(bait)].get() : nullptr;
}

// Builds a new head for _roleid, so _roleid must be set first. The old head is removed before the
// new one is added, otherwise two would lie on top of each other. A tap on the head opens the crew
// picker.
void KaoRouDianCanPage::placeHead() {
    if (auto* old = _head.get()) old->removeFromParent(true);
    const kit::Builder panel = builder().within(_panel);
    auto& head =
        panel.add(std::make_unique<components::RoleHeadCell>(_roleid, _pool.id()), kit::topCentre(0, HEAD_DOWN));
    panel.onTap(head, [] { openFishingPicker(); });
    _head = &head;
}

void KaoRouDianCanPage::updateRoleCell(const data::crew::FishingPick& pick) {
    _roleid = pick.roleid;
    _potentialOfTea = pick.potentialOfTea;
    _totalPotentialOfTea = pick.totalPotentialOfTea;
    placeHead();
    refreshRatio();
}

// Takes the potential from the role bag, which may be newer than the pick the page was built with.
// Without bag data, or when the member is not in it, the field keeps its last text.
void KaoRouDianCanPage::refreshRatio() {
    const auto bag = centre().get(ClientDataType::ROLE_BAG_DATA);
    if (!bag) return;
    const auto* member = data::RoleDataManger::getRoleInBag(_roleid, bag.get());
    if (!member) return;
    if (auto* ratio = _ratio.get())
        ratio->setText(std::to_string(member->potentialOfTea) + "/" + std::to_string(member->totalPotentialOfTea()));
}

// With the last bait, position 4, on the hook there is no better one to get, so both the choice
// and the top bait are disabled; a lower position enables them again.
void KaoRouDianCanPage::showButtons(int pos) {
    const bool enabled = pos != BAITS - 1;
    if (auto* top = _top.get()) top->setEnabled(enabled);
    if (auto* choose = _choose.get()) choose->setEnabled(enabled);
}

void KaoRouDianCanPage::showBait(int pos) {
    // Keeps the array accesses below in range: a position of 7 becomes 4, and -1 becomes 0.
    pos = std::clamp(pos, 0, BAITS - 1);
    for (int i = 0; i < BAITS; ++i)
        if (auto* name = _names[std::size_t(i)].get()) name->setVisible(i == pos);
    _shownName = std::string(BAIT_NAMES[std::size_t(pos)]) + "_txt";
    // The names are set before this return because _current starts at 0 with icon 0 already
    // highlighted: a first reply with position 0 needs no tween, yet its name is still hidden.
    if (pos == _current) return;
    _current = pos;
    engine::display::Stage* onStage = stage();
    for (int i = 0; i < BAITS; ++i) {
        auto* icon = _icons[std::size_t(i)].get();
        if (!icon) continue;
        const float scale = _baseScale[std::size_t(i)] * (i == pos ? SHOWN_SCALE : OTHER_SCALE);
        const float alpha = i == pos ? 1 : OTHER_ALPHA;
        // The juggler is reached through the stage, so a page that is not on stage takes the final
        // scale and alpha at once.
        if (!onStage) {
            icon->setScale(scale);
            icon->setAlpha(alpha);
            continue;
        }
        onStage->juggler().tween(*icon, TWEEN_SECONDS, "easeInOut").scaleTo(scale).fadeTo(alpha);
    }
}

// Passes on a fresh result holding only the two coupon counts, as that is all the exchange page is
// built from. Without a current hub page nothing happens.
void KaoRouDianCanPage::showExchange(const net::data::huodong::TeaQueryResult& reply) {
    auto coupons = std::make_shared<net::data::huodong::TeaQueryResult>();
    coupons->teaBagCountToday = reply.teaBagCountToday;
    coupons->teaBagCount = reply.teaBagCount;
    if (auto* hub = QiYuPage::current()) hub->setData(ClientDataType::KAOROU_DUIHUAN.name(), croe::UiData(coupons));
}

void KaoRouDianCanPage::onState(const net::data::huodong::TeaQueryResult& state) {
    const int pos = std::clamp(state.pos, 0, BAITS - 1);
    if (auto* gain = _gain.get()) gain->setText(gainText(GAINS[std::size_t(pos)]));
    // Remembered for the next onFish check and for the result window of the next trip. Position 2,
    // for example, stores 4.
    _preAddQianli = GAINS[std::size_t(pos)];
    showButtons(state.pos);
    showBait(state.pos);
    if (auto* coupons = _coupons.get()) coupons->setText(couponText(state.teaBagCountToday));
    // Free choices left today. Once chooseCount reaches TOTAL_FREE_COUNT this is 0 or less, and
    // the label changes from the free count to the gold price.
    _freeCount = KaoRouDataManager::TOTAL_FREE_COUNT - state.chooseCount;
    if (_freeCount <= 0) {
        if (auto* free = _free.get()) free->setVisible(false);
        if (auto* price = dynamic_cast<components::KLIconLabel*>(_price.get())) {
            price->setText(std::to_string(state.yuanbaoCost));
            price->setVisible(true);
        }
        // Kept because onChooseBait checks the player's gold against it before a paid choice.
        _dianCanPrize = state.yuanbaoCost;
    } else {
        if (auto* price = _price.get()) price->setVisible(false);
        if (auto* free = _free.get()) {
            free->setText(freeText(_freeCount));
            free->setVisible(true);
        }
    }
    if (state.drinkCount <= 0) {
        if (auto* tip = _tip.get()) tip->setText(tipText(0));
        // Handing over comes last because the hub can put the exchange in place of this page.
        // Nothing here should touch the page after it.
        return showExchange(state);
    }
    if (auto* tip = _tip.get()) tip->setText(tipText(state.drinkCount));
    refreshRatio();
}

void KaoRouDianCanPage::onTrip(const net::data::huodong::TeaQueryResult& trip) {
    const int pos = std::clamp(trip.pos, 0, BAITS - 1);
    if (auto* gain = _gain.get()) gain->setText(gainText(GAINS[std::size_t(pos)]));
    showButtons(trip.pos);
    showBait(trip.pos);
    // The gain of the bait that was on the hook when the member went fishing.
    if (_preAddQianli > 0)
        components::KLPopUpManager::addPopUp(std::make_unique<KaoRouKaiChiResultPopWindow>(_roleid, _preAddQianli));
    // Replaced only after the window above was given the old gain. If bait 2 was on the hook and
    // the reply brings bait 0, the window gets 4, while the page shows and stores 1 for the next
    // trip. With no state received yet the old value is 0 and no window opens.
    _preAddQianli = GAINS[std::size_t(pos)];
    if (trip.drinkCount <= 0) {
        if (auto* tip = _tip.get()) tip->setText(tipText(0));
        return showExchange(trip);
    }
    if (auto* tip = _tip.get()) tip->setText(tipText(trip.drinkCount));
    refreshRatio();
}

// Gold is checked only when no free choice is left, against the price from the last state reply.
// The loading display comes after the check, so that a refusal does not leave it up with no reply
// to wait for.
void KaoRouDianCanPage::onChooseBait() {
    if (_freeCount <= 0 && !centre().checkYuanBaoEnough(_dianCanPrize)) return;
    components::Loading::showLoading();
    data::kaorouData().requestDianCanQuery(0);
}

// The top bait costs gold even while free choices remain, so the check is unconditional. The
// argument 1 marks this request, where the ordinary choice sends 0.
void KaoRouDianCanPage::onTopBait() {
    if (!centre().checkYuanBaoEnough(KaoRouDataManager::NIUPAI_PRICE)) return;
    components::Loading::showLoading();
    data::kaorouData().requestDianCanQuery(1);
}

// A member at his cap, such as 100/100, or whose cap is below the bait's gain gets the TIRED
// notice, and no request is sent.
void KaoRouDianCanPage::onFish() {
    if (!canFish(_potentialOfTea, _totalPotentialOfTea, _preAddQianli))
        return croe::GameHandle::getInstance().addSystemNotice(TIRED);
    components::Loading::showLoading();
    data::kaorouData().requestKaiChiQuery(_roleid);
}

void KaoRouDianCanPage::dispose() {
    if (disposed()) return;
    // The stage has to be asked while the page is still on it. A tween left in the juggler would
    // go on changing an icon after its page is gone.
    if (engine::display::Stage* onStage = stage())
        for (auto& icon : _icons)
            if (auto* shown = icon.get()) onStage->juggler().removeTweens(*shown);
    _subscriptions.clear();
    // Emptied before the children go, so that the pool's callback finds no head to flatten during
    // the teardown.
    _head = nullptr;
    removeAllChildren();
    _pool.reset();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::kaorou
