#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "client/net/data/player/TiliRecoverRes.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/Countdown.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::displays::pop {

// The player information window "基础信息": name, VIP badge, account id, level, line-up size,
// gold, silver, stamina and energy, and four countdowns (next stamina point, full stamina,
// next energy point, full energy) that start from the server's recovery times and then count
// down on their own, once a second on the shared ticker, by the whole seconds that really
// passed. The countdowns are texts of the window: they stop when it goes.
class InfoPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* TITLE = "基础信息";
    // One point every 30 minutes: a next-point countdown that ends while its full one runs on
    // starts again from this.
    static constexpr int POINT_SECONDS = 1800;
    static constexpr float HEIGHT = 760;
    // The lines start this far into the panel, in groups this far apart.
    static constexpr float LINE_INSET = 60;
    static constexpr float LINES_TOP = 45;
    static constexpr float GROUP_GAP = 20;
    // The inner panel stands this far from the window's upper and lower parts (the usual
    // margin leaves a panel too short for the twelve lines and the OK on its bottom edge).
    static constexpr float PANEL_MARGIN = 5;

    using MsClock = std::function<std::int64_t()>;
    // The millisecond clock the countdowns measure with (default: a steady clock). Returns the
    // previous one.
    static MsClock setClock(MsClock clock);

    InfoPopWindow(Atlas atlas, const net::data::player::TiliRecoverRes& res);
    ~InfoPopWindow() override;

    void configUI() override;
    // The recovery times the window counts down from.
    const net::data::player::TiliRecoverRes& recovery() const { return _res; }

    // The text of countdown i (0 next stamina, 1 full stamina, 2 next energy, 3 full energy).
    std::string countdownText(int i) const;
    bool countdownRunning(int i) const;
    // The label lines in order, as shown.
    std::vector<std::string> lines() const;
    engine::display::DisplayObject* vipBadge() const;
    engine::display::DisplayObject* okButton() const { return _ok.get(); }

private:
    // A next-point countdown starts again while its full one still runs.
    bool fullRunning(int nextPoint) const;

    Atlas _vipAtlas;
    net::data::player::TiliRecoverRes _res;
    std::array<engine::core::NodeRef<kit::Countdown>, 4> _countdowns;
    std::vector<engine::core::NodeRef<engine::display::TextField>> _lines;
    engine::core::NodeRef<engine::display::DisplayObject> _vipBadge;
    engine::core::NodeRef<engine::display::DisplayObject> _ok;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
