/*
 * Draws one row of a chapter's mission list, which may be a mission, a meal or a story row, and
 * sends the player's taps on as requests to the war data. New data or a changed selection goes
 * through rebuild, which clears the cell and builds it again for the row's state. A selected,
 * unlocked mission also gets a panel with its costs, its drops and, under further conditions, the
 * quick battle. There one timer drives the cool-down and switches between the battle button and
 * the button that clears the wait. The owner, a scroll container, is told when the height changes
 * and is stopped when a tap starts something.
 */
#include "client/ui/displays/war/WarListCell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/common/dat/Sheet.h"
#include "client/common/dat/rows/DropRow.h"
#include "client/common/dat/rows/ItemRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/EquipIcon.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/MobHeadCell.h"
#include "client/ui/components/SkillIcon.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/war/QuestTimePopWindow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/StageBox.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/ui/ScrollContainer.h"

namespace client::ui::displays::war {

namespace {

using engine::display::TextField;
constexpr std::uint32_t TEXT_COLOR = 0x442E13;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
data::WarDataManager& war() { return *dataCenter().warData; }
// May be null, so the functions below test it before reading from it.
const net::data::player::PlayerData* player() { return dataCenter().player.get(); }

kit::TextStyle lineStyle(float size, bool bold = false) {
    kit::TextStyle style;
    style.size = size;
    style.color = TEXT_COLOR;
    style.bold = bold;
    return style;
}

// Sets the icon's atlas to the shared one but names no atlas for the button skins.
kit::Look iconLook(std::string up, std::string down, std::string icon) {
    kit::Look look;
    look.up = std::move(up);
    look.down = std::move(down);
    look.icon = std::move(icon);
    look.icons = GameUI::atlas_icon();
    return look;
}

// The name of a possible drop under its icon.
std::string dropName(long long itemId) {
    return common::dat::text(common::dat::itemRow(itemId), &common::dat::ItemRow::name);
}

}  // namespace

WarListCell::WarListCell(Atlas atlas) : _atlas(std::move(atlas)) {}

WarListCell::~WarListCell() = default;

int WarListCell::state() const { return _row.state; }
int WarListCell::missionId() const { return _row.id; }

// The smallest of the challenges left, MAX_SUZHAN and the player's stamina. With 10 challenges, 4
// of them used, and 3 stamina, the count is at most 3. It can be 0 or less, so callers compare it
// with 0; without player data it is never above 0.
int WarListCell::suZhanCount(const Row& row) {
    const int left = std::min(row.challenge - row.challengeTimes, MAX_SUZHAN);
    const int tili = player() ? player()->tili : 0;
    return std::min(left, tili);
}

// Each minute begun costs one: 60 seconds give 1 and 61 give 2. The division is done in doubles,
// as whole numbers would drop the part that has to be rounded up.
int WarListCell::clearCdPrice(int seconds) { return int(std::ceil(double(seconds) / 60.0)); }

std::string WarListCell::cdText(int seconds) {
    // A late tick can take the remaining time below zero, which would otherwise print minus signs.
    // With both parts between 0 and 59 the text is five characters and fits the buffer; 125
    // seconds give "02:05".
    seconds = std::max(seconds, 0);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

// The cell also works without an owner, as each use tests for one.
void WarListCell::setOwner(engine::ui::ScrollContainer* owner) { _owner = owner; }

void WarListCell::setData(const Row& row) {
    // An equal row changes nothing, so the open panel and a running countdown survive a refresh
    // with the same data.
    if (row == _row) return;
    _row = row;
    // Set directly and not through setSelected, because the rebuild below is needed anyway and
    // should run once.
    _selected = false;
    rebuild();
}

void WarListCell::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    // The flag is kept for any row, but only an unlocked mission has a panel, so the others need
    // no rebuild.
    if (state() != data::WarDataManager::ROW_MISSION || _row.star < 0) return;
    rebuild();
    // Opening or closing the panel changes the cell's height, so the list has to lay its rows out
    // again.
    relayout();
}

void WarListCell::rebuild() {
    // The countdown is stopped before the children go, since its tick writes to a label that is
    // about to be removed.
    _countdown.disconnect();
    _subscriptions.clear();
    removeAllChildren();
    // Reset here because buildMission sets it only for a mission with stars.
    _stars = 0;
    const kit::Builder cell(*this, _atlas, _subscriptions);
    const std::string& bg = _row.bg;
    _bg = bg.empty() ? nullptr : cell.image(bg, kit::topCentre());
    engine::display::Image* back = _bg.get();
    // The row's parts are laid out in the background picture's box, or in a box of the usual
    // mission height when there is none.
    const kit::Box box = back ? cell.boxOf(*back) : kit::Box{0, 0, cell.width(), MISSION_HEIGHT};
    const kit::Builder row = cell.within(box);
    switch (state()) {
        case data::WarDataManager::ROW_MISSION:
            buildMission(row);
            // The panel is built from the whole cell and not from the row's box, because it hangs
            // below the background.
            if (_selected && _row.star >= 0) buildPanel(cell);
            // Comes after buildMission, as the guide points at the main button made there.
            offerGuide();
            break;
        case data::WarDataManager::ROW_MEAL:
            buildMeal(row);
            break;
        case data::WarDataManager::ROW_STORY:
            buildStory(cell);
            break;
        default:
            break;
    }
    flatten();
}

void WarListCell::buildMission(const kit::Builder& row) {
    const int star = _row.star;
    auto head = std::make_unique<components::MobHeadCell>(static_cast<unsigned long long>(_row.mobid), _row.poolid,
                                                          _row.bossLevel);
    head->setTouchable(false);
    auto& added = row.add(std::move(head), kit::centreLeft(20));
    // The title starts 15 to the right of the head, so a head 100 wide puts it at 135.
    const float titleX = 20 + kit::Builder::sizeOf(added).width + 15;
    kit::TextStyle title = lineStyle(float(FontSize::H2()));
    title.color = 0x000000;
    title.vAlign = TextField::VAlign::CENTER;
    row.text(_row.title, {titleX, 0, 300, row.height()}, title).setTouchable(false);

    // A negative star marks a locked mission, 0 an open one without stars.
    const bool locked = star < 0;
    const bool usedUp = !locked && _row.challengeTimes >= _row.challenge;
    // A used-up mission shows the gold icon but keeps its normal button, since onFight can then
    // offer the reset.
    const std::string caption = locked ? "txt_war_disable" : usedUp ? "icon_gold" : "txt_war";
    // The locked button has the same picture for both states, so pressing it shows no change. It
    // stays tappable, and onFight ignores the tap.
    kit::Look look = locked ? iconLook("btn_big_disabled", "btn_big_disabled", caption)
                            : iconLook("btn_zhong_big", "btn_zhong_big_down", caption);
    _main = &row.button(look, kit::centreRight(-20), [this] { onFight(); });
    if (star > 0) {
        _stars = star;
        const kit::Box button = row.boxOf(*_main.get());
        const kit::Size starSize = row.regionSize("star");
        // The stars start 50 apart whatever their width: three stars 60 wide take 60 + 100 = 160.
        const float stripWidth = starSize.width + 50 * float(star - 1);
        // Centred on the button and raised so that 0.4 of a star's height stands above the
        // button's top edge.
        const kit::Box strip{button.x + (button.width - stripWidth) / 2, button.y - 0.4f * starSize.height, stripWidth,
                             starSize.height};
        // The gap is what remains of the 50 after a star's width. It is negative for wider stars,
        // -10 at width 60, which makes them overlap.
        auto stars = row.within(strip).row(kit::at(0, 0), 50 - starSize.width);
        for (int i = 0; i < star; ++i)
            if (auto* image = stars.image("star")) image->setTouchable(false);
    }
}

void WarListCell::buildMeal(const kit::Builder& row) {
    const bool canEat = _row.canEat;
    // The title is placed from the picture's width, so without the picture there is no title
    // either; the button is still made.
    if (auto* ham = row.image(canEat ? "huotuorou" : "huotuorou_disabled", kit::at(20, 15))) {
        ham->setTouchable(false);
        kit::TextStyle style = lineStyle(float(FontSize::NORMAL()));
        style.vAlign = TextField::VAlign::CENTER;
        const float x = 20 + kit::Builder::sizeOf(*ham).width + 20;
        row.text(_row.title, {x, -3, 260, row.height()}, style).setTouchable(false);
    }
    kit::Look look;
    look.up = "btn_eat";
    look.down = "btn_eat_down";
    look.skins = _atlas;
    _main = &row.button(look, kit::centreRight(-20), [this] { onEat(); });
    // The button gets a skin for its disabled state only when the atlas has that picture.
    if (auto disabled = common::KLUtil::getImage("btn_eat_disabled", _atlas))
        _main.get()->setDisabledSkin(std::move(disabled));
    _main.get()->setEnabled(canEat);
}

void WarListCell::buildStory(const kit::Builder& cell) {
    // The band has a fixed width of 602 and is centred: in a cell 640 wide it starts at 19.
    const kit::Builder band = cell.within({(cell.width() - 602) / 2, 20, 602, MISSION_HEIGHT});
    auto make = [&](const char* caption, const char* name, const kit::Place& place) {
        kit::Look look;
        look.up = "btn6_skin";
        look.down = "btn6_skin_down";
        look.icon = caption;
        look.downIcon = look.icon;
        components::KLButton& button = band.button(look, place, [] {});
        button.setName(name);
    };
    make("txt_story", STORY_BUTTON, kit::topLeft(20));
    make("txt_next", NEXT_BUTTON, kit::topRight(-20));
}

void WarListCell::buildPanel(const kit::Builder& cell) {
    engine::display::Image* back = _bg.get();
    // The panel hangs on the background and takes its size from the atlas, so without either of
    // them nothing below is built, the quick battle included.
    if (!back || !_atlas) return;
    const kit::Box backBox = cell.boxOf(*back);
    const kit::Size panelSize = cell.regionSize("descBg");
    auto panel = std::make_unique<engine::display::Sprite>();
    // The reference is taken before the pointer is moved into the child list, as the sprite is
    // still needed afterwards.
    engine::display::Sprite& holder = *panel;
    addChildAt(std::move(panel), 0);
    _panel = &holder;
    // Under the cell's other parts, its top 10 up into the background, centred on it.
    cell.moveTo(holder, kit::at(backBox.x + (backBox.width - panelSize.width) / 2, backBox.height - 10));
    // From here on, positions count from the panel's own top left corner.
    const kit::Builder p(holder, _atlas, _subscriptions, {0, 0, panelSize.width, panelSize.height});
    if (auto* bg = p.image("descBg", kit::at(0, 0))) bg->setTouchable(false);

    kit::TextStyle desc = lineStyle(float(FontSize::LITTLE_SMALL()), true);
    desc.vAlign = TextField::VAlign::CENTER;
    p.text(_row.missionDesc, {25, 5, panelSize.width - 50, 80}, desc);
    kit::TextStyle line = lineStyle(float(FontSize::NORMAL()));
    line.wordWrap = false;
    p.text("体力消耗：" + std::to_string(_row.tili), {20, 78, 200, 40}, line);
    p.text("建议等级：" + std::to_string(_row.adviceLevel), {panelSize.width / 2, 78, 200, 40}, line);
    _challengeText =
        &p.text("今日挑战次数：" + std::to_string(_row.challengeTimes) + "/" + std::to_string(_row.challenge),
                {20, 118, 400, 40}, line);

    // The drops are looked up by the mob's id. Without a row the experience and silver read 0 and
    // the item part is left out.
    const auto* drop = common::dat::row(common::dat::DROP_SHEET, _row.mobid);
    auto gains = p.row(kit::at(20, 158), 0);
    gains.text("胜利获得：", {160, 40}, line);
    for (const auto& [icon, amount] :
         {std::pair<const char*, int>{"exp", drop ? drop->exp : 0}, {"silver", drop ? drop->money : 0}}) {
        gains.add(kit::iconLabel(
            {.width = 100, .icon = icon, .text = std::to_string(amount), .fontSize = FontSize::NORMAL()}));
        gains.space(10);
    }
    // Entries without a positive id are dropped first, so the icons stand side by side with no
    // holes and the heading appears only if there is something under it.
    std::vector<long long> items;
    if (drop)
        for (const auto& entry : drop->items)
            if (entry.itemid > 0) items.push_back(entry.itemid);
    if (!items.empty()) {
        p.text("有几率获得：", {20, 203, 200, 40}, line);
        const int pool = _row.poolid;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Icons start 110 apart, the third at 20 + 220 = 240.
            const float x = 20 + 110 * float(i);
            std::unique_ptr<engine::display::DisplayObject> icon;
            if (common::enum_::ItemType::isItemASkill(items[i]))
                icon = std::make_unique<components::SkillIcon>(items[i], pool);
            else
                icon = std::make_unique<components::EquipIcon>(items[i], pool);
            auto& placed = p.add(std::move(icon), kit::at(x, 243));
            kit::TextStyle name = lineStyle(float(FontSize::LITTLE_SMALL()));
            name.hAlign = TextField::HAlign::CENTER;
            // The name box is as wide as the icon step and begins 5 to the left of the icon, so
            // neighbouring names touch but do not overlap.
            p.text(dropName(items[i]), {x - 5, 243 + kit::Builder::sizeOf(placed).height, 110, 30}, name);
        }
    }
    buildSuZhan(p);
    // Has to follow buildSuZhan, whose buttons and label it fills; if that made none, this call
    // does nothing.
    updateSuZhan(war().suZhanLeft());
}

void WarListCell::buildSuZhan(const kit::Builder& panel) {
    // The quick battle needs player data, a high enough level and at least one star on this
    // mission.
    if (!player() || player()->level < SUZHAN_LEVEL || _row.star <= 0) return;
    kit::Look ready = iconLook("btn_zhong_big", "btn_zhong_big_down", "txt_suzhan");
    _suZhan = &panel.button(ready, kit::bottomRight(-20, -20), [this] { onSuZhan(); });
    // Stands in the same place as the battle button; updateSuZhan and showReady keep just one of
    // the two visible.
    _clearCd = &panel.button(iconLook("btn_big_disabled", "btn_big_disabled", "txt_suzhan_disable"),
                             kit::bottomRight(-20, -20), [this] { onClearCd(); });
    kit::TextStyle style = lineStyle(float(FontSize::NORMAL()));
    style.hAlign = TextField::HAlign::CENTER;
    // One label serves both states, the battle count when ready and the time left during the
    // cool-down. This first text stands until either of them is written.
    _suZhanLabel = &panel.text("速点次数", {200, 45}, kit::above(*_suZhan.get()), style);
}

void WarListCell::updateSuZhan(int seconds) {
    // The label and both buttons are made together, so testing the label is enough for all three.
    if (!_suZhanLabel.get()) return;
    _remaining = seconds;
    if (_remaining > 0) {
        _suZhan.get()->setVisible(false);
        _clearCd.get()->setVisible(true);
        // The clock is read before the timer starts, so the first tick measures from this moment.
        _lastTick = net::data::ArrivalClock::nowMs();
        _countdown = common::TimerManager::getInstance().add(
            common::TimerCallback(this, &_countdown, [this] { tick(); }), false, 10);
    } else {
        showReady();
    }
    flatten();
}

void WarListCell::showReady() {
    // Also reached from tick, and stopping here keeps the countdown from running on below zero.
    _countdown.disconnect();
    const int count = suZhanCount(_row);
    // With no battles left the label is blank while the button stays visible; onSuZhan answers
    // such a tap with a notice.
    _suZhanLabel.get()->setText(count > 0 ? "速战" + std::to_string(count) + "次" : std::string());
    _suZhan.get()->setVisible(true);
    _clearCd.get()->setVisible(false);
}

void WarListCell::tick() {
    const int now = net::data::ArrivalClock::nowMs();
    // Whole seconds count; the part of a second left over counts with the next tick, so a
    // late tick does not slow the cool-down against the server's.
    const int elapsed = (now - _lastTick) / 1000;
    _lastTick += elapsed * 1000;
    _remaining -= elapsed;
    if (TextField* label = _suZhanLabel.get()) label->setText(cdText(int(_remaining)));
    // Comes after the time is written, so at zero the battle count replaces "00:00".
    if (_remaining <= 0) showReady();
    flatten();
}

void WarListCell::relayout() {
    flatten();
    if (auto* owner = _owner.get()) owner->invalidate();
}

void WarListCell::offerGuide() {
    const int chapter = _row.chapter;
    const int id = missionId();
    // Only missions 0 and 1 of chapter 1 have a step, 2 and 12, and without the main button there
    // is nothing to point at.
    if (chapter != 1 || (id != 0 && id != 1) || !_main.get()) return;
    guide::GuideManager& guide = guide::GuideManager::getInstance();
    const int step = id == 0 ? 2 : 12;
    if (!guide.isNeedGuide(step)) return;
    const components::KLButton& button = *_main.get();
    const auto centre = button.localToGlobal({button.cWidth() / 2, button.cHeight() / 2});
    // The callback works on a copy of the row, so it does not depend on this cell, which may be
    // rebuilt or gone by then.
    const Row row = _row;
    auto fight = [row] { war().requestFight(row.chapter, row.id, row.star, row.tili); };
    if (step == 2)
        guide.showGuide(step, 1, centre.x, centre.y, fight, 1, guide::GameGuide::DOWN, 0, kit::stageBox().height - 600);
    else
        guide.showGuide(step, 10, centre.x, centre.y, fight, 1, guide::GameGuide::DOWN);
}

void WarListCell::onFight() {
    const int star = _row.star;
    if (star == -1) return;
    // With challenges left the fight is requested; otherwise a mission with stars offers the
    // reset, and one without stars does nothing.
    if (_row.challengeTimes < _row.challenge) {
        components::Loading::showLoading();
        // Records whether this mission's panel was open, with -1 for a closed one.
        war().selectExtendMission = _selected ? missionId() : -1;
        war().requestFight(_row.chapter, missionId(), star, _row.tili);
    } else if (star > 0) {
        // A boss mission can be reset once; after that the player gets a notice in place of the
        // window.
        if (_row.bossLevel >= 1 && _row.refreshCount >= 1) {
            croe::GameHandle::getInstance().addSystemNotice(NO_RESET_NOTICE);
            return;
        }
        components::KLPopUpManager::addPopUp(std::make_unique<QuestTimePopWindow>(_row));
    } else {
        return;
    }
    // The refused cases have returned by now, so scrolling stops only after a request or an opened
    // window.
    if (auto* owner = _owner.get()) owner->stopScrolling();
}

void WarListCell::onEat() {
    components::Loading::showLoading();
    war().requestEat(_row.chapter);
    if (auto* owner = _owner.get()) owner->stopScrolling();
}

void WarListCell::onSuZhan() {
    // Counted again at the tap, because the button stays visible even when no battle is left.
    if (suZhanCount(_row) <= 0) {
        croe::GameHandle::getInstance().addSystemNotice(NO_SUZHAN_NOTICE);
        return;
    }
    war().requestSweepMission(_row.chapter, missionId());
    // Closes the panel, which rebuilds the cell and has the list lay itself out again.
    setSelected(false);
    if (auto* owner = _owner.get()) owner->stopScrolling();
}

void WarListCell::onClearCd() {
    // Missing player data is treated like a VIP level that is too low.
    if (!player() || player()->vip < CLEAR_CD_VIP) {
        croe::GameHandle::getInstance().addSystemNotice(CLEAR_CD_VIP_NOTICE);
        return;
    }
    // The price follows the time left at the tap: 90 seconds cost 2. The text is fixed from then
    // on, even as the countdown goes on.
    const std::string text = "是否花费" + std::to_string(clearCdPrice(int(_remaining))) + "元宝重置冷却时间?";
    // The request is sent only from the notice window's callback, which captures nothing and so
    // does not need this cell to be alive.
    croe::GameHandle::getInstance().addPopNoticeWindow("提示", text, [] { war().requestKillSweepCd(); });
    if (auto* owner = _owner.get()) owner->stopScrolling();
}

void WarListCell::dispose() {
    // The timer's callback uses this cell, so it is disconnected before the base class disposes of
    // it.
    _countdown.disconnect();
    Sprite::dispose();
}

}  // namespace client::ui::displays::war
