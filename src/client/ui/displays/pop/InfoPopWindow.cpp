#include "client/ui/displays/pop/InfoPopWindow.h"

#include <chrono>
#include <cmath>

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/common/KLUtil.h"
#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "engine/codec/Json.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

using client::common::KLUtil;

namespace {

InfoPopWindow::MsClock defaultClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

InfoPopWindow::MsClock& msClock() {
    static InfoPopWindow::MsClock c = defaultClock();
    return c;
}

std::string formatted(double seconds) { return KLUtil::getFormatTime(seconds > 0 ? std::int64_t(seconds) : 0); }

int rowValue(const engine::codec::Json* row, const char* key) {
    if (!row || !row->is_object()) return 0;
    auto it = row->find(key);
    return it != row->end() && it->is_number() ? it->get<int>() : 0;
}

// The lines: the name in the normal size, the others a little smaller, dark brown; the
// name comes from the server, so no markup.
kit::TextStyle lineStyle(bool first) {
    kit::TextStyle style;
    style.size = float(first ? FontSize::NORMAL() : FontSize::LITTLE_SMALL());
    style.color = 0x753F27;
    style.font = "Verdana";
    style.markup = false;
    return style;
}

}  // namespace

InfoPopWindow::MsClock InfoPopWindow::setClock(MsClock clock) {
    auto previous = std::move(msClock());
    msClock() = clock ? std::move(clock) : defaultClock();
    return previous;
}

InfoPopWindow::InfoPopWindow(Atlas atlas, const net::data::player::TiliRecoverRes& res)
    : components::KLPopupWindow(false), _vipAtlas(std::move(atlas)), _res(res) {
    setDesignHeight(HEIGHT);
}

InfoPopWindow::~InfoPopWindow() = default;

void InfoPopWindow::initialize() {
    KLPopupWindow::initialize();
    initUI();
}

void InfoPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    // OK sits centred on the panel's bottom edge.
    panel.within({0, panel.height(), panel.width(), 0})
        .button(kit::looks::redBig("text_ok"), kit::centre(), [this] { closeWindow(); });

    croe::GameHandle& hub = croe::GameHandle::getInstance();
    const auto& player = hub.data().player;
    if (!player) return;
    const engine::codec::Json* row = hub.data().playerDat.get();
    const auto team = hub.data().get(game::dataCenter::ClientDataType::TEAM_RES);
    const std::size_t lineUp = team ? team->team.members.size() : 0;

    struct Line {
        std::string text;
        bool gapBefore;
        int countdown;  // -1: none
    };
    const std::vector<Line> lines = {
        {"船长名：" + player->name.value_or(""), false, -1},
        {"ID：" + GlobalVars::openId(), false, -1},
        {"等级：" + std::to_string(player->level), true, -1},
        {"上阵船员数：" + std::to_string(lineUp), false, -1},
        {"金币：" + std::to_string(player->yuanbao), true, -1},
        {"银币：" + std::to_string(player->yinbi), false, -1},
        {"体力：" + std::to_string(player->tili) + "/" + std::to_string(rowValue(row, "max_tili")), true, -1},
        {"·下一点体力恢复：", false, 0},
        {"·全部体力恢复：", false, 1},
        {"精力：" + std::to_string(player->yuanqi) + "/" + std::to_string(rowValue(row, "max_yuanqi")), true, -1},
        {"·下一点精力恢复：", false, 2},
        {"·全部精力恢复：", false, 3},
    };
    auto column = panel.column(kit::at(LINE_INSET, LINES_TOP), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.gapBefore) column.space(GROUP_GAP);
        const kit::TextStyle style = lineStyle(i == 0);
        const std::string text = line.countdown < 0 ? line.text : line.text + formatted(0);
        auto& added = column.text(text, {panel.width() - LINE_INSET, kit::Builder::toDesign(style.size) * 1.6f}, style);
        _lines.emplace_back(&added);
        if (line.countdown >= 0) {
            _countdowns[std::size_t(line.countdown)].prefix = line.text;
            _countdowns[std::size_t(line.countdown)].label = &added;
        }
    }
    if (player->vip > 0) {
        const kit::Builder badges(*this, _vipAtlas, _subscriptions, panelBox());
        _vipBadge = badges.image("icon_vip" + std::to_string(player->vip), kit::topRight(-LINE_INSET, LINES_TOP));
    }
    start(0, _res.nextTiliInc);
    start(1, _res.tiliFullSec);
    start(2, _res.nextYizhiInc);
    start(3, _res.YizhiFullSec);
}

void InfoPopWindow::start(int i, int seconds) {
    Countdown& c = _countdowns[std::size_t(i)];
    if (seconds <= 0) return;
    c.remaining = seconds;
    c.lastMs = msClock()();
    auto& timers = ::client::common::TimerManager::getInstance();
    engine::core::NodeRef<InfoPopWindow> self(this);
    c.timer = timers.add(::client::common::TimerCallback(this, &c,
                                                         [self, i] {
                                                             if (InfoPopWindow* window = self.get()) window->tick(i);
                                                         }),
                         true, TICKS);
}

void InfoPopWindow::tick(int i) {
    Countdown& c = _countdowns[std::size_t(i)];
    const bool isNextPoint = i % 2 == 0;
    bool last = false;
    if (!isNextPoint) {
        last = c.remaining <= 0;
    } else {
        const Countdown& full = _countdowns[std::size_t(i + 1)];
        if (c.remaining <= 0 && full.remaining <= 0)
            last = true;
        else if (c.remaining <= 0)
            c.remaining = POINT_SECONDS;
    }
    const std::int64_t now = msClock()();
    const double elapsed = std::floor(double(now - c.lastMs) / 1000);
    c.lastMs = now;
    if (engine::display::TextField* label = c.label.get()) label->setText(c.prefix + formatted(c.remaining));
    c.remaining -= elapsed;
    if (last) c.timer.disconnect();
}

std::string InfoPopWindow::countdownText(int i) const {
    const engine::display::TextField* label = _countdowns[std::size_t(i)].label.get();
    return label ? label->text() : std::string();
}

bool InfoPopWindow::countdownRunning(int i) const { return _countdowns[std::size_t(i)].timer.connected(); }

std::vector<std::string> InfoPopWindow::lines() const {
    std::vector<std::string> out;
    for (const auto& line : _lines)
        if (const engine::display::TextField* field = line.get()) out.push_back(field->text());
    return out;
}

engine::display::DisplayObject* InfoPopWindow::vipBadge() const { return _vipBadge.get(); }

void InfoPopWindow::dispose() {
    if (disposed()) return;
    for (Countdown& c : _countdowns) c.timer.disconnect();
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
