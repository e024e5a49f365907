/*
 * Shows four attribute bonuses with two buttons each, the player's money and a countdown. configUI
 * lays out the window, fills the labels from the current record and starts a timer that calls
 * tick. A button goes through encourage, which checks the level limit before sending a request;
 * updateView and updatePlayerData then rewrite the labels and the money. On closing, the record is
 * compared with the one last noted, and a change triggers a fresh request for the opening data.
 */
#include "client/ui/displays/kuafu/JiLiPopWindow.h"

#include "client/common/TimerManager.h"
#include "client/common/dat/rows/ArenaRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/PlayerStat.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"

namespace client::ui::displays::kuafu {

namespace {

using net::data::arena::Attributes;

// silverText shortens amounts above the threshold it is given. With these two values, exactly
// 10000 is written in full when the window is built and as "1万" when it comes in an update.
constexpr int OPEN_THRESHOLD = 10000;
constexpr int PUSH_THRESHOLD = 9999;
constexpr float ROW_TOP = 300;
constexpr float ROW_STEP = 56 + 15;

struct Row {
    const char* icon;
    // A pointer to member lets the labels and encourage pick the attribute by row number.
    net::data::String Attributes::*field;
};
// The order is part of the request: row i is sent as attribute i + 1, so moving a row here changes
// what its buttons ask for.
const std::array<Row, 4> ROWS = {Row{"hp", &Attributes::hp}, Row{"attack", &Attributes::atk},
                                 Row{"define", &Attributes::def}, Row{"mp", &Attributes::mp}};

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

kit::TextStyle coloured(std::uint32_t colour, bool centred = false) {
    kit::TextStyle style = kit::styles::windowBold();
    style.color = colour;
    if (centred) style.hAlign = engine::display::TextField::HAlign::CENTER;
    return style;
}

}  // namespace

// Both pointers start on the same record; onClosing relies on this to tell whether updateView has
// brought another.
JiLiPopWindow::JiLiPopWindow(std::shared_ptr<Attributes> record)
    : components::KLPopupWindow(true), _opening(record), _current(std::move(record)) {}

JiLiPopWindow::~JiLiPopWindow() = default;

void JiLiPopWindow::initialize() {
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

std::string JiLiPopWindow::bonusText(const net::data::String& value) {
    const Attributes::Bonus bonus = Attributes::split(value);
    return "+" + bonus.flat + "      " + bonus.percent + "%";
}

std::string JiLiPopWindow::leftText(long long seconds) {
    if (seconds <= 0) return "剩余时间0分钟";
    // Whole minutes, rounded down: 3725 seconds give 1 hour and 2 minutes, and 59 seconds give 0
    // and 0.
    return "剩余时间：" + std::to_string(seconds / 3600) + "小时" + std::to_string(seconds / 60 % 60) + "分钟";
}

std::string JiLiPopWindow::silverText(int silver, int threshold) {
    // Integer division drops the rest, so 25999 reads "2万".
    return silver > threshold ? std::to_string(silver / 10000) + "万" : std::to_string(silver);
}

// The highest numeric key in the sheet, or 0 when the sheet is empty.
int JiLiPopWindow::maxLevel() {
    int max = 0;
    for (const auto& [key, row] : common::dat::sheet(common::dat::ENCOURAGE_SHEET).entries())
        max = std::max(max, net::data::EcmaConvert::toInt32(net::data::EcmaConvert::textToNumber(key)));
    return max;
}

void JiLiPopWindow::configUI() {
    const kit::Builder window(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    const float width = window.width();
    window.image("tipSkin", kit::topCentre(0, 70));
    window.text(TIP, {0, 78, width, 34}, coloured(welcome::UIConfig::COLOR_BEIGE, true));
    const auto& player = dataCenter().player;
    // The money and the time left sit on the dark number boxes their colours are made for.
    const kit::Skin numBg{GameUI::atlas_icon2(), "numBg"};
    window.skin(numBg, {width / 2 - 180, 135, 170, 44});
    window.skin(numBg, {width / 2 + 10, 135, 170, 44});
    window.skin(numBg, {width / 2 - 170, ROW_TOP + ROW_STEP * 4 + 15, 340, 44});
    _gold = &window.text(std::to_string(player ? player->yuanbao : 0), {width / 2 - 170, 140, 150, 34},
                         coloured(welcome::UIConfig::COLOR_YELLOW, true));
    _silver = &window.text(silverText(player ? player->yinbi : 0, OPEN_THRESHOLD), {width / 2 + 20, 140, 150, 34},
                           coloured(welcome::UIConfig::COLOR_GREEN, true));
    window.text("100万", {width / 2 - 20, 240, 140, 34}, coloured(welcome::UIConfig::COLOR_ZHONG, true));
    window.text("100", {width / 2 + 130, 240, 140, 34}, coloured(welcome::UIConfig::COLOR_ZHONG, true));
    for (int i = 0; i < 4; ++i) {
        // The rows start at 300, 371, 442 and 513, which puts the time box below them at 584 + 15
        // = 599.
        const float y = ROW_TOP + ROW_STEP * float(i);
        _labels[std::size_t(i)] = &window.text("", {20, y + 10, 220, 34}, coloured(welcome::UIConfig::COLOR_ZHONG));
        // The index is captured by value, so each button keeps its own row. The last argument
        // tells the two buttons of a row apart: 0 here, 1 for the other.
        window.button(kit::looks::skinned("btn_zhong", "btn_zhong_down", "btn_jili_up"), kit::at(width / 2 - 20, y),
                      [this, i] { encourage(i + 1, 0); });
        window.button(kit::looks::skinned("btn_red_big", "btn_red_big_down", "btn_gaojijili_up"),
                      kit::at(width / 2 + 130, y), [this, i] { encourage(i + 1, 1); });
    }
    writeLabels();
    _left = &window.text("", {0, ROW_TOP + ROW_STEP * 4 + 20, width, 34}, coloured(0xE87400, true));
    _leftAtStart = _current ? _current->left : 0;
    // The time left is worked out from this moment on every tick, not counted down step by step,
    // so a late or skipped tick adds no drift.
    _builtAtMs = net::data::ArrivalClock::nowMs();
    if (_leftAtStart <= 0) {
        _left->setText("剩余时间：0分钟");
        return;
    }
    // Called once by hand, so the line is not blank until the timer first fires.
    tick();
    _countdown = common::TimerManager::getInstance().add(common::TimerCallback::bind<&JiLiPopWindow::tick>(this), true,
                                                         TICKS_PER_SECOND);
}

void JiLiPopWindow::tick() {
    // With 120 seconds at the start and 30.5 seconds gone, 30 are subtracted and 90 remain, shown
    // as 0 hours and 1 minute.
    const long long elapsed = (net::data::ArrivalClock::nowMs() - _builtAtMs) / 1000;
    const long long left = _leftAtStart - elapsed;
    if (auto* line = _left.get()) line->setText(leftText(left));
    if (left <= 0) _countdown.disconnect();
}

void JiLiPopWindow::writeLabels() {
    if (!_current) return;
    for (std::size_t i = 0; i < ROWS.size(); ++i)
        if (auto* label = _labels[i].get()) label->setText(bonusText((*_current).*ROWS[i].field));
}

void JiLiPopWindow::updateView(std::shared_ptr<Attributes> record) {
    if (!record) return;
    // _opening is left alone, which is how onClosing notices the new record.
    _current = std::move(record);
    writeLabels();
}

void JiLiPopWindow::updatePlayerData(const engine::codec::Json* changes) {
    if (!changes || !changes->is_object() || !dataCenter().player) return;
    for (const auto& [key, value] : changes->items()) {
        // The keys are stat numbers written as text; stats other than the two kinds of money are
        // passed over.
        const int stat = net::data::EcmaConvert::toInt32(net::data::EcmaConvert::textToNumber(key));
        const int amount = net::data::EcmaConvert::toInt32(value);
        if (stat == net::data::player::PlayerStat::YUANBAO) {
            if (auto* gold = _gold.get()) gold->setText(std::to_string(amount));
        } else if (stat == net::data::player::PlayerStat::YINBI) {
            if (auto* silver = _silver.get()) silver->setText(silverText(amount, PUSH_THRESHOLD));
        }
    }
}

void JiLiPopWindow::encourage(int attr, int type) {
    if (!_current || attr < 1 || attr > 4) return;
    const std::string level = Attributes::split((*_current).*ROWS[std::size_t(attr - 1)].field).flat;
    // The flat part of the bonus is compared as the level. At or above the highest level the
    // player gets a notice and no request is sent.
    if (net::data::EcmaConvert::toInt32(net::data::EcmaConvert::textToNumber(level)) >= maxLevel())
        return croe::GameHandle::getInstance().addSystemNotice(MAX_NOTICE);
    dataCenter().pkData->requestEncourage(attr, type);
}

void JiLiPopWindow::dispose() {
    if (disposed()) return;
    // The timer's callback is bound to this window, so it is cut before the base class tears the
    // window down.
    _countdown.disconnect();
    KLPopupWindow::dispose();
}

void JiLiPopWindow::onClosing() {
    // Compares the pointers, not the contents. Noting the current record below keeps a second call
    // from sending the request again.
    if (_current == _opening) return;
    _opening = _current;
    dataCenter().pkData->requestKuaFuPkOpen();
}

}  // namespace client::ui::displays::kuafu
