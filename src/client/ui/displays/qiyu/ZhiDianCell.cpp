/*
 * Shows one guidance entry as either a running countdown or a thanks panel, chosen by the seconds
 * left. drawUI() builds the lasting parts and stores their boxes; updateView() then replaces the
 * master's picture and picks the view, and setEntry() runs it again for a new entry. While time is
 * left the timer drives tick(), which hands over to drawBaiXieView() when the count drops below
 * zero. Stripping or caching ends the timer, and resetCacheView() works the time out afresh before
 * starting it again.
 */
#include "client/ui/displays/qiyu/ZhiDianCell.h"

#include <cmath>

#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/ZhidianRow.h"
#include "client/common/image/RIFaceBody.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/huodong/Zhidian.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu {

namespace {

using welcome::UIConfig;

// The result can be null, so the callers have a fallback: role 0 in masterRole(), 0 gift boxes in
// drawBaiXieView().
const common::dat::ZhidianRow* rowOf(const net::data::huodong::Zhidian* zhiDian) {
    return zhiDian ? common::dat::row(common::dat::ZHIDIAN_SHEET, zhiDian->id) : nullptr;
}

kit::TextStyle descStyle() {
    kit::TextStyle style = parts::plainLine(UIConfig::COLOR_SHEN_ZHONG, false);
    style.wordWrap = true;
    return style;
}

// The caption is the stem of both picture names: btn_baixie gives btn_baixie_upSkin and
// btn_baixie_downSkin, looked up in the atlas passed in.
kit::Look baiXie(const kit::Builder::Atlas& atlas, const char* caption) {
    kit::Look look = kit::looks::redBig(std::string(caption) + "_upSkin");
    look.downIcon = std::string(caption) + "_downSkin";
    look.icons = atlas;
    return look;
}

}  // namespace

ZhiDianCell::ZhiDianCell(std::shared_ptr<const net::data::huodong::Zhidian> zhiDian, int index)
    : HubCell(Kind::ZHI_DIAN, ATLAS), _zhiDian(std::move(zhiDian)), _index(index) {}

ZhiDianCell::~ZhiDianCell() = default;

std::string ZhiDianCell::countdownText(int seconds) {
    return "倒计时:<font color='#ff0000'>" + common::KLUtil::getFormatTime(seconds) + "</font>";
}

std::string ZhiDianCell::countdownDesc(int exp) {
    return "指点倒计时结束后，拜谢老师，即可让所有出战船员获得" + std::to_string(exp) + "经验。";
}

int ZhiDianCell::secondsLeft() const {
    if (!_zhiDian) return 0;
    const double passed = (net::data::ArrivalClock::nowMs() - data::qiyuData().zhiDianQueryTime) / 1000;
    // At 2500 ms after the query 2.5 is cut to 2, so an entry of 100 seconds has 98 left. Once the
    // time is over the result goes below zero, which updateView() treats like zero.
    return _zhiDian->time - static_cast<int>(std::trunc(passed));
}

int ZhiDianCell::masterRole() const {
    const auto* row = rowOf(_zhiDian.get());
    // Only the last six digits of the face count: 12000345 adds 345 to the base.
    return row ? data::QiYuDataManager::MASTER_ROLE_BASE + row->face % 1000000 : 0;
}

void ZhiDianCell::initialize() {
    // The pool comes before the base class's step because updateView() passes its id to the
    // picture. The callback looks _master up when it runs, so it does nothing while no picture
    // stands.
    _pool = common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* master = _master.get()) master->flatten();
    });
    HubCell::initialize();
}

void ZhiDianCell::setEntry(std::shared_ptr<const net::data::huodong::Zhidian> zhiDian, int index) {
    if (!zhiDian) return;
    _zhiDian = std::move(zhiDian);
    _index = index;
    // Before the first drawing the entry is just stored; drawUI() reads it later.
    if (drawn()) updateView();
}

void ZhiDianCell::drawUI() {
    if (!_zhiDian) return;
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    _background = bg.box;
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());
    const kit::Size strip = shared.regionSize("tipSkin");
    const kit::Builder line = cell.within(kit::area(strip.width, strip.height).centreX().top(bg.box.y + bg.px(130)));
    shared.within(line.box()).image("tipSkin", kit::topLeft());
    _countdown = &line.text(" ", kit::area().across(25), parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    const kit::Size bubble = cell.regionSize("text_skin");
    // Kept as a member because updateView() places the master's picture against the bubble, also
    // when setEntry() calls it long after drawUI().
    _bubble = {cell.width() / 2 + 20, line.box().y + line.box().height + 10, bubble.width, bubble.height};
    const kit::Builder speech = cell.within(_bubble);
    speech.image("text_skin", kit::topLeft());
    _description = &speech.text(" ", kit::area().inset(10), descStyle());
    updateView();
}

void ZhiDianCell::updateView() {
    const kit::Builder cell = page();
    if (auto* old = _master.get()) old->removeFromParent(true);
    _master = nullptr;
    if (const int role = masterRole(); role != 0) {
        const auto* master = croe::GameHandle::getInstance().data().roleData->roleRow(role);
        auto& body = cell.add(std::make_unique<common::image::RIFaceBody>(master ? master->face : 0, _pool.id()),
                              kit::at(_bubble.x, _bubble.y + _bubble.height / 5));
        // Mirrored: it faces the bubble, its right edge on the bubble's left.
        body.setScaleX(-body.scaleY());
        _master = &body;
    }
    // Counted anew for the entry at hand; exactly 0 already goes to the thanks view.
    _remaining = secondsLeft();
    if (_remaining > 0)
        drawZhiDianView();
    else
        drawBaiXieView();
}

void ZhiDianCell::drawZhiDianView() {
    // A thanks panel may still stand from the previous entry. The countdown line is left for the
    // first tick to fill.
    if (auto* panel = _thanks.get()) panel->removeFromParent(true);
    _thanks = nullptr;
    if (auto* text = _description.get()) text->setText(countdownDesc(_zhiDian->exp));
    startTicks();
}

void ZhiDianCell::startTicks() {
    _tick = common::TimerManager::getInstance().add(common::TimerCallback(this, &_remaining, [this] { tick(); }), false,
                                                    TICKS_PER_SECOND);
}

void ZhiDianCell::tick() {
    --_remaining;
    // From 2 the line shows 1, then 0, and the third tick reaches -1 and changes the view, so zero
    // is still shown for one interval.
    if (_remaining >= 0) {
        if (auto* line = _countdown.get()) line->setText(countdownText(_remaining));
        return;
    }
    _tick.disconnect();
    drawBaiXieView();
}

void ZhiDianCell::drawBaiXieView() {
    // updateView() can come here with the old entry's timer still running, and its next tick would
    // write over the blanked line.
    _tick.disconnect();
    if (auto* line = _countdown.get()) line->setText(" ");
    if (auto* text = _description.get()) text->setText(THANKS_DESC);
    if (auto* panel = _thanks.get()) panel->removeFromParent(true);
    const kit::Builder cell = page();
    auto& panel = cell.container().addChild(std::make_unique<engine::display::Sprite>());
    _thanks = &panel;
    const kit::Builder shared = cell.into(panel).withAtlas(GameUI::atlas_icon2());
    const kit::Size bar = shared.regionSize("bottom");
    const float bottom = _background.y + _background.height - 25;
    const auto* row = rowOf(_zhiDian.get());
    const kit::Builder second =
        cell.into(panel).within(kit::area(bar.width, bar.height).centreX().top(bottom - bar.height));
    // With bottom at 500 and bars 60 high the second bar starts at 440 and this one at 370,
    // leaving 10 between them.
    const kit::Builder first =
        cell.into(panel).within(kit::area(bar.width, bar.height).centreX().top(bottom - 2 * bar.height - 10));
    const auto fillBar = [&](const kit::Builder& onBar, std::string text, const char* caption, int doubling) {
        shared.within(onBar.box()).image("bottom", kit::topLeft());
        // The button is made before the text because the text's right edge is taken from it.
        auto& button = onBar.withAtlas(atlas()).button(baiXie(atlas(), caption), kit::centreRight(-10),
                                                       [this, doubling] { thank(doubling); });
        onBar.text(std::move(text), kit::area().left(20).leftOf(button, 10),
                   parts::plainLine(UIConfig::COLOR_NEW_WHITE, false));
        return &button;
    };
    _thank = fillBar(first, "上阵船员获得<font color='#fad218'>" + std::to_string(_zhiDian->exp) + "</font>经验。",
                     "btn_baixie", 0);
    _double = fillBar(
        second, "承上<font color='#fad218'>" + std::to_string(row ? row->quantity : 0) + "</font>份礼盒，获得双倍奖励",
        "btn_doubleBaixie", 1);
}

// The request carries the place in the list, not the id, so _index has to change together with the
// entry, as in setEntry().
void ZhiDianCell::thank(int doubling) { data::qiyuData().requestZhidianGain(_index, doubling); }

void ZhiDianCell::onStrip() { _tick.disconnect(); }

void ZhiDianCell::addToCache() { _tick.disconnect(); }

void ZhiDianCell::resetCacheView() {
    if (!drawn() || !_zhiDian) return;
    // The first tick, at once, finds a time that is over and shows the thanks view.
    _remaining = secondsLeft();
    startTicks();
}

engine::display::TextField* ZhiDianCell::countdownLine() const { return _countdown.get(); }
engine::display::TextField* ZhiDianCell::description() const { return _description.get(); }
components::KLButton* ZhiDianCell::thankButton() const { return _thank.get(); }
components::KLButton* ZhiDianCell::doubleButton() const { return _double.get(); }

}  // namespace client::ui::displays::qiyu
