/*
 * Runs the world boss's fight page: the fleet's line, the health bar, the attack and revive
 * buttons, the ranking and a rolling damage log. Server data arrives through the three setData
 * methods and is kept in the shared DruskManager, so a page built later starts from what is
 * already known. updateView applies a fight state and decides which buttons can be pressed; attack
 * locks them until a new state comes or watchRequest sees the busy overlay gone. The log is a ring
 * of text fields fed from the manager's queue by a timer. _built guards the drawing steps before
 * initUI has finished and after dispose.
 */
#include "client/ui/displays/qiyu/drusk/DruskFightPage.h"

#include <algorithm>

#include "client/common/TimerCallback.h"
#include "client/common/TimerManager.h"
#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/drusk/DamageRankPanel.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Clip.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::qiyu::drusk {

namespace {

using game::dataCenter::ClientDataType;
using net::data::worldboss::WorldBossAttackInfo;
using net::data::worldboss::WorldBossPlayerInfo;
using welcome::UIConfig;

constexpr const char* RED = "<font color='#ff0000'>";
constexpr const char* END = "</font>";
constexpr const char* EASE = "easeInOut";
constexpr double ROLL_SECONDS = 0.5;
constexpr int TICKS_PER_SECOND = 10;
// Used as the title's centre line: the image is placed half its height above this value.
constexpr float TITLE_TOP = 60;
constexpr float LOG_WIDTH = 580;
// Four rows of 40 from 10 down: the bottom row stands whole inside.
constexpr float LOG_HEIGHT = 160;
constexpr float LINE_HEIGHT = 40;
// The log stands this far above the ranking's title.
constexpr float LOG_ABOVE_RANK = 155;
// The resting places of the log's slots: four rows from the top and the parking slot above.
constexpr std::array<float, DruskFightPage::LOG_LINES> SLOT_Y{10, 50, 90, 130, -30};
// The last index is the slot above the visible rows, and the one before it is the bottom row. With
// five slots these are 4 and 3, and rows 0 to 3 are the ones in sight.
constexpr int PARKING = DruskFightPage::LOG_LINES - 1;
constexpr int BOTTOM_ROW = PARKING - 1;
constexpr float BUTTON_GAP = 20;
constexpr float RANK_HEIGHT = 220;

data::DruskManager& drusk() { return data::druskData(); }

// A log line reads from the top of its slot, so the bottom row stands whole inside the log.
kit::TextStyle logStyle() {
    kit::TextStyle style = parts::plainLine(UIConfig::COLOR_NEW_WHITE);
    style.size = static_cast<float>(FontSize::LITTLE_SMALL());
    style.vAlign = engine::display::TextField::VAlign::TOP;
    // Log lines are shown literally, so a tag inside one is not interpreted.
    style.markup = false;
    style.wordWrap = false;
    return style;
}

}  // namespace

std::string DruskFightPage::playerLine(int count, int totalDamage) {
    return std::string("本船队已攻击：") + RED + std::to_string(count) + END + "次，共伤血：" + RED +
           std::to_string(totalDamage) + END;
}

std::string DruskFightPage::reviveLine(int seconds) { return "复活剩余时间：" + std::to_string(seconds) + "秒"; }

DruskFightPage::DruskFightPage() : UIWindow(BgPage::NO_BG) {}

DruskFightPage::~DruskFightPage() = default;

components::KLButton* DruskFightPage::attackButton() const { return _duizhanBtn.get(); }
components::KLButton* DruskFightPage::reviveButton() const { return _fuHuoBtn.get(); }
components::KLButton* DruskFightPage::bonusButton() const { return _yhcsBtn.get(); }
components::KLButton* DruskFightPage::quitButton() const { return _quitBtn.get(); }
engine::display::TextField* DruskFightPage::playerText() const { return _player.get(); }
engine::display::TextField* DruskFightPage::reviveText() const { return _revive.get(); }
engine::display::TextField* DruskFightPage::priceText() const { return _price.get(); }
DamageRankPanel* DruskFightPage::rankPanel() const { return _rankPanel.get(); }

void DruskFightPage::initialize() {
    UIWindow::initialize();
    // The atlas has to be registered before loadAtlas starts the loading; initUI then draws from
    // it.
    addAtlas(ATLAS);
    loadAtlas();
}

// Builds the page from top to bottom, each part placed from the one above, then shows what the
// manager already holds and asks the server for the current fight state.
void DruskFightPage::initUI() {
    UIWindow::initUI();
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions);
    const kit::Builder shared = page.withAtlas(GameUI::atlas_icon2());
    page.cover("sence_bg");
    const kit::Size title = page.regionSize("title");
    page.image("title", kit::at((page.width() - title.width) / 2, TITLE_TOP - title.height / 2));

    // The fleet's line on its plate, the boss's health bar under it with the revive line.
    const kit::Size plateSize = shared.regionSize("tipSkin");
    const kit::Box plate =
        page.box(kit::area(plateSize.width, plateSize.height).centreX().top(TITLE_TOP + title.height / 2 + 20));
    shared.within(plate).image("tipSkin", kit::topLeft());
    // Zeros stand here until the first fight state rewrites the line.
    _player =
        &page.within(plate).text(playerLine(0, 0), kit::area().across(20), parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    const kit::Size ground = shared.regionSize("bar_hp_bg");
    const kit::Box barBox = page.box(kit::area(ground.width, ground.height).centreX().top(plate.y + plate.height + 23));
    const kit::Builder bar = shared.within(barBox);
    bar.image("bar_hp_bg", kit::topLeft());
    _fill = bar.image("bar_hp_fillskin", kit::topLeft());
    // A health of 0 gives a ratio of 0 whatever the maximum is, so the fill starts hidden.
    setHp(0);
    page.within(barBox).image("bar_hp_mask", kit::centre());
    _revive = &page.within(barBox).text("", kit::area(), parts::boldLine(UIConfig::COLOR_NEW_WHITE));

    // The buttons: the two revives side by side under the bar, leave and attack under them.
    const kit::Size skin = page.withAtlas(GameUI::atlas_icon()).regionSize("btn_zhong_big");
    // The two columns lie on either side of the page's middle with the gap between them: on a page
    // 640 wide with buttons of 200, left is 320 - 10 - 200 = 110 and right is 330.
    const float left = page.width() / 2 - BUTTON_GAP / 2 - skin.width;
    const float right = page.width() / 2 + BUTTON_GAP / 2;
    const float firstRow = barBox.y + barBox.height + 100;
    const float secondRow = firstRow + skin.height + BUTTON_GAP;
    // Builds a button look from a skin and an icon name. The skins come from the shared atlas and
    // the icons from the page's own, where the pressed and disabled icons must carry the suffixes
    // "_clicked" and "_disable".
    auto look = [this](const char* up, const char* down, const char* icon) {
        kit::Look made;
        made.up = up;
        made.down = down;
        made.disabled = "btn_big_disabled";
        made.skins = GameUI::atlas_icon();
        made.icon = icon;
        made.downIcon = std::string(icon) + "_clicked";
        made.disabledIcon = std::string(icon) + "_disable";
        made.icons = getAtlas(ATLAS);
        return made;
    };
    _fuHuoBtn = &page.button(look("btn_zhong_big", "btn_zhong_big_down", "btn_ljfh"), kit::at(left, firstRow),
                             [this] { attack(data::DruskManager::FIGHT_REVIVE); });
    _yhcsBtn = &page.button(look("btn_zhong_big", "btn_zhong_big_down", "btn_yhcs"), kit::at(right, firstRow),
                            [this] { attack(data::DruskManager::FIGHT_REVIVE_BONUS); });
    kit::Look quit = look("btn_yellow_big", "btn_yellow_big_down", "btn_quit");
    // The leave button is not among those that setButtons and attack switch off, so it needs no
    // disabled look.
    quit.disabled.clear();
    quit.disabledIcon.clear();
    _quitBtn = &page.button(quit, kit::at(left, secondRow), [this] { leave(); });
    _duizhanBtn = &page.button(look("btn_red_big", "btn_red_big_down", "btn_duizhen"), kit::at(right, secondRow),
                               [this] { attack(data::DruskManager::FIGHT); });
    // Their prices above the revives.
    const kit::TextStyle priceStyle = parts::boldLine(UIConfig::COLOR_NEW_YELLOW, false);
    auto fixed = page.row(kit::above(*_fuHuoBtn, 4), 4);
    if (auto icon = page.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) fixed.add(std::move(icon));
    parts::fitText(fixed, std::to_string(REVIVE_GOLD), priceStyle);
    auto bonus = page.row(kit::above(*_yhcsBtn, 4), 4);
    if (auto icon = page.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) bonus.add(std::move(icon));
    // The 10 is a placeholder that updateView replaces with the state's next price; the fixed
    // revive price beside it is not rewritten.
    _price = &parts::fitText(bonus, "10", priceStyle);
    parts::fitText(bonus, "攻击+20%", priceStyle);

    // The ranking at the foot, the log above its title.
    const kit::Box rankBox = page.box(kit::area().across(10).bottom(10).height(RANK_HEIGHT));
    shared.nine(GameUI::atlas_icon2(), "bottom", {20, 20, 1, 1}, rankBox);
    const kit::Size rankTitle = page.regionSize("rank");
    const float rankTitleTop = rankBox.y - rankTitle.height / 2;
    page.image("rank", kit::at((page.width() - rankTitle.width) / 2, rankTitleTop));
    // The ranking can be longer than its frame, so it goes into a container that scrolls
    // vertically only and starts below the lower half of the title.
    auto& scroll = page.fit(std::make_unique<engine::ui::ScrollContainer>(),
                            kit::Box{rankBox.x + 20, rankBox.y + rankTitle.height / 2 + 5, rankBox.width - 40,
                                     rankBox.height - rankTitle.height / 2 - 15});
    scroll.setHorizontalScrollPolicy(engine::ui::ScrollPolicy::OFF);
    scroll.setVerticalScrollPolicy(engine::ui::ScrollPolicy::ON);
    _rankBox = &scroll;
    // The clip hides what lies outside the log's box, which lets lines slide in and out at its top
    // edge.
    const kit::Builder log = kit::clipped(
        page, kit::Box{(page.width() - LOG_WIDTH) / 2, rankTitleTop - LOG_ABOVE_RANK, LOG_WIDTH, LOG_HEIGHT});
    for (int slot = 0; slot < LOG_LINES; ++slot) {
        auto& field = log.text("", kit::Box{0, SLOT_Y[std::size_t(slot)], LOG_WIDTH, LINE_HEIGHT}, logStyle());
        _slots[std::size_t(slot)] = &field;
        // The resting height is read back from the field, so each roll returns to where the field
        // was really placed and not to the box's figure.
        _slotY[std::size_t(slot)] = field.y();
    }
    if (auto* parked = _slots[PARKING].get()) parked->setVisible(false);

    // Has to be set before the next call, since the ranking would otherwise refuse to draw.
    _built = true;
    updateViewByTmpDate();
    // The overlay goes up before the request and is taken down when the fight state arrives.
    components::Loading::showLoading();
    drusk().requestEnterFight();
}

// Applies what the manager already holds, each part only if it is there. initUI calls it so that
// the page is not blank while the new state is on its way.
void DruskFightPage::updateViewByTmpDate() {
    if (drusk().tmpPlayerInfo) updateView(*drusk().tmpPlayerInfo);
    if (drusk().tmpDamageRankData) updateDamageRankView();
    updateRollText();
}

void DruskFightPage::setData(kit::From<ClientDataType::DRUSKLAIXI_ENTERFIGHT>,
                             const std::shared_ptr<WorldBossPlayerInfo>& info) {
    components::Loading::hideLoading();
    // Stored before the check, so a state that comes ahead of initUI is not lost:
    // updateViewByTmpDate draws it later.
    drusk().tmpPlayerInfo = info;
    if (_built) updateView(*info);
}

void DruskFightPage::setData(kit::From<ClientDataType::DRUSKLAIXI_ACTIVEPAIHANG>,
                             const std::shared_ptr<net::data::worldboss::WorldBossActivePaiHang>& ranking) {
    drusk().tmpDamageRankData = ranking;
    // Makes its own check for a finished page, so the call is fine at any time.
    updateDamageRankView();
}

void DruskFightPage::setData(kit::From<ClientDataType::DRUSKLAIXI_PLAYERINFO>,
                             const std::shared_ptr<WorldBossAttackInfo>& attack) {
    auto& queue = drusk().tmpPlayerDamageInfo;
    // The queue is optional in the manager and is created by the first attack report, shown or
    // not.
    if (!queue) queue.emplace();
    // A report that is not to be shown neither enters the log nor moves the health bar.
    if (attack->isShown()) {
        queue->push_back(*attack);
        setHp(attack->hp);
    }
    updateRollText();
}

// Remembers the health and scales the fill to its share of the maximum. Depends on _maxHp, which
// only updateView sets.
void DruskFightPage::setHp(int hp) {
    _hp = hp;
    auto* fill = _fill.get();
    if (!fill) return;
    // The share is held between 0 and 1, and a maximum of zero gives 0 in place of a division by
    // zero: 250 of 1000 gives 0.25, 1200 of 1000 gives 1.
    const float ratio = _maxHp > 0 ? std::clamp(float(_hp) / float(_maxHp), 0.0F, 1.0F) : 0.0F;
    fill->setVisible(ratio > 0);
    // The width is worked out from scaleY, which this method leaves alone, so repeated calls do
    // not multiply up. At zero the fill is only hidden and keeps its last width.
    if (ratio > 0) fill->setScaleX(fill->scaleY() * ratio);
}

void DruskFightPage::updateView(const WorldBossPlayerInfo& info) {
    // A state settles the pending attack, so its watch is no longer needed.
    _requestWatch.disconnect();
    // The maximum goes first, because setHp divides by it.
    _maxHp = info.bossMaxHp;
    setHp(info.bossCurHp);
    if (auto* player = _player.get()) player->setText(playerLine(info.count, info.totalDamage));
    if (auto* revive = _revive.get()) revive->setText(reviveLine(std::max(0, info.cd)));
    if (auto* price = _price.get()) price->setText(std::to_string(info.nextBuyCost()));
    // While a cooldown runs, the fleet can revive but not attack. The countdown rewrites the line
    // at each step and turns the buttons round at zero, without another state from the server.
    if (info.cd > 0) {
        setButtons(false);
        _reviveWait.start(info.cd, [this](double seconds) {
            if (seconds > 0) {
                if (auto* revive = _revive.get()) revive->setText(reviveLine(int(seconds)));
                return;
            }
            if (auto* revive = _revive.get()) revive->setText(READY);
            setButtons(true);
        });
    } else {
        // An earlier cooldown may still be counting, for example after a paid revive; left
        // running, it would write over the ready text.
        _reviveWait.stop();
        if (auto* revive = _revive.get()) revive->setText(READY);
        setButtons(true);
    }
}

// Attack and the two revives are always opposites here: ready allows only the attack, not ready
// only the revives. Only attack() switches all three off.
void DruskFightPage::setButtons(bool ready) {
    if (auto* button = _duizhanBtn.get()) button->setEnabled(ready);
    if (auto* button = _fuHuoBtn.get()) button->setEnabled(!ready);
    if (auto* button = _yhcsBtn.get()) button->setEnabled(!ready);
}

// Sends a fight or a paid revive, depending on the type. All three buttons are locked first so
// that a second press cannot send another request before the answer.
void DruskFightPage::attack(const std::string& type) {
    for (auto* button : {_duizhanBtn.get(), _fuHuoBtn.get(), _yhcsBtn.get()})
        if (button) button->setEnabled(false);
    components::Loading::showLoading();
    drusk().requestFight(type);
    // Has to follow showLoading: the watch takes a missing overlay as the end of the request.
    watchRequest();
}

// A refused or failed attack brings no fight and no state: once the busy overlay is gone with
// the page still here, the buttons come back from the last fight state.
void DruskFightPage::watchRequest() {
    // The new connection takes the place of the last one, so one watch at most is held here.
    _requestWatch =
        common::TimerManager::getInstance().add(common::TimerCallback(this, &_requestWatch,
                                                                      [this] {
                                                                          // Still waiting for the answer; look again at the
                                                                          // next tick.
                                                                          if (components::Loading::isLoading()) return;
                                                                          _requestWatch.disconnect();
                                                                          // Going through updateView brings back the buttons
                                                                          // that fit the cooldown. With no state stored, the
                                                                          // attack button is simply opened again.
                                                                          if (drusk().tmpPlayerInfo)
                                                                              updateView(*drusk().tmpPlayerInfo);
                                                                          else
                                                                              setButtons(true);
                                                                      }),
                                                true, TICKS_PER_SECOND);
}

void DruskFightPage::leave() {
    components::Loading::showLoading();
    drusk().requestLeave();
    // The page is left at once, without waiting for the server's answer to the leave request.
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::FIRE_PAGE);
}

void DruskFightPage::updateDamageRankView() {
    auto* box = _rankBox.get();
    if (!_built || !box) return;
    // The old panel goes before the new one is added, as a panel is drawn once and cannot be
    // refilled.
    if (auto* old = _rankPanel.get()) box->removeContent(*old, true);
    auto rows = data::DruskManager::getDamageRankListData(drusk().tmpDamageRankData.get());
    _rankPanel = box->add(std::make_unique<DamageRankPanel>(std::move(rows)));
}

// Keeps the waiting log short and makes sure that the timer runs while there is something to show.
// Every new report passes through here.
void DruskFightPage::updateRollText() {
    auto& queue = drusk().tmpPlayerDamageInfo;
    if (!queue) return;
    if (queue->size() > LOG_LIMIT) {
        // A queue over the limit loses its middle: the oldest LOG_KEPT and the newest LOG_KEPT
        // entries stay, in order. LOG_KEPT should be no more than half of LOG_LIMIT, so that the
        // two ranges cannot overlap. The result is built apart because both ranges read from the
        // queue itself.
        std::deque<WorldBossAttackInfo> cut(queue->begin(), queue->begin() + LOG_KEPT);
        cut.insert(cut.end(), queue->end() - LOG_KEPT, queue->end());
        *queue = std::move(cut);
    }
    if (queue->empty()) {
        _logTick.disconnect();
        return;
    }
    // A running timer is left as it is; starting it again for each report would keep putting off
    // the next roll.
    if (!_logTick.connected())
        _logTick = common::TimerManager::getInstance().add(
            common::TimerCallback(this, &_logTick, [this] { timeRollText(); }), false, TICKS_PER_SECOND);
}

// One tick of the log. A short queue is written straight into the rows; a longer one gives up its
// oldest entry, which rolls in at the bottom.
void DruskFightPage::timeRollText() {
    auto& queue = drusk().tmpPlayerDamageInfo;
    if (!queue || queue->empty() || !_built) {
        _logTick.disconnect();
        return;
    }
    // With five slots, up to four entries fit the visible rows, so i never reaches the parking
    // slot. They stay in the queue and the timer stops; the next report starts it again through
    // updateRollText.
    if (queue->size() < std::size_t(LOG_LINES)) {
        for (std::size_t i = 0; i < queue->size(); ++i)
            if (auto* field = _slots[i].get()) field->setText((*queue)[i].line());
        _logTick.disconnect();
        return;
    }
    // The text is copied out first, since pop_front destroys the entry it comes from.
    const std::string line = queue->front().line();
    queue->pop_front();
    updateRollTextNow(line);
}

// Rolls the log by one line, reusing the same fields. With rows A B C D and P parked, the order
// becomes B C D P with A parked, and P carries the new text.
void DruskFightPage::updateRollTextNow(const std::string& line) {
    if (auto* parked = _slots[PARKING].get()) parked->setVisible(false);
    // Every field moves one slot up the ring: the top row to the parking slot, where it slides
    // up out of the clip in sight, and the parked one to the bottom row, where the new line goes.
    std::rotate(_slots.begin(), _slots.begin() + 1, _slots.end());
    // Read after the rotation, so this is the field that was parked a moment ago.
    auto* bottom = _slots[BOTTOM_ROW].get();
    if (bottom) {
        bottom->setText(line);
        // It starts at the parking height and travels down past the other rows, so it stays hidden
        // until it has arrived.
        bottom->setVisible(false);
        bottom->setY(_slotY[PARKING]);
    }
    // Without a stage there is no juggler to run tweens, so the fields jump straight to their
    // places.
    engine::display::Stage* onStage = stage();
    for (int slot = 0; slot < LOG_LINES; ++slot) {
        auto* field = _slots[std::size_t(slot)].get();
        if (!field) continue;
        if (!onStage) {
            field->setY(_slotY[std::size_t(slot)]);
            continue;
        }
        auto& tween = onStage->juggler().tween(*field, ROLL_SECONDS, EASE);
        // Each field heads for the resting height of its new slot: with rows 40 apart, the one at
        // 50 glides to 10.
        tween.animate("y", _slotY[std::size_t(slot)]);
        if (slot == BOTTOM_ROW)
            tween.onComplete([this] {
                // The slot is looked up when the tween ends, and the callback holds this, which is
                // why dispose has to remove the tweens.
                if (auto* shown = _slots[BOTTOM_ROW].get()) shown->setVisible(true);
            });
    }
    // No tween will finish in this case, so the new line is shown at once.
    if (!onStage && bottom) bottom->setVisible(true);
}

engine::display::TextField* DruskFightPage::logField(int slot) const {
    // A slot outside the ring gives null.
    return slot >= 0 && slot < LOG_LINES ? _slots[std::size_t(slot)].get() : nullptr;
}

// The visible rows from top to bottom, without the parking slot; a row whose field is gone gives
// an empty string.
std::array<std::string, DruskFightPage::LOG_LINES - 1> DruskFightPage::logRows() const {
    std::array<std::string, LOG_LINES - 1> rows;
    for (int slot = 0; slot < LOG_LINES - 1; ++slot)
        if (auto* field = _slots[std::size_t(slot)].get()) rows[std::size_t(slot)] = field->text();
    return rows;
}

void DruskFightPage::dispose() {
    if (disposed()) return;
    // The countdown, both timers and the tweens call back into this page, so all of them are ended
    // before the base class takes it down.
    _reviveWait.stop();
    _logTick.disconnect();
    _requestWatch.disconnect();
    // The tweens are reached through the stage, so this has to come before UIWindow::dispose.
    if (engine::display::Stage* onStage = stage())
        for (auto& slot : _slots)
            if (auto* field = slot.get()) onStage->juggler().removeTweens(*field);
    // From here on a late fight state or ranking is stored in the manager but no longer drawn.
    _built = false;
    UIWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::drusk
