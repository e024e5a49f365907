/*
 * Shows the player's figures as a column of text lines, four of which count down. configUI takes
 * most values from the data centre once, so they stay as they were when the window was built,
 * while the countdowns start from the recovery times passed to the constructor. Every countdown
 * reads the one shared clock that setClock can replace. _countdowns and _lines keep references to
 * the fields, and the query methods read the current texts back from them.
 */
#include "client/ui/displays/pop/InfoPopWindow.h"

#include <chrono>

#include "client/FontSize.h"
#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TextBounds.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::pop {

namespace {

InfoPopWindow::MsClock defaultClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

// One clock serves all windows. It is created on first use and returned by reference, so that
// setClock can swap it in place.
InfoPopWindow::MsClock& msClock() {
    static InfoPopWindow::MsClock c = defaultClock();
    return c;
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
    // An empty clock brings back the default, so msClock() is left holding something callable.
    msClock() = clock ? std::move(clock) : defaultClock();
    return previous;
}

InfoPopWindow::InfoPopWindow(Atlas atlas, const net::data::player::TiliRecoverRes& res)
    : components::KLPopupWindow(false), _vipAtlas(std::move(atlas)), _res(res) {
    setDesignHeight(HEIGHT);
    setPanelOffsetHeight(PANEL_MARGIN);
}

InfoPopWindow::~InfoPopWindow() = default;

void InfoPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    // OK sits centred on the panel's bottom edge.
    _ok = &panel.within({0, panel.height(), panel.width(), 0})
               .button(kit::looks::redBig("text_ok"), kit::centre(), [this] { closeWindow(); });

    croe::GameHandle& hub = croe::GameHandle::getInstance();
    const auto& player = hub.data().player;
    // OK is already in place here, so without player data the window shows no lines but can still
    // be closed.
    if (!player) return;
    const auto& row = hub.data().playerDat;
    const auto team = hub.data().get(game::dataCenter::ClientDataType::TEAM_RES);
    const std::size_t lineUp = team ? team->team.members.size() : 0;

    struct Line {
        std::string text;
        bool gapBefore;
        int countdown;  // -1: none
    };
    // The last value of each line is its countdown number, an index into both starts and
    // _countdowns. Even numbers are the next-point countdowns, and the full countdown of the same
    // resource follows at number + 1. Reordering one of the three means reordering all of them.
    const std::vector<Line> lines = {
        {"船长名：" + player->name.value_or(""), false, -1},
        {"ID：" + GlobalVars::openId(), false, -1},
        {"等级：" + std::to_string(player->level), true, -1},
        {"上阵船员数：" + std::to_string(lineUp), false, -1},
        {"金币：" + std::to_string(player->yuanbao), true, -1},
        {"银币：" + std::to_string(player->yinbi), false, -1},
        {"体力：" + std::to_string(player->tili) + "/" + std::to_string(row ? row->max_tili : 0), true, -1},
        {"·下一点体力恢复：", false, 0},
        {"·全部体力恢复：", false, 1},
        {"精力：" + std::to_string(player->yuanqi) + "/" + std::to_string(row ? row->max_yuanqi : 0), true, -1},
        {"·下一点精力恢复：", false, 2},
        {"·全部精力恢复：", false, 3},
    };
    const int starts[] = {_res.nextTiliInc, _res.tiliFullSec, _res.nextYizhiInc, _res.YizhiFullSec};
    auto column = panel.column(kit::at(LINE_INSET, LINES_TOP), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.gapBefore) column.space(GROUP_GAP);
        const kit::TextStyle style = lineStyle(i == 0);
        const kit::Size size{panel.width() - LINE_INSET, kit::fontHeight(style) * 1.6f};
        if (line.countdown < 0) {
            _lines.emplace_back(&column.text(line.text, size, style));
            continue;
        }
        const int at = line.countdown;
        // Numbers 0 and 2 may start again from 1800 seconds; 1 and 3 get a repeat of 0 and no
        // condition, so they run once. The condition looks its partner up by number when it is
        // called, because the full countdown is created only in a later pass of this loop.
        const bool nextPoint = at % 2 == 0;
        auto& countdown = column.countdown(
            line.text, starts[at],
            {.size = size,
             .style = style,
             .source = kit::TimeSource::TICKER,
             .clock = [] { return msClock()(); },
             .repeatSeconds = nextPoint ? POINT_SECONDS : 0,
             .repeatWhile = nextPoint ? std::function<bool()>([this, at] { return fullRunning(at); }) : nullptr});
        _countdowns[std::size_t(at)] = &countdown;
        _lines.emplace_back(&countdown);
    }
    // The badge's region is named after the level: vip 3 takes "icon_vip3", and at 0 no badge is
    // made.
    if (player->vip > 0) {
        const kit::Builder badges(*this, _vipAtlas, _subscriptions, panelBox());
        _vipBadge = badges.image("icon_vip" + std::to_string(player->vip), kit::topRight(-LINE_INSET, LINES_TOP));
    }
}

// Takes 0 or 2 and looks at the entry after it, so 0 checks countdown 1; passing 3 would index
// past the array of four. A full countdown that is missing or has reached 0 stops the repeat.
bool InfoPopWindow::fullRunning(int nextPoint) const {
    const kit::Countdown* full = _countdowns[std::size_t(nextPoint) + 1].get();
    return full && full->seconds() > 0;
}

// i must be 0 to 3, as the index is not checked. The result is empty before configUI has run, or
// when there was no player data.
std::string InfoPopWindow::countdownText(int i) const {
    const kit::Countdown* countdown = _countdowns[std::size_t(i)].get();
    return countdown ? countdown->text() : std::string();
}

bool InfoPopWindow::countdownRunning(int i) const {
    const kit::Countdown* countdown = _countdowns[std::size_t(i)].get();
    return countdown && countdown->running();
}

std::vector<std::string> InfoPopWindow::lines() const {
    std::vector<std::string> out;
    // A field that no longer exists is skipped, so positions in the result can shift.
    for (const auto& line : _lines)
        if (const engine::display::TextField* field = line.get()) out.push_back(field->text());
    return out;
}

engine::display::DisplayObject* InfoPopWindow::vipBadge() const { return _vipBadge.get(); }

}  // namespace client::ui::displays::pop
