#pragma once

#include <array>

#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/kit/StepCountdown.h"
#include "engine/core/NodeRef.h"
#include "engine/display/TextField.h"
#include "engine/core/Subscriptions.h"

namespace client::ui::components {
class KLButton;
}
namespace engine::display {
class TextField;
}

namespace client::ui::displays::family {

// The hand of the guild's rock-paper-scissors, against a 30 s limit: the defender's secret
// hand, an attacker's challenge, or the hand after a draw. It closes on a hand, on its close
// button or when the time runs out (then the page is asked for the state anew).
class FamilyCaiQuanPopWindow : public components::KLPopupWindow {
public:
    static constexpr const char* ATLAS = "ui_caiquan_pop";
    static constexpr const char* TITLE = "请出拳";
    static constexpr const char* HINT = "出拳后可自由离开，等待另一名船长对你发起挑战";
    static constexpr const char* CHOOSE = "选择你要出的拳";
    static constexpr const char* CLOSING = "一个小时后无人挑战，自动获得奖励";
    static constexpr double LIMIT_SECONDS = 30;
    static constexpr float HEIGHT = 600;

    FamilyCaiQuanPopWindow(bool attacker, bool draw = false);
    ~FamilyCaiQuanPopWindow() override;

    void configUI() override;

    // A hand (1 rock, 2 scissors, 3 paper): the window closes, then the hand is sent.
    void choose(int hand);
    // The countdown line for the seconds left: the seconds in red.
    static std::string countdownLine(double seconds);

    bool attacker() const { return _attacker; }
    // The hand after a draw.
    bool again() const { return _pingshou; }
    engine::display::TextField* countdown() const { return _line.get(); }
    components::KLButton* handButton(int hand) const;

protected:
    // However it closes: the notice, the countdown stopped, the hands and the line gone.
    void onClosing() override;

private:
    void tick(double seconds);

    bool _attacker;
    bool _pingshou;
    bool _closed = false;
    kit::StepCountdown _countdown;
    engine::core::NodeRef<engine::display::TextField> _line;
    std::array<engine::core::NodeRef<components::KLButton>, 3> _hands;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::family
