/*
 * Draws a prize page and runs its draw as a small state machine. updateUI lays out the header,
 * message box and countdown, while createIcon builds the ring on its own so that it can be
 * replaced without the rest. A draw passes from startDraw to onRewardGain, which turns the answer
 * into a run length, then to startFlash on the ticker and last to showGetItems, which brings the
 * phase back to IDLE. Prizes are read through group() from the current activity, so an activity
 * swapped in by onRewardUpdate counts from the next read. The timers call back into this object,
 * so finishDispose stops them before the base class disposes.
 */
#include "client/ui/displays/reward/ChouJiangCell.h"

#include <algorithm>
#include <cmath>

#include "client/FontSize.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/RewardDataManager.h"
#include "client/ui/displays/reward/ItemPreview.h"
#include "client/ui/displays/reward/RewardCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Clip.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "engine/display/TextMarkup.h"

namespace client::ui::displays::reward {

namespace {

using data::RewardDataManager;
using net::data::huodong::lt::LTHuodongItem;
using net::data::huodong::lt::LTHuodongPrizes;

// The header box spans 60 to 174 from the page's top and the ring starts 10 below it, at 184. The
// message box is measured from the page's foot instead, so a change of page height moves it but
// not the ring.
constexpr float HEADER_TOP = 60;
constexpr float HEADER_HEIGHT = 114;
constexpr float MESSAGE_HEIGHT = 138;
constexpr float MESSAGE_BOTTOM = 25;
constexpr float MESSAGE_INSET = 10;
// The scroll callback comes every 10 ticks and acts on each third call, so the text moves once in
// 30 ticks.
constexpr int SCROLL_TICKS = 10;
constexpr int SCROLL_EVERY = 3;
constexpr double SCROLL_SECONDS = 1;
// A scroll that would leave less than this of the text below the clip takes the text's foot to
// the clip's instead.
constexpr kit::DesignSize SCROLL_REST{0, 5};
// The ring offset of each awarded entry (the entries fill the places in reading order).
constexpr std::array<int, ChouJiangCell::RING> OFFSETS{0, 1, 2, 7, 3, 6, 5, 4};

RewardDataManager& rewards() { return croe::GameHandle::getInstance().data().manager<RewardDataManager>(); }

// The introduction drawn in this style carries a font tag, so the markup setting is left at its
// default here, unlike in lightStyle.
kit::TextStyle lineStyle() {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.color = welcome::UIConfig::COLOR_SHEN_ZHONG;
    return style;
}

// Markup is off because the messages and the button's text come from the activity's data and are
// shown as they are, without escaping.
kit::TextStyle lightStyle(engine::display::TextField::HAlign align) {
    kit::TextStyle style;
    style.size = static_cast<float>(FontSize::NORMAL());
    style.color = welcome::UIConfig::COLOR_NEW_WHITE;
    style.hAlign = align;
    style.markup = false;
    return style;
}

// Joins the messages with carriage returns. A separator is added only once there is text, so empty
// entries at the front vanish while later ones leave a blank line: "", "a", "", "b" gives a, a
// blank line, then b. Anything but an array gives an empty string.
std::string joined(const engine::codec::Json& lines) {
    std::string text;
    if (!lines.is_array()) return text;
    for (const auto& line : lines) {
        if (!text.empty()) text += "\r";
        text += net::data::EcmaConvert::toText(line).value_or("");
    }
    return text;
}

}  // namespace

// _activity belongs to the base class, so it is set in the body and not in the initializer list.
// The pool's id goes to each prize icon and to the preview windows opened from the ring.
ChouJiangCell::ChouJiangCell(Activity activity, Atlas atlas, bool canTouch)
    : RewardActivityPage(canTouch),
      _atlas(std::move(atlas)),
      _pool(::client::common::image::ResTexturePool::getInstance().addOnePool([this] { flatten(); })) {
    _activity = std::move(activity);
}

ChouJiangCell::~ChouJiangCell() = default;

// OFFSETS is the inverse of WALK: WALK[OFFSETS[i]] is i for each entry. Entry 4 has offset 3, and
// WALK[3] is place 4. Change one table and the other must follow, or the highlight stops on the
// wrong prize.
std::optional<int> ChouJiangCell::ringOffset(int index) {
    if (index < 0 || index >= RING) return std::nullopt;
    return OFFSETS[static_cast<std::size_t>(index)];
}

// The shortest run has a total of 24: steps 0 to 2 last 3 ticks, 3 to 7 last 2, 8 to 16 last 1, 17
// to 20 last 2 and 21 to 24 last 3. That makes 48 ticks for 25 steps, since step 0 and step total
// are both shown.
int ChouJiangCell::ticksPerStep(int step, int total) {
    if (step < 3) return 3;
    if (step < 8) return 2;
    if (step > total - 8) return step < total - 3 ? 2 : 3;
    return 1;
}

// The page uses the first prize group only. Callers must expect null, which also stands for a page
// without an activity.
const LTHuodongPrizes* ChouJiangCell::group() const { return _activity ? _activity->prizes.at(0) : nullptr; }

// The created state is read before the base call, so that a repeated call on a page already
// created keeps its display and running timers.
void ChouJiangCell::createUIWidthData() {
    const bool wasBuilt = isCreate();
    KLLayerPageListRender::createUIWidthData();
    if (!wasBuilt) updateUI();
}

// Builds the whole page from the current activity. The old subscriptions and the scroller go
// first, because they serve the display that is being removed. Without an activity the page stays
// empty and no timer starts.
void ChouJiangCell::updateUI() {
    // A build after the page was let go builds afresh, never over the earlier display.
    removeAllChildren();
    _subscriptions.clear();
    _ringSubscriptions.clear();
    _scroller.disconnect();
    if (!_activity) return;
    _built = true;
    ++_builds;
    const float pageHeight = RewardDataManager::pageHeight;
    const kit::Builder page(*this, _atlas, _subscriptions, kit::band(0, pageHeight));
    // The content is as wide as the background picture but no wider than the page, and is centred.
    // If the picture is missing, the full page width is used.
    auto* bg = page.imageOfHeight("bg", pageHeight, kit::topCentre());
    const float width = bg ? std::min(page.width(), kit::Builder::sizeOf(*bg).width) : page.width();
    const kit::Builder content = page.within({(page.width() - width) / 2, 0, width, pageHeight});

    const kit::Box headerBox{40, HEADER_TOP, width - 80, HEADER_HEIGHT};
    content.nine(GameUI::atlas_icon2(), "descBg", {20, 20, 1, 1}, headerBox);
    const kit::Builder header =
        content.within(kit::inset(headerBox, {.top = 10, .right = 15, .bottom = 10, .left = 15}));
    _timeLine = &header.text(RewardCell::countdownText(0), {0, 0, header.width(), 30}, lineStyle());
    // The line is read as markup, so the activity's own text is escaped to keep its characters
    // from being taken for tags.
    header.text(
        "<font color='#753f27'>活动介绍：</font>" + engine::display::TextMarkup::escape(_activity->desc.value_or("")),
        {0, 32, header.width(), header.height() - 32}, lineStyle());
    initDescUI(content, width, pageHeight);
    // remainTime is in milliseconds and the countdown in seconds: 90000 starts it at 90. With no
    // time left the line keeps the zero text it was made with.
    if (_activity->remainTime > 0) {
        _countdown.start(_activity->remainTime / 1000, [this](double seconds) { showTime(seconds); });
    } else {
        _countdown.stop();
    }
    _ringTop = headerBox.y + headerBox.height + 10;
    createIcon();
    // Pictures still loading at the first build show in the second.
    _rebuild.start(*this, REBUILD_DELAY_MS, [this] {
        if (_built) createIcon();
    });
}

// Writes the remaining time back into the activity in milliseconds, so that a later updateUI goes
// on from here and not from the time first received.
void ChouJiangCell::showTime(double seconds) {
    if (_activity) _activity->remainTime = seconds * 1000;
    if (auto* line = _timeLine.get()) line->setText(RewardCell::countdownText(seconds));
}

// Cells lie 120 apart. Place 3 stays at grid 3, the left of the middle row, while place 4 becomes
// grid 5, column 2 of row 1, at x 240 and y 120.
kit::Box ChouJiangCell::placeBox(int place) {
    // The places skip the grid's centre, which holds the start button.
    const int grid = place < 4 ? place : place + 1;
    return {float(grid % 3) * (CELL + CELL_GAP), float(grid / 3) * (CELL + CELL_GAP), CELL, CELL};
}

// Replaces the ring, its icons, the highlight and the start button together. It needs _ringTop
// from updateUI. The new highlight starts hidden, and during a run the next step of startFlash
// places it again. The ring has subscriptions of its own, so clearing them leaves the rest of the
// page connected.
void ChouJiangCell::createIcon() {
    if (auto* old = _ring.get()) old->removeFromParent(true);
    _ringSubscriptions.clear();
    // Three cells and two gaps make a square of 340, centred across the page.
    const float side = 3 * CELL + 2 * CELL_GAP;
    const kit::Box pageBox = kit::band(0, HEIGHT);
    auto& ring = kit::Builder(*this, _atlas, _ringSubscriptions, pageBox)
                     .put(std::make_unique<engine::display::Sprite>(), kit::at(0, 0));
    _ring = &ring;
    const kit::Builder grid = kit::Builder(ring, _atlas, _ringSubscriptions, pageBox)
                                  .within({(pageBox.width - side) / 2, _ringTop, side, side});
    const LTHuodongPrizes* prizes = group();
    for (int place = 0; place < RING; ++place) {
        // The slot is cleared first, so that a place without a prize does not keep an icon of the
        // ring just removed.
        _cells[static_cast<std::size_t>(place)] = nullptr;
        const LTHuodongItem* item = prizes ? prizes->prize.at(place) : nullptr;
        if (!item) continue;
        auto& icon = grid.within(placeBox(place))
                         .add(std::make_unique<components::ItemIcon2>(item->itemId, _pool.id()), kit::at(0, 0));
        icon.setName("icon_" + std::to_string(place));
        // A negative amount means that no number is drawn; zero is drawn.
        if (item->num >= 0) icon.drawNumbg(item->num);
        _cells[static_cast<std::size_t>(place)] = &icon;
    }
    const kit::Builder centre = grid.within({CELL + CELL_GAP, CELL + CELL_GAP, CELL, CELL});
    _highlight = grid.withAtlas(GameUI::atlas_icon()).image("selected", kit::centre());
    if (auto* highlight = _highlight.get()) highlight->setVisible(false);
    _highlightOn = false;
    kit::Look look = kit::looks::skinned("choujiang_btn_up", "choujiang_btn_down");
    look.skins = _atlas;
    look.disabled = "choujiang_btn_disable";
    auto& start = centre.button(look, kit::centre(0, -10), [this] { startDraw(); });
    start.setName("btnStart");
    start.setEnabled(prizes && prizes->canGainNum > 0);
    _start = &start;
    _buttonText = &centre.text(prizes ? prizes->desc.value_or("") : std::string(), {CELL + CELL_GAP, 26},
                               kit::bottomCentre(0, 8), lightStyle(engine::display::TextField::HAlign::CENTER));
    // The text shares the button's cell, so it takes no touches that are meant for the button.
    _buttonText->setTouchable(false);
    // Kept so that startFlash can work out a cell's position again without building the grid.
    _gridBox = grid.box();
}

std::optional<int> ChouJiangCell::highlightPlace() const {
    if (!_highlightOn) return std::nullopt;
    return _shownPlace;
}

components::ItemIcon2* ChouJiangCell::prizeCell(int place) const {
    return place >= 0 && place < RING ? _cells[static_cast<std::size_t>(place)].get() : nullptr;
}

// Starts a draw only from IDLE, so a second tap while one is under way does nothing. If the
// request is not sent, the phase and the button stay as they were and the player can tap again.
void ChouJiangCell::startDraw() {
    if (!_activity || _phase != Phase::IDLE) return;
    // The page shows its own result: the draw names no prizes for the manager's window.
    if (!rewards().requestLTGain(_activity->id, 0)) return;
    if (auto* start = _start.get()) start->setEnabled(false);
    _phase = Phase::REQUESTING;
}

// Turns the answer's prize index into the length of the run. A refused draw returns a waiting page
// to IDLE through updataView.
void ChouJiangCell::onRewardGain(GainRes answer) {
    if (!answer || !answer->prizes.received()) return;
    const std::optional<int> offset = ringOffset(answer->index);
    const LTHuodongPrizes* prizes = group();
    const bool onRing = offset && prizes && prizes->prize.at(answer->index) != nullptr;
    if (!onRing) {
        // A prize the ring does not show cannot be landed on: the draw is refused as it stands.
        engine::core::Trace::write("ChouJiangCell: the draw's prize " + std::to_string(answer->index) +
                                   " lies outside the ring");
        if (_phase == Phase::REQUESTING) updataView();
        return;
    }
    _answer = std::move(answer);
    // Three laps of eight plus the offset: entry 4 has offset 3 and gives 27. Step 27 falls on
    // walk position 27 % 8 = 3, which is place 4.
    _total = LAPS * RING + *offset;
    // An answer that comes during a run replaces the result and the run's length, but the steps
    // already made stand.
    if (_phase == Phase::SPINNING) return;
    _phase = Phase::SPINNING;
    _step = 0;
    _position = 0;
    _ticks = 0;
    _spin = common::TimerManager::getInstance().add(common::TimerCallback::bind<&ChouJiangCell::startFlash>(this),
                                                    false, 1);
}

// Called on each tick, it counts until the current step has lasted long enough, then shows the
// next place of the walk. The place is shown before the end is tested, so step _total is shown too
// and is the one the highlight rests on.
void ChouJiangCell::startFlash() {
    if (++_ticks < ticksPerStep(_step, _total)) return;
    _ticks = 0;
    _shownPlace = WALK[static_cast<std::size_t>(_position)];
    _highlightOn = true;
    if (auto* highlight = _highlight.get()) {
        kit::Builder(*_ring.get(), _atlas, _ringSubscriptions, kit::band(0, HEIGHT))
            .within(_gridBox)
            .within(placeBox(_shownPlace))
            .moveTo(*highlight, kit::centre());
        highlight->setVisible(true);
    }
    ++_position;
    if (_step >= _total) {
        _spin.disconnect();
        _phase = Phase::RESULT_PENDING;
        _result.start(*this, RESULT_DELAY_MS, [this] { showGetItems(); });
        return;
    }
    ++_step;
    _position %= RING;
}

// Ends a draw, either after the pause or at once from dispose. An answer without prizes opens no
// window. The phase is reset before anything else follows, and a page waiting to be disposed goes
// to finishDispose instead of refreshing its controls.
void ChouJiangCell::showGetItems() {
    if (_answer && !_answer->prizes.empty()) {
        std::vector<LTHuodongItem> won;
        if (const LTHuodongItem* prize = _answer->wonPrize()) won.push_back(*prize);
        RewardDataManager::showReceived(won);
    }
    _phase = Phase::IDLE;
    if (_disposePending) return finishDispose();
    updataView();
}

// Brings the controls back to rest. The button is enabled only while the group has draws left,
// read afresh from the current activity.
void ChouJiangCell::updataView() {
    _phase = Phase::IDLE;
    _highlightOn = false;
    if (auto* highlight = _highlight.get()) highlight->setVisible(false);
    const LTHuodongPrizes* prizes = group();
    if (auto* text = _buttonText.get()) text->setText(prizes ? prizes->desc.value_or("") : std::string());
    if (auto* start = _start.get()) start->setEnabled(prizes && prizes->canGainNum > 0);
}

// Places the box from the page's foot: with a bottom of 700 it starts at 700 - 25 - 138 = 537.
void ChouJiangCell::initDescUI(const kit::Builder& content, float width, float bottom) {
    const kit::Box box{40, bottom - MESSAGE_BOTTOM - MESSAGE_HEIGHT, width - 80, MESSAGE_HEIGHT};
    content.nine(GameUI::atlas_icon2(), "bottom", {20, 20, 1, 1}, box);
    const kit::Box inner =
        kit::inset(box, {.top = MESSAGE_INSET, .right = MESSAGE_INSET, .bottom = MESSAGE_INSET, .left = MESSAGE_INSET});
    const kit::Builder clip = kit::clipped(content, inner);
    _clip = &clip.container();
    // The full height is kept apart because showWholeLines shrinks the clip. Each new fit must
    // start from the full room, or the clip would get smaller with each update.
    _clipHeight = clip.container().clipRect()->height;
    _message = &clip.text("", clip.fill(), lightStyle(engine::display::TextField::HAlign::LEFT));
    updateText();
}

// Loads the messages and starts them again from the top. The text is set to grow downwards, so its
// box height is the height of all lines, which scrollText needs to find the end.
void ChouJiangCell::updateText() {
    auto* message = _message.get();
    if (!message || !_activity) return;
    message->setText(joined(_activity->msg));
    message->setY(0);
    message->setAutoSize(engine::display::TextField::AutoSize::VERTICAL);
    showWholeLines(*message);
    _scrollCalls = 0;
    _scroller = common::TimerManager::getInstance().add(common::TimerCallback::bind<&ChouJiangCell::scrollText>(this),
                                                        false, SCROLL_TICKS);
}

// The clip shows as many whole lines as the box holds: no line is cut at its foot, however far
// the text has moved.
void ChouJiangCell::showWholeLines(const engine::display::TextField& message) {
    auto* clip = _clip.get();
    const int lines = message.numLines();
    if (!clip || !clip->clipRect() || lines <= 0) return;
    _lineHeight = message.textBounds().height / static_cast<float>(lines);
    if (_lineHeight <= 0) return;
    engine::display::Rectangle shown = *clip->clipRect();
    // With room for 118 and lines of 25, four lines fit and the clip becomes 100 high. The lower
    // bound keeps one line visible even if it is higher than the room.
    shown.height = std::max(_lineHeight, std::floor(_clipHeight / _lineHeight) * _lineHeight);
    clip->setClipRect(shown);
}

// Moves the text up by a line, and back to the top on the turn after its foot has reached the
// clip's. Text that fits stays still. With a height of 250, a clip of 100 and lines of 25, y runs
// from 0 to -150 in six moves, then returns to 0.
void ChouJiangCell::scrollText() {
    if (++_scrollCalls % SCROLL_EVERY != 0) return;
    auto* message = _message.get();
    auto* clip = _clip.get();
    if (!message || !clip || !clip->clipRect()) return;
    const float clipHeight = clip->clipRect()->height;
    const float height = message->boxHeight();
    if (height <= clipHeight) return;
    const float bottom = message->y() + height;
    if (bottom <= clipHeight) {
        message->setY(0);
        return;
    }
    // One line up, so that the lines stay whole in the clip.
    float target = message->y() - _lineHeight;
    if (target + height - clipHeight < SCROLL_REST.stageHeight()) target = clipHeight - height;
    if (auto* onStage = stage()) onStage->juggler().tween(*message, SCROLL_SECONDS).animate("y", target);
}

// Only the messages are redrawn here. The start button takes the new data at the next updataView
// and the icons at the next createIcon. A null activity leaves the old one in place.
void ChouJiangCell::onRewardUpdate(Activity activity) {
    if (!activity) return;
    _activity = std::move(activity);
    updateText();
}

// A cached page stops scrolling; resetCacheView starts it again from the first line.
void ChouJiangCell::addToCache() { _scroller.disconnect(); }

void ChouJiangCell::resetCacheView() { updateText(); }

// Finds the prize whose icon was touched, either directly or through one of its inner parts, and
// opens its preview. Places without an icon are skipped, and a touch elsewhere does nothing.
void ChouJiangCell::onTouch(engine::display::TouchEvent& event) {
    auto* target = dynamic_cast<engine::display::DisplayObject*>(event.target());
    const LTHuodongPrizes* prizes = group();
    if (!prizes) return;
    for (int place = 0; place < RING; ++place) {
        auto* cell = prizeCell(place);
        if (!cell || !target) continue;
        if (target != cell && !cell->contains(*target)) continue;
        if (const LTHuodongItem* item = prizes->prize.at(place))
            ItemPreview::show(cell->itemId(), cell->count(), item->extra, _pool.id());
        return;
    }
}

// A run in progress is cut short, yet its prize is still shown. _disposePending is set before
// showGetItems so that the call ends in finishDispose, and it turns away a second dispose
// meanwhile.
void ChouJiangCell::dispose() {
    if (disposed() || _disposePending) return;
    if (_phase == Phase::SPINNING || _phase == Phase::RESULT_PENDING) {
        // The run outlives the page only as its outcome: the prize shows now, then the page goes.
        _disposePending = true;
        _spin.disconnect();
        _result.cancel();
        showGetItems();
        return;
    }
    finishDispose();
}

// The callbacks hold a plain pointer to this page, so each timer and connection is stopped before
// the base class takes over. Clearing _built also bars the delayed second build of the ring.
void ChouJiangCell::finishDispose() {
    _countdown.stop();
    _spin.disconnect();
    _scroller.disconnect();
    _rebuild.cancel();
    _result.cancel();
    _built = false;
    _answer.reset();
    RewardActivityPage::dispose();
}

components::KLButton* ChouJiangCell::startButton() const { return _start.get(); }
engine::display::TextField* ChouJiangCell::countdownLine() const { return _timeLine.get(); }
engine::display::TextField* ChouJiangCell::messageText() const { return _message.get(); }

}  // namespace client::ui::displays::reward
