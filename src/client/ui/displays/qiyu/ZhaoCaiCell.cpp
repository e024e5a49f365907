/*
 * Runs a paid draw with spinning number reels, a countdown and a scrolling list of messages. The
 * query reply in _res is the record behind the view: result and message replies are merged into
 * it, and drawView() builds everything from it. A draw goes from spin() to the server, returns as
 * a result that starts the reels, and ends through reelStopped() and effectStopped(), which open
 * the result window and free the button. One timer drives both countdown and scrolling; it is
 * stopped when the cell is cached or stripped and started again when it is shown.
 */
#include "client/ui/displays/qiyu/ZhaoCaiCell.h"

#include <algorithm>
#include <cmath>

#include "client/FontSize.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/player/PlayerData.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/EffectSet.h"
#include "client/ui/GameUI.h"
#include "client/ui/UiStage.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/ZhaoCaiNumber.h"
#include "client/ui/displays/qiyu/ZhaoCaiResultWindow.h"
#include "client/ui/kit/Clip.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/Tween.h"

namespace client::ui::displays::qiyu {

namespace {

using game::dataCenter::ClientDataType;
using net::data::huodong::ZhaoCaiRes;
using welcome::UIConfig;

constexpr float GOLD_BAR_GAP = 6;
constexpr float PANEL_TOP = 100;
constexpr float PANEL_HEIGHT = 170;
constexpr float PANEL_MARGIN = 25;
constexpr float CHANCES_HEIGHT = 28;
constexpr float FRAME_LEFT = 50;
constexpr float FIRST_REEL = 42;
constexpr float REEL_GAP = 26;
constexpr float PRICE_FROM_RIGHT = 166;
constexpr float PRICE_TOP = 28;
constexpr float BUTTON_RIGHT = 20;
constexpr float BUTTON_TOP = 65;
constexpr float BAR_BOTTOM = 25;
constexpr float LINE_GAP = 3;
constexpr float FLUSH = 5;

game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

// Reads 0 until the player's data has arrived, so the gold line can be drawn before that.
int playerGold() { return store().player ? store().player->yuanbao : 0; }

kit::TextStyle messageStyle() {
    kit::TextStyle style = parts::boldLine(UIConfig::COLOR_NEW_WHITE);
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.wordWrap = true;
    style.vAlign = engine::display::TextField::VAlign::TOP;
    return style;
}

std::string chancesText(int left) { return "你还有" + std::to_string(left) + "次机会"; }

}  // namespace

// Each remainder feeds the next smaller unit: 93784 seconds give 1 day, 2 hours, 3 minutes and 4
// seconds.
std::string ZhaoCaiCell::timeLine(int seconds) {
    const int days = seconds / 86400;
    const int hours = seconds % 86400 / 3600;
    const int minutes = seconds % 3600 / 60;
    return "稳赚不赔！活动剩余" + std::to_string(days) + "天" + std::to_string(hours) + "小时" +
           std::to_string(minutes) + "分钟" + std::to_string(seconds % 60) + "秒";
}

// Fills the reels from the right, with zeros in front. If REELS were 4, 57 would give 0, 0, 5, 7,
// and 12345 would keep only its last digits 2, 3, 4, 5. A negative amount counts as 0, which also
// keeps a minus sign out of the digit conversion.
std::array<int, ZhaoCaiCell::REELS> ZhaoCaiCell::reelDigits(int amount) {
    std::array<int, REELS> digits{};
    const std::string text = std::to_string(std::max(0, amount));
    const std::size_t from = text.size() > REELS ? text.size() - REELS : 0;
    const std::string shown = text.substr(from);
    const std::size_t lead = REELS - shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i) digits[lead + i] = shown[i] - '0';
    return digits;
}

// Joins the messages with line breaks. Each is escaped so that characters in it are not read as
// markup, and one that has no text counts as empty. Empty messages at the start leave no blank
// line, because the break is added only once there is text.
std::string ZhaoCaiCell::messageText(const ZhaoCaiRes& res) {
    std::string text;
    for (const auto& line : res.msg.value()) {
        if (!text.empty()) text += "\n";
        text += engine::display::TextMarkup::escape(net::data::EcmaConvert::toText(line).value_or(""));
    }
    return text;
}

ZhaoCaiCell::ZhaoCaiCell() : HubCell(Kind::ZHAO_CAI, ATLAS) {}

ZhaoCaiCell::~ZhaoCaiCell() = default;

void ZhaoCaiCell::initialize() {
    // A record set before initialization is kept; the stored reply is used only when there is
    // none.
    if (!_res) _res = store().get(ClientDataType::ZHAOCAI_QUERY);
    HubCell::initialize();
}

// A drawn view is updated in place, which leaves running reels alone; otherwise the new record
// triggers a redraw.
void ZhaoCaiCell::setData(kit::From<ClientDataType::ZHAOCAI_QUERY>, const std::shared_ptr<ZhaoCaiRes>& res) {
    _res = res;
    refreshRecord();
    if (_viewDrawn) {
        if (auto* line = _chances.get()) line->setText(chancesText(_res->left));
        if (auto* price = _price.get()) price->setText(std::to_string(_res->cost));
        // During a spin the price stays hidden even if chances are left; effectStopped() shows it
        // again.
        showPrice(_res->left > 0 && !_spinning);
    } else {
        redraw();
    }
}

// Merges a draw's result into the record and starts the reels. A result without a query record is
// ignored, as there is nothing to merge it into.
void ZhaoCaiCell::setData(kit::From<ClientDataType::ZHAOCAI_RESULT>,
                          const std::shared_ptr<net::data::huodong::ZhaoCaiResult>& result) {
    if (!_res) return;
    _result = result;
    // The order matters: the result takes the price just paid before the record moves on to the
    // next one. With a price of 10 and a next cost of 20, the result keeps 10 and the record gets
    // 20.
    result->cost = _res->cost;
    _res->cost = result->nextCost;
    _res->left = result->left;
    _res->endTime = result->endTime;
    // endTime holds the seconds left at initTime, so the two must change together; with the old
    // time stamp refreshRecord() would subtract too much.
    _res->initTime = net::data::ArrivalClock::nowMs();
    _remaining = result->endTime;
    // Without a drawn view only the record changes: no reel runs, and the result window, which
    // opens at the end of the spin, does not appear.
    if (!_viewDrawn) return;
    if (auto* line = _chances.get()) line->setText(chancesText(_res->left));
    const auto digits = reelDigits(result->ybCount);
    // The counter is reset before any reel starts, because reelStopped() compares it with REELS to
    // find the last stop.
    _stopped = 0;
    _spinning = true;
    for (int i = 0; i < REELS; ++i) {
        auto* number = _reels[std::size_t(i)].get();
        if (!number) continue;
        number->setCount(digits[std::size_t(i)]);
        // The limit falls from left to right: the first reel gets REELS and the last gets 1.
        number->maxLoopTime = REELS - i;
        number->effectEndFun = [this] { reelStopped(); };
        number->startEffect();
    }
    if (auto* button = _spin.get()) button->setEnabled(false);
}

// Adds a message to the record and, if the view is drawn, sets and measures the whole text again.
// The list then starts from its top, since the old scroll position belonged to a text of another
// height.
void ZhaoCaiCell::setData(kit::From<ClientDataType::ZHAOCAI_MSG>,
                          const std::shared_ptr<net::data::huodong::ZhaoCaiMessege>& message) {
    if (!_res) return;
    _res->addMessage(message->msg);
    if (!_viewDrawn) return;
    if (auto* text = _messages.get()) {
        const std::string shown = messageText(*_res);
        text->setText(shown);
        const kit::Builder box = kit::Builder(*this, atlas(), subscriptions()).within(_messageBox);
        const float height = kit::Builder::textHeight(shown, _messageBox.width, messageStyle());
        text->setHeight(0);
        box.fitTo(*text, kit::Box{0, 0, _messageBox.width, height});
        _messageTop = 0;
    }
    startMoveMSG();
}

// Works out the countdown from the clock instead of trusting the ticks, so time spent without a
// timer is counted too. With 100 seconds left on arrival and 12.9 passed, 12 are taken off and 88
// remain.
void ZhaoCaiCell::refreshRecord() {
    if (!_res) return;
    const double passed = (net::data::ArrivalClock::nowMs() - _res->initTime) / 1000.0;
    _remaining = _res->endTime - static_cast<int>(std::trunc(passed));
}

// Without a record nothing is drawn and _viewDrawn stays false, which makes the next query reply
// call redraw().
void ZhaoCaiCell::drawUI() {
    _viewDrawn = false;
    if (!_res) return;
    drawView();
}

void ZhaoCaiCell::drawView() {
    _viewDrawn = true;
    // The reels and the button are new at this point, so a spin of the earlier view must not hold
    // back the gold and price updates.
    _spinning = false;
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "bg");
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());

    // The player's gold, centred on its bar.
    const kit::Box bar = countBar(cell, bg);
    auto gold = cell.within(bar).row(kit::centre(), GOLD_BAR_GAP);
    parts::fitText(gold, "现有", parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    if (auto icon = cell.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) gold.add(std::move(icon));
    _gold = &parts::fitText(gold, std::to_string(playerGold()), parts::boldLine(UIConfig::COLOR_NEW_YELLOW));

    // The time left, on the strip right below the bar.
    const kit::Size stripSize = shared.regionSize("tipSkin");
    const kit::Box strip = cell.box(kit::area(stripSize.width, stripSize.height).centreX().top(bar.y + bar.height));
    shared.within(strip).image("tipSkin", kit::topLeft());
    // In the strips' smaller size: four two-digit figures and their units fit the strip whole.
    _time = &cell.within(strip).text(" ", kit::area().across(25), parts::stripLine(UIConfig::COLOR_NEW_WHITE, true));

    // The game panel: chances, reels, price and button.
    const kit::Box panelBox =
        cell.box(kit::area().across(PANEL_MARGIN).top(strip.y + strip.height + PANEL_TOP).height(PANEL_HEIGHT));
    shared.nine(GameUI::atlas_icon2(), "listBg", {20, 20, 1, 1}, panelBox);
    const kit::Builder panel = cell.within(panelBox);
    _chances = &panel.text(chancesText(_res->left), kit::area().top(0).height(CHANCES_HEIGHT),
                           parts::boldLine(UIConfig::COLOR_SHEN_ZHONG));
    const kit::Size frame = panel.regionSize("num_bg");
    // Centres the frame in the part of the panel under the chances line. For a frame 60 high: 28 +
    // (170 - 28 - 60) / 2 = 69.
    const float frameTop = CHANCES_HEIGHT + (panel.height() - CHANCES_HEIGHT - frame.height) / 2;
    panel.image("num_bg", kit::at(FRAME_LEFT, frameTop));
    float reelX = FRAME_LEFT + FIRST_REEL;
    for (int i = 0; i < REELS; ++i) {
        auto number = std::make_unique<ZhaoCaiNumber>(GameUI::atlas_number(), atlas(), 0);
        auto& added = panel.add(std::move(number), kit::at(reelX, 0));
        // A reel's size is read only after it has been added. It is first placed at height 0, then
        // moved to the frame's middle, and its width sets where the next one starts.
        const kit::Size size = kit::Builder::sizeOf(added);
        panel.moveTo(added, kit::at(reelX, frameTop + (frame.height - size.height) / 2));
        reelX += size.width + REEL_GAP;
        _reels[std::size_t(i)] = &added;
    }
    // Label, icon and cost share one parent, so showPrice() can hide or show them together.
    auto& price = panel.put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _priceGroup = &price;
    auto priceRow = panel.into(price).row(kit::at(panel.width() - PRICE_FROM_RIGHT, PRICE_TOP), 4);
    parts::fitText(priceRow, "需", parts::boldLine(UIConfig::COLOR_SHEN_ZHONG));
    if (auto icon = panel.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) priceRow.add(std::move(icon));
    _price = &parts::fitText(priceRow, std::to_string(_res->cost), parts::boldLine(UIConfig::COLOR_SHEN_ZHONG));
    showPrice(_res->left > 0);
    _spin = &panel.button(parts::cellButton(atlas(), "btn_get", "btn_get_down", "btn_get_disabled"),
                          kit::topRight(-BUTTON_RIGHT, BUTTON_TOP), [this] { spin(); });

    // The message bar and its box, clipped, with the messages from its top.
    const kit::Size barSize = shared.regionSize("bottom");
    const float barBottom = bg.box.y + bg.box.height - BAR_BOTTOM;
    const kit::Box messageBar =
        cell.box(kit::area().across(PANEL_MARGIN).top(barBottom - barSize.height).height(barSize.height));
    shared.nine(GameUI::atlas_icon2(), "bottom", {20, 20, 1, 1}, messageBar);
    // The text area starts 2 below the bar's top and is 5 shorter than the bar, which leaves 3
    // free at the bottom.
    _messageBox = {messageBar.x, messageBar.y + 2, messageBar.width, messageBar.height - FLUSH};
    const kit::Builder box = kit::clipped(cell, _messageBox);
    const std::string shown = messageText(*_res);
    _messageTop = 0;
    _messages = &box.text(
        shown, kit::area(_messageBox.width, kit::Builder::textHeight(shown, _messageBox.width, messageStyle())).top(0),
        messageStyle());
    // From here on the box is kept relative to the clipped pane, whose corner is 0, 0, because
    // moveMessages() moves the text inside that pane. This must come after the pane has been made
    // from the page position.
    _messageBox = {0, 0, _messageBox.width, _messageBox.height};
    startMoveMSG();
}

void ZhaoCaiCell::showPrice(bool shown) {
    if (auto* price = _priceGroup.get()) price->setVisible(shown);
}

// Starts the ticking for a fresh view, a cell back from the cache or a new message. The countdown
// is worked out again first, so that it continues from the true remaining time. The connection
// goes into _tick, through which addToCache() and onStrip() end it.
void ZhaoCaiCell::startMoveMSG() {
    refreshRecord();
    if (auto* line = _chances.get()) line->setText(chancesText(_res ? _res->left : 0));
    _tick = common::TimerManager::getInstance().add(common::TimerCallback::bind<&ZhaoCaiCell::updateText>(this), false,
                                                    TICKS_PER_SECOND);
}

void ZhaoCaiCell::updateText() {
    // One call counts as one second, so the timer's rate and this step belong together. After zero
    // the value goes on falling, but the line keeps its last text.
    --_remaining;
    if (_remaining >= 0)
        if (auto* line = _time.get()) line->setText(timeLine(_remaining));
    // Scrolling happens on every MESSAGE_TICKS-th call; the other calls only update the time.
    if (++_messageTick < MESSAGE_TICKS) return;
    _messageTick = 0;
    moveMessages();
}

// Scrolls the list up by one line, or back to its top once the end has been shown. A text that
// fits the box is never moved.
void ZhaoCaiCell::moveMessages() {
    auto* text = _messages.get();
    if (!text) return;
    const float height = kit::Builder::sizeOf(*text).height;
    const float boxHeight = _messageBox.height;
    if (height <= boxHeight) return;
    auto* pane = text->parent();
    if (!pane) return;
    const kit::Builder box(*pane, atlas(), subscriptions(), _messageBox);
    if (_messageTop + height > boxHeight) {
        float target = _messageTop - (static_cast<float>(FontSize::NORMAL()) + LINE_GAP);
        // If less than FLUSH would remain hidden after the step, the text goes straight to its
        // end. Take a box of 60, a text of 100 and a step of 22: from -15 the target is -37, which
        // hides only 3 more, so it becomes -40. The next move finds -40 + 100 = 60, not beyond the
        // box, and returns to the top.
        if (target + height - boxHeight < FLUSH) target = boxHeight - height;
        const float from = _messageTop;
        auto* stage = UiStage::get();
        if (!stage) return;
        // The end position is recorded at once, not the animated one, so the next step is counted
        // from a settled line even if the tween is still running.
        _messageTop = target;
        // An unfinished tween would go on setting the position against the new one, so it is
        // removed first.
        stage->juggler().removeTweens(*text);
        auto& tween = stage->juggler().tween(*text, 1.0);
        // The tween can outlast the text field, so it holds a node reference and skips the move
        // when that yields null.
        engine::core::NodeRef<engine::display::TextField> moving(text);
        float at = from;
        // Each lambda has its own copy of `at`. The setter changes only its own, so this getter
        // keeps returning the start position.
        tween.animate([at]() mutable { return static_cast<double>(at); },
                      [moving, box, at](double y) mutable {
                          at = static_cast<float>(y);
                          if (auto* shownText = moving.get()) box.moveTo(*shownText, kit::at(0, at));
                      },
                      target);
    } else {
        _messageTop = 0;
        box.moveTo(*text, kit::at(0, 0));
    }
}

// Checks chances and gold before asking for a draw. The reels do not start here but when the
// result reaches setData(). Until then the price is hidden; effectStopped() or a new query reply
// can bring it back.
void ZhaoCaiCell::spin() {
    if (!_res) return;
    if (_res->left <= 0) {
        croe::GameHandle::getInstance().addSystemNotice(NO_CHANCES);
        return;
    }
    if (!store().checkYuanBaoEnough(_res->cost)) return;
    data::qiyuData().requestZhaoCai();
    showPrice(false);
}

// Called once by each reel that stops; only the last call goes on. The gold line is updated here
// because onPlayerDataChanged() leaves it alone during the spin.
void ZhaoCaiCell::reelStopped() {
    if (++_stopped < REELS) return;
    if (auto* gold = _gold.get()) gold->setText(std::to_string(playerGold()));
    auto* stage = UiStage::get();
    auto* over = GameUI::current() ? static_cast<engine::display::DisplayObjectContainer*>(GameUI::current())
                                   : static_cast<engine::display::DisplayObjectContainer*>(stage);
    // With neither the game UI nor a stage to hold the effect, the draw is finished at once;
    // otherwise the button would stay disabled.
    if (!over) return effectStopped();
    _effect = std::make_unique<skills::effects::EffectSet>(
        std::vector<skills::effects::EffectSet::Entry>{{skills::effects::EffectFactory::KEY_ZhaoCai}}, over);
    _effect->setFuncOneEffectStop([this](int) { effectStopped(); });
    _effect->loadRes([this] {
        // The effect may have been reset by the time its resources are loaded, so it is checked
        // before it starts.
        if (_effect) _effect->startByIndex(0);
    });
}

// The common end of a draw, with or without an effect.
void ZhaoCaiCell::effectStopped() {
    // The set may be destroyed inside its own callback.
    _effect.reset();
    _spinning = false;
    if (_result) components::KLPopUpManager::addPopUp(std::make_unique<ZhaoCaiResultWindow>(*_result));
    // The button is enabled even when no chance is left; a press then gets the notice from spin().
    // The price, in contrast, returns only while chances remain.
    if (auto* button = _spin.get()) button->setEnabled(true);
    if (_res && _res->left > 0) {
        if (auto* price = _price.get()) price->setText(std::to_string(_res->cost));
        showPrice(true);
    }
    resetReels();
}

void ZhaoCaiCell::resetReels() {
    for (auto& ref : _reels)
        if (auto* number = ref.get()) number->setCount(0);
}

void ZhaoCaiCell::onPlayerDataChanged() {
    // During a spin the new amount would give the outcome away before the reels stop, so the line
    // waits for reelStopped().
    if (!_viewDrawn || _spinning) return;
    if (auto* button = _spin.get(); !button || !button->isEnabled()) return;
    if (auto* gold = _gold.get()) gold->setText(std::to_string(playerGold()));
}

// A cached cell needs no ticks: resetCacheView() starts them again and recalculates the time that
// has passed meanwhile.
void ZhaoCaiCell::addToCache() { _tick.disconnect(); }

void ZhaoCaiCell::resetCacheView() {
    if (_viewDrawn) startMoveMSG();
}

// Stops the timer and disposes the reels before the view goes. Clearing _viewDrawn makes later
// replies change the record without touching the old parts.
void ZhaoCaiCell::onStrip() {
    _tick.disconnect();
    for (auto& ref : _reels)
        if (auto* number = ref.get()) number->dispose();
    _viewDrawn = false;
    // With an effect in progress the flag stays set, since effectStopped() will still come and
    // clear it. Without one, the disposed reels can no longer be relied on to end the spin.
    if (!_effect) _spinning = false;
}

// These accessors look the part up through its reference, so callers must expect null before the
// view is drawn or after the part has gone.
components::KLButton* ZhaoCaiCell::spinButton() const { return _spin.get(); }
engine::display::TextField* ZhaoCaiCell::chancesLine() const { return _chances.get(); }
engine::display::TextField* ZhaoCaiCell::timeText() const { return _time.get(); }
engine::display::TextField* ZhaoCaiCell::goldText() const { return _gold.get(); }
engine::display::TextField* ZhaoCaiCell::messages() const { return _messages.get(); }
engine::display::DisplayObject* ZhaoCaiCell::priceLine() const { return _priceGroup.get(); }
engine::display::TextField* ZhaoCaiCell::priceText() const { return _price.get(); }
// An index outside the reels gives null as well, so the array is not read past its ends.
ZhaoCaiNumber* ZhaoCaiCell::reel(int i) const { return i >= 0 && i < REELS ? _reels[std::size_t(i)].get() : nullptr; }

}  // namespace client::ui::displays::qiyu
