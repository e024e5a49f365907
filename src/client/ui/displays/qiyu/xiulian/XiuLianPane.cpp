/*
 * Shows a running or finished retreat and switches between the two views by itself when the count
 * runs out. The constructor lays out the shared parts first, because both views position their
 * pieces against _view and the effects are placed from the member and skill pictures.
 * showInProgress and showComplete can each be called again: they remove the other view's pieces
 * and create just what is missing. A timer drives tick, which works from clock time and hands over
 * to showComplete at zero.
 */
#include "client/ui/displays/qiyu/xiulian/XiuLianPane.h"

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/BiguanRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianFigure.h"
#include "client/ui/kit/Look.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::xiulian {

namespace {

using skills::effects::EffectFactory;
using skills::effects::EffectSet;

constexpr int TICKS_PER_SECOND = 10;
constexpr float STRIP_TOP = 20;
constexpr float VIEW_BELOW_STRIP = 20;
constexpr float FIGURE_INSET = 50;
constexpr float FIGURES_DOWN = 150;
constexpr float ARROW_DOWN = 180;
constexpr float STATUS_DOWN = 40;
constexpr float STATUS_BAND = 60;
constexpr float BAR_DOWN = 110;
constexpr float FINISH_ABOVE_BOTTOM = 20;
constexpr float NAME_WIDTH = 120;
// The effects in the order they play: the left ring, the line, the right ring.
constexpr int LEFT_RING = 0;
constexpr int LINE = 1;
constexpr int RIGHT_RING = 2;

}  // namespace

XiuLianPane::XiuLianPane(kit::Builder::Atlas atlas, float bgWidth, float bgHeight, int state,
                         std::shared_ptr<net::data::player::RoleBiguanRes> record)
    : _atlas(std::move(atlas)), _bgWidth(bgWidth), _bgHeight(bgHeight), _record(std::move(record)) {
    // The pool comes before buildCommon because the picture cells are created with its id. The
    // callback looks the pictures up when it runs, so a call before they exist does nothing.
    _pool = ::client::common::image::ResTexturePool::getInstance().addOnePool([this] {
        if (auto* member = _member.get()) member->flatten();
        if (auto* skill = _skill.get()) skill->flatten();
    });
    buildCommon();
    // Here any state but XIULIAN_COMPLETE opens the running view, while updateView ignores states
    // it does not know.
    if (state == XIULIAN_COMPLETE)
        showComplete();
    else
        showInProgress();
}

// Defined here, where EffectSet is a complete type; the header only declares it, and the
// unique_ptr members need the full type to delete their sets.
XiuLianPane::~XiuLianPane() = default;

int XiuLianPane::retreatSeconds() {
    const auto* info = ::client::common::dat::row(::client::common::dat::BIGUAN_SHEET, "info");
    return info ? info->time : 0;
}

components::KLProgressBar* XiuLianPane::bar() const { return _bar.get(); }
engine::display::TextField* XiuLianPane::countdownText() const { return _time.get(); }
components::KLButton* XiuLianPane::finishButton() const { return _finish.get(); }
engine::display::Image* XiuLianPane::statusPicture() const { return _status.get(); }

int XiuLianPane::roleId() const { return _record ? _record->roleId : 0; }

// Counts the sets that exist, whether or not they are playing: three while the effects are up and
// none after clearEffects.
std::size_t XiuLianPane::effectCount() const {
    std::size_t count = 0;
    for (const auto& set : _effects)
        if (set) ++count;
    return count;
}

void XiuLianPane::buildCommon() {
    const kit::Builder pane(*this, _atlas, _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
    const kit::Box strip = parts::wideStrip(pane, STRIP_TOP);
    pane.text(TIP, kit::Box{strip.x + 25, strip.y, strip.width - 50, strip.height},
              parts::stripLine(welcome::UIConfig::COLOR_NEW_WHITE, true));
    const float viewTop = strip.y + strip.height + VIEW_BELOW_STRIP;
    const kit::Size viewSize = pane.regionSize("xiulianzhongbg");
    // The view is centred across the background and hangs below the tip strip. The figures, the
    // arrow, the status picture and the bar all take their heights from its top.
    _view = kit::Box{(_bgWidth - viewSize.width) / 2, viewTop, viewSize.width, viewSize.height};
    pane.image("xiulianzhongbg", kit::at(_view.x, _view.y));

    const int member = roleId();
    const auto& crew = croe::GameHandle::getInstance().data().roleData;
    // Without crew data, or for a member with no skill, the id is 0, and the skill cell and its
    // name are still requested with that id.
    const int skill = crew ? crew->getXiuLianInfoByRoleId(member).skillId.value_or(0) : 0;
    const float figuresTop = _view.y + FIGURES_DOWN;
    _member = &XiuLianFigure::place(pane, XiuLianFigure::member(member, _pool.id()), XiuLianFigure::memberName(member),
                                    NAME_WIDTH, _view.x + FIGURE_INSET, figuresTop);
    // The skill mirrors the member: its right edge is as far from the view's right side as the
    // member's left edge is from the left. In a view 600 wide the member starts 50 in and the
    // skill at 600 - 50 - 100 = 450.
    _skill =
        &XiuLianFigure::place(pane, XiuLianFigure::skill(skill, _pool.id()), XiuLianFigure::skillName(skill),
                              NAME_WIDTH, _view.x + _view.width - FIGURE_INSET - XiuLianFigure::PICTURE, figuresTop);
    const kit::Size arrow = pane.regionSize("arrow");
    pane.image("arrow", kit::at((_bgWidth - arrow.width) / 2, _view.y + ARROW_DOWN));
}

void XiuLianPane::updateView(int state, std::shared_ptr<net::data::player::RoleBiguanRes> record) {
    _record = std::move(record);
    if (state == XIULIAN_ZHONG) showInProgress();
    if (state == XIULIAN_COMPLETE) showComplete();
}

// Keeps the picture if the same region is already up, so repeated records do not rebuild it.
// Otherwise the old one is removed first, and the new one is centred in a band across the view.
void XiuLianPane::showStatus(const char* region) {
    if (_status.get() && _statusRegion == region) return;
    if (auto* old = _status.get()) old->removeFromParent(true);
    _statusRegion = region;
    const kit::Builder pane(*this, _atlas, _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
    const kit::Builder band = pane.within(kit::Box{_view.x, _view.y + STATUS_DOWN, _view.width, STATUS_BAND});
    _status = band.image(region, kit::centre());
}

void XiuLianPane::showInProgress() {
    if (auto* finish = _finish.get()) finish->removeFromParent(true);
    _finish = nullptr;
    // The effects are made again here if showComplete had cleared them; if they are still there,
    // makeEffects returns at once.
    makeEffects();
    showStatus("xiulianzhong");
    const kit::Builder icons(*this, GameUI::atlas_icon2(), _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
    // The bar and its frame are made together and removed together, so testing the bar covers
    // both.
    if (!_bar.get()) {
        auto bar = std::make_unique<components::KLProgressBar>();
        bar->setBgSkin(::client::common::KLUtil::getImage("bar_hp_bg", GameUI::atlas_icon2()));
        bar->setFillSkin(::client::common::KLUtil::getImage("bar_hp_fillskin", GameUI::atlas_icon2()));
        bar->setTouchable(false);
        const kit::Size size = icons.regionSize("bar_hp_bg");
        const float width = size.width * BAR_SCALE;
        const float top = _view.y + BAR_DOWN;
        auto& placed = icons.add(std::move(bar), kit::at((_bgWidth - width) / 2, top));
        // Multiplies the scale the bar already has instead of overwriting it. The position above
        // already uses the reduced width: a skin 300 wide is centred as 240.
        placed.setScale(placed.scaleX() * BAR_SCALE);
        _bar = &placed;
        const kit::Size frame = icons.regionSize("bar_hp_mask");
        // The frame is centred on the bar in both directions, with the sizes scaled first. For a
        // bar 20 high and a frame 30 high, the offset is (20 - 30) * 0.8 / 2 = -4, so the frame
        // starts 4 above the bar. The box is kept because the time text is centred in it.
        const kit::Box frameBox{(_bgWidth - frame.width * BAR_SCALE) / 2,
                                top + (size.height - frame.height) * BAR_SCALE / 2, frame.width * BAR_SCALE,
                                frame.height * BAR_SCALE};
        _barFrame = icons.image("bar_hp_mask", kit::at(frameBox.x, frameBox.y), BAR_SCALE);
        _frameBox = frameBox;
    }
    // Both values restart with every record, so the next tick measures from this moment and not
    // from the previous record.
    _remaining = _record ? _record->delay : 0;
    _lastCountMs = net::data::ArrivalClock::nowMs();
    updateBar();
    // The text and the timer are created as a pair, and showComplete ends both. While the text
    // exists a later record adds no second timer; the running one picks up the new time at its
    // next tick.
    if (!_time.get()) {
        const kit::Builder pane(*this, _atlas, _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
        _time = &pane.text(::client::common::KLUtil::getFormatTime(_remaining), _frameBox,
                           {.size = float(FontSize::LITTLE_SMALL()),
                            .color = welcome::UIConfig::COLOR_NEW_WHITE,
                            .bold = true,
                            .hAlign = engine::display::TextField::HAlign::CENTER,
                            .vAlign = engine::display::TextField::VAlign::CENTER,
                            .wordWrap = false,
                            .markup = false});
        // The first tick a second later, not at once.
        _countdown = ::client::common::TimerManager::getInstance().add(
            ::client::common::TimerCallback(this, &_countdown, [this] { tick(); }), true, TICKS_PER_SECOND);
    }
}

void XiuLianPane::updateBar() {
    auto* bar = _bar.get();
    if (!bar) return;
    const int total = retreatSeconds();
    // The bar fills as time passes: with a total of 3600 and 900 left it stands at 0.75. A total
    // of 0 shows a full bar and avoids dividing by zero.
    bar->setValue(total > 0 ? double(total - _remaining) / double(total) : 1.0);
}

// The time taken off comes from the clock and not from the number of calls, so a tick that comes
// 5000 ms after the last one takes off 5 seconds. Such a jump can take the count below zero, which
// is why the text is held at 0.
void XiuLianPane::tick() {
    const long long now = net::data::ArrivalClock::nowMs();
    // Whole seconds only: a part of a second is not carried to the next count.
    _remaining -= (now - _lastCountMs) / 1000;
    _lastCountMs = now;
    updateBar();
    if (auto* text = _time.get()) text->setText(::client::common::KLUtil::getFormatTime(std::max(0LL, _remaining)));
    if (_remaining <= 0) showComplete();
}

void XiuLianPane::makeEffects() {
    GameUI* ui = GameUI::current();
    // The three sets are created together and cleared together, so the left ring stands for all of
    // them. Without this test a repeated record would add a second group on top.
    if (!ui || _effects[LEFT_RING]) return;
    auto* member = _member.get();
    auto* skill = _skill.get();
    if (!member || !skill) return;
    const kit::Builder pane(*this, _atlas, _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
    const kit::Box memberBox = pane.boxOf(*member);
    const kit::Box skillBox = pane.boxOf(*skill);
    // The left ring starts at the member picture's top left corner, the line at its top right, and
    // the right ring at the skill picture's top left.
    const std::array<kit::Point, 3> at{kit::Point{memberBox.x, memberBox.y},
                                       kit::Point{memberBox.x + memberBox.width, memberBox.y},
                                       kit::Point{skillBox.x, skillBox.y}};
    const std::array<int, 3> keys{EffectFactory::KEY_QUANQUAN, EffectFactory::KEY_HENGXIAN,
                                  EffectFactory::KEY_QUANQUAN};
    for (int i = 0; i < 3; ++i) {
        auto& layer = pane.add(std::make_unique<engine::display::Sprite>(), kit::at(at[i].x, at[i].y));
        _effectLayers[i] = &layer;
        _effects[i] = std::make_unique<EffectSet>(std::vector<EffectSet::Entry>{{keys[i], {}}}, &layer);
        // Each starts the next when it stops: left ring, line, right ring, left ring again.
        _effects[i]->setFuncOneEffectStop([this, next = (i + 1) % 3](int) {
            if (auto& set = _effects[next]) set->startByIndex(0);
        });
    }
    // Loading begins after the loop because this callback reaches the other two sets. It alone
    // starts the cycle, from the left ring; the line and the right ring load without a callback
    // and wait for their turn.
    _effects[LEFT_RING]->loadRes([this] {
        if (_effects[LINE]) _effects[LINE]->stopAll();
        if (_effects[RIGHT_RING]) _effects[RIGHT_RING]->stopAll();
        if (_effects[LEFT_RING]) _effects[LEFT_RING]->startByIndex(0);
    });
    _effects[LINE]->loadRes({});
    _effects[RIGHT_RING]->loadRes({});
}

void XiuLianPane::clearEffects() {
    for (auto& set : _effects) {
        if (!set) continue;
        // The stop callback is taken off first, so that stopping one set cannot start the next one
        // in the cycle.
        set->setFuncOneEffectStop({});
        set->stopAll();
        set->clear();
        set.reset();
    }
    // The layers go last, since each set was given a pointer to its layer.
    for (auto& layer : _effectLayers) {
        if (auto* shown = layer.get()) shown->removeFromParent(true);
        layer = nullptr;
    }
}

// Reached from the constructor, updateView and tick, so any of these pieces may be absent and each
// is tested before removal. The timer is cut first, so no further tick works on a view that is
// being taken apart.
void XiuLianPane::showComplete() {
    _countdown.disconnect();
    if (auto* text = _time.get()) text->removeFromParent(true);
    _time = nullptr;
    if (auto* bar = _bar.get()) bar->removeFromParent(true);
    _bar = nullptr;
    if (auto* frame = _barFrame.get()) frame->removeFromParent(true);
    _barFrame = nullptr;
    clearEffects();
    showStatus("xiulianwancheng");
    if (!_finish.get()) {
        const kit::Builder pane(*this, _atlas, _subscriptions, kit::Box{0, 0, _bgWidth, _bgHeight});
        kit::Look look = kit::looks::redBig("btn_wancheng_click");
        look.downIcon = "btn_wancheng_clicked";
        // The click just sends the request and leaves this view as it is.
        _finish = &pane.button(look, kit::bottomCentre(0, -FINISH_ABOVE_BOTTOM),
                               [] { data::qiyuData().requestRoleChuguan(); });
    }
}

void XiuLianPane::dispose() {
    if (disposed()) return;
    // The timer, the effects and the pool callback all reach into this pane's children, so they
    // are released before the children are removed.
    _countdown.disconnect();
    clearEffects();
    _pool.reset();
    _subscriptions.clear();
    removeAllChildren();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu::xiulian
