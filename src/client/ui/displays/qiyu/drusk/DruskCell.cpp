/*
 * Draws the world boss's cell and keeps it in step with the last WorldBossOpenInfo. A state goes
 * through setData to updateView, which fills the texts and boxes and either starts the countdown
 * or shows the join button; step carries the countdown to its end. A state that comes before the
 * drawing is held in _info and applied at the end of drawUI. Taps only send requests or open
 * windows, so the boxes change when the next state arrives. onStrip drops both the countdown and
 * the state.
 */
#include "client/ui/displays/qiyu/drusk/DruskCell.h"

#include <algorithm>
#include <cmath>

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/Lang.h"
#include "client/common/KLUtil.h"
#include "client/common/dat/rows/TuoguanRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/LeafCheckBox.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/drusk/DingShangWindow.h"
#include "client/ui/kit/Stack.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::qiyu::drusk {

namespace {

using game::dataCenter::ClientDataType;
using net::data::worldboss::WorldBossOpenInfo;
using welcome::UIConfig;

constexpr float PLATE_TOP = 130;
constexpr float PANEL_HEIGHT = 200;
constexpr float PANEL_BOTTOM = 20;
constexpr float PANEL_INSET = 20;
constexpr float LABEL_HEIGHT = 32;
constexpr float BOX_TOP = 70;
constexpr float SECOND_BOX = 150;
constexpr float LAST_TEXT_TOP = 122;
constexpr float JOIN_GAP = 10;
constexpr const char* RED = "<font color='#ff0000'>";
constexpr const char* END = "</font>";

game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

// Settings that have not been loaded count as switched off.
bool autoBossOn() {
    const auto& setting = GlobalVars::setting();
    return setting && setting->openAutoBoss;
}

// Names are put into a text that is read as markup, so they are escaped first; a missing name
// becomes an empty string.
std::string escaped(const std::optional<std::string>& text) {
    return engine::display::TextMarkup::escape(text.value_or(""));
}

kit::TextStyle lineStyle(std::uint32_t color) { return parts::boldLine(color, false); }

}  // namespace

std::string DruskCell::countdownText(long long seconds) {
    // A negative time is shown as zero.
    return std::string("每天") + RED + "20:00" + END + "开战，离开战还有" + RED +
           common::KLUtil::getFormatTime(std::max(0LL, seconds)) + END;
}

std::string DruskCell::startedText() {
    return std::string("每天") + RED + "20:00" + END + "开战，" + RED + "已开战" + END;
}

std::string DruskCell::runningText(int sec) {
    // The state counts a running battle in zero or negative seconds: -150 becomes 150 / 60, shown
    // as 2 whole minutes.
    return std::string("已开战：") + RED + std::to_string(std::abs(sec) / 60) + END + "分钟";
}

std::string DruskCell::lastBattleText(const WorldBossOpenInfo& info) {
    const std::string top3 = info.top3Name.value_or("");
    // Without a top three or a duration there is no last battle to tell of, and the empty result
    // makes updateView leave the text alone.
    if (top3.empty() || info.totalSec == 0) return {};
    const std::string minutes = std::to_string(info.totalSec / 60);
    const std::string head = "前三名是：" + escaped(info.top3Name) + "。\n开战" + minutes + "分钟后";
    // A last hitter means the boss was killed; a missing or empty name selects the ending for a
    // failed battle. With totalSec 750 both speak of 12 minutes.
    if (info.lastHitName && !info.lastHitName->empty()) return head + "被" + escaped(info.lastHitName) + "击杀";
    return head + "，解救被困的老船长失败";
}

DruskCell::DruskCell() : HubCell(Kind::DRUSK, ATLAS) {}

DruskCell::~DruskCell() = default;

void DruskCell::setData(kit::From<ClientDataType::DRUSKLAIXI_OPEN>, const std::shared_ptr<WorldBossOpenInfo>& info) {
    _info = info;
    // Before the drawing exists there is nothing to fill; drawUI picks up _info itself.
    if (drawn()) updateView();
}

void DruskCell::onPageShown() {
    requestOpen();
    data::druskData().showPrizeNow();
}

void DruskCell::requestOpen() {
    // Every page change asks once: a timer of its own for each.
    std::erase_if(_requests, [](const std::unique_ptr<kit::PageTimer>& timer) { return !timer->pending(); });
    // The list owns its timers through pointers, so a pending timer stays at its address when the
    // vector grows. Finished ones were dropped just above, which keeps the list from growing with
    // every page change.
    auto& timer = *_requests.emplace_back(std::make_unique<kit::PageTimer>());
    timer.start(*this, REQUEST_DELAY_MS, [] { data::druskData().requestOpen(); });
}

void DruskCell::drawUI() {
    const kit::Builder cell = page();
    const Backdrop bg = backdrop(cell, "canzhan_bg2");
    if (auto* lit = cell.imageOfHeight("canzhan_bg", cell.height(), kit::at(bg.box.x, bg.box.y))) {
        // Stays hidden until step sees the countdown reach zero.
        lit->setVisible(false);
        _litBg = lit;
    }
    const kit::Builder shared = cell.withAtlas(GameUI::atlas_icon2());

    // The time plate, and the description under it.
    const kit::Size plateSize = shared.regionSize("tipSkin");
    const kit::Box plate =
        cell.box(kit::area(plateSize.width, plateSize.height).centreX().top(bg.box.y + bg.px(PLATE_TOP)));
    shared.within(plate).image("tipSkin", kit::topLeft());
    _time = &cell.within(plate).text(std::string("已经开战") + RED + "0" + END + "分", kit::area().across(20),
                                     parts::boldLine(UIConfig::COLOR_NEW_WHITE));
    const kit::Size descSize = cell.regionSize("desc");
    cell.image("desc", kit::at((cell.width() - descSize.width) / 2, plate.y + plate.height + 6));

    // The panel near the foot: the place and the boss's level, the boxes, the last battle.
    const float panelWidth = bg.box.width > cell.width() + 50 ? cell.width() - PANEL_INSET : bg.box.width - 50;
    // The panel's foot stands 20 above the backdrop's: with a backdrop from 0 to 900 the panel
    // runs from 680 to 880.
    const kit::Box panelBox = cell.box(
        kit::area(panelWidth, PANEL_HEIGHT).centreX().top(bg.box.y + bg.box.height - PANEL_BOTTOM - PANEL_HEIGHT));
    shared.nine(GameUI::atlas_icon2(), "bottom", {20, 20, 1, 1}, panelBox);
    const kit::Builder panel = cell.within(panelBox);
    auto label = panel.row(kit::at(PANEL_INSET, PANEL_INSET), 8);
    parts::fitText(label, PLACE, lineStyle(UIConfig::COLOR_NEW_WHITE));
    if (auto icon = panel.withAtlas(GameUI::atlas_icon()).picture("icon_level")) label.add(std::move(icon));
    _level = &parts::fitText(label, " ", lineStyle(UIConfig::COLOR_NEW_YELLOW));

    auto& last = panel.button(parts::cellButton(atlas(), "btn_sczk", "btn_sczk_clicked"),
                              kit::topRight(-PANEL_INSET, PANEL_INSET), [this] { showLastBattle(); });
    _last = &last;
    // The last battle's two lines across the panel, under the boxes.
    kit::TextStyle lastStyle = parts::plainLine(UIConfig::COLOR_NEW_WHITE, false);
    lastStyle.size = static_cast<float>(FontSize::LITTLE_SMALL());
    lastStyle.wordWrap = true;
    lastStyle.vAlign = engine::display::TextField::VAlign::TOP;
    // With the switch off no boxes are drawn, so the text moves up from 122 into their place at
    // 70.
    const float lastTop = autoBossOn() ? LAST_TEXT_TOP : BOX_TOP;
    _lastText = &panel.text("", kit::area().across(PANEL_INSET).top(lastTop).bottom(10), lastStyle);

    const kit::Size joinSize = cell.regionSize("btn_canzhan");
    auto& joinBtn = cell.button(parts::cellButton(atlas(), "btn_canzhan", "btn_canzhan_clicked"),
                                kit::at((cell.width() - joinSize.width) / 2, panelBox.y - joinSize.height - JOIN_GAP),
                                [this] { join(); });
    // Hidden until a state or the end of the countdown says that the battle runs.
    joinBtn.setVisible(false);
    _join = &joinBtn;

    if (autoBossOn()) {
        // Read before the boxes are added, because the gold box prints _cost. A missing row falls
        // back to VIP 5 and cost 0.
        const auto row = common::dat::row(common::dat::WORLD_BOSS_SHEET, common::dat::TUOGUAN_KEY);
        _vipLv = row ? row->vipLevel : 5;
        _cost = row ? row->cost : 0;
        const kit::Builder boxes =
            panel.within(kit::area(panel.width() / 2, LABEL_HEIGHT + 10).left(PANEL_INSET).top(BOX_TOP));
        addBox(boxes, false, 0);
        addBox(boxes, true, SECOND_BOX);
    }
    if (_info) updateView();
}

// Adds one box with its label at x inside the area; the gold one also gets an icon and its price.
// The node is stored in _goldBox or _box, which is how box() and updateView find it.
void DruskCell::addBox(const kit::Builder& area, bool gold, float x) {
    auto& added = area.put(std::make_unique<components::LeafCheckBox>(GameUI::atlas_icon()), kit::at(x, 0));
    added.setTouchable(true);
    auto line = area.row(kit::rightOf(added, 6), 6);
    subscriptions() += added.addEventListener(engine::display::EventType::TOUCH, [this, gold](engine::core::Event& e) {
        onBoxTouch(static_cast<engine::display::TouchEvent&>(e), gold);
    });
    parts::fitText(line, TUOGUAN, lineStyle(UIConfig::COLOR_NEW_WHITE));
    if (gold) {
        if (auto icon = area.withAtlas(GameUI::atlas_icon()).picture("icon_gold")) line.add(std::move(icon));
        parts::fitText(line, std::to_string(_cost), lineStyle(UIConfig::COLOR_NEW_YELLOW));
        _goldBox = &added;
    } else {
        _box = &added;
    }
}

void DruskCell::onBoxTouch(engine::display::TouchEvent& event, bool gold) {
    auto* target = box(gold);
    // Each box has a tap tracker of its own, so a touch on one does not disturb the state of the
    // other.
    components::TouchTap& tap = gold ? _goldBoxTap : _boxTap;
    if (!target || !tap.handle(event, *target)) return;
    // Only a completed tap is kept from the parents; until then the touch goes on to them.
    event.stopPropagation();
    tapBox(gold);
}

// Never changes the tick itself. A ticked box asks for confirmation before it cancels, and an
// unticked one has to pass the VIP gate before the rules window opens, whose OK sends the request.
void DruskCell::tapBox(bool gold) {
    const auto* target = box(gold);
    if (!target) return;
    auto& hub = croe::GameHandle::getInstance();
    if (target->selected()) {
        hub.addPopNoticeWindow(CANCEL_TITLE, CANCEL_TEXT,
                               [] { data::druskData().requestTuoguan(data::DruskManager::TUOGUAN_CANCEL); });
        return;
    }
    // Before the player's data is there the level counts as 0. A level equal to the gate passes:
    // VIP 5 is enough for a gate of 5.
    const int vip = store().player ? store().player->vip : 0;
    if (vip < _vipLv) {
        hub.addPopNoticeWindow(CANCEL_TITLE, Lang::substitute(VIP_TEXT, {std::to_string(_vipLv)}), {}, 999);
        return;
    }
    const char* type = gold ? data::DruskManager::TUOGUAN_APPLY_YUANBAO : data::DruskManager::TUOGUAN_APPLY;
    // The lambda holds type by value because it runs long after this method has returned.
    components::KLPopUpManager::addPopUp(
        std::make_unique<DingShangWindow>(false, 0, [type] { data::druskData().requestTuoguan(type); }));
}

void DruskCell::join() {
    // A build without the fight page shows no busy overlay that nothing would take down.
    GameUI* ui = GameUI::current();
    if (!ui || !ui->entriesOf(data::KLUiType::DRUSK_FIGHT_PAGE)) return;
    components::Loading::showLoading();
    ui->swapPage(data::KLUiType::DRUSK_FIGHT_PAGE);
}

void DruskCell::showLastBattle() {
    components::Loading::showLoading();
    data::druskData().requestShowPaihang();
}

void DruskCell::updateView() {
    const WorldBossOpenInfo& info = *_info;
    // The boxes exist only if the switch was on when the cell was drawn. A tuoguan of 1 ticks the
    // first, 2 the gold one, and any other value clears both.
    if (auto* first = _box.get(); first && _goldBox) {
        first->setSelected(info.tuoguan == 1);
        _goldBox->setSelected(info.tuoguan == 2);
    }
    if (const std::string last = lastBattleText(info); !last.empty())
        if (auto* text = _lastText.get()) text->setText(last);
    if (auto* level = _level.get()) level->setText(info.bossLevel != 0 ? std::to_string(info.bossLevel) : " ");
    // A positive sec is the time left before the battle; zero or less means that it has begun.
    if (info.sec > 0) {
        if (auto* join = _join.get()) join->setVisible(false);
        // Join is hidden first, since step shows it again when the count reaches zero.
        _countdown.start(info.sec, [this](double seconds) { step(seconds); });
    } else {
        _countdown.stop();
        if (auto* join = _join.get()) join->setVisible(true);
        if (auto* time = _time.get()) time->setText(runningText(info.sec));
    }
}

// Runs for each step of the countdown. Above zero it only rewrites the time, cut to whole seconds
// (59.9 shows as 59); at zero it shows the started text, the join button and the lit backdrop,
// without waiting for a new state.
void DruskCell::step(double seconds) {
    auto* time = _time.get();
    if (seconds > 0) {
        if (time) time->setText(countdownText(static_cast<long long>(seconds)));
        return;
    }
    if (time) time->setText(startedText());
    if (auto* join = _join.get()) join->setVisible(true);
    if (auto* lit = _litBg.get()) lit->setVisible(true);
}

bool DruskCell::litBackground() const {
    const auto* lit = _litBg.get();
    return lit && lit->visible();
}

void DruskCell::onStrip() {
    // Stopped so that step does not go on working for a drawing that has been taken down.
    _countdown.stop();
    // What the last state set goes with the drawing; the next state sets it again.
    _info.reset();
}

}  // namespace client::ui::displays::qiyu::drusk
