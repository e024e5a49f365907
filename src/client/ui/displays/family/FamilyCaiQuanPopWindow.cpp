/*
 * Shows three hand buttons under a countdown and sends the player's pick through the guild data
 * manager. configUI lays out the texts and buttons and starts the countdown last; from then on a
 * tapped button leads to choose and a step of the countdown to tick. Both close the window before
 * they send their request, and both return early once onClosing has set the closed flag.
 */
#include "client/ui/displays/family/FamilyCaiQuanPopWindow.h"

#include <cmath>
#include <string>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/core/Graveyard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

data::FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

constexpr float TEXT_TOP = 64;  // under the title
constexpr const char* HAND_PICTURES[] = {"btn_rock", "btn_scissors", "btn_paper"};

}  // namespace

FamilyCaiQuanPopWindow::FamilyCaiQuanPopWindow(bool attacker, bool draw)
    : KLPopupWindow(true), _attacker(attacker), _pingshou(draw) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

FamilyCaiQuanPopWindow::~FamilyCaiQuanPopWindow() = default;

// The cast drops the fraction: 12.9 seconds left reads as 12, and anything below one second as 0.
std::string FamilyCaiQuanPopWindow::countdownLine(double seconds) {
    const long long whole = static_cast<long long>(seconds);
    return "出拳倒计时：<font color='#FF0000'>" + std::to_string(whole) + "秒</font>";
}

void FamilyCaiQuanPopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    kit::TextStyle body = kit::styles::windowBody();
    body.markup = false;
    body.hAlign = engine::display::TextField::HAlign::CENTER;
    panel.text(HINT, kit::area().across(30).top(TEXT_TOP).height(60), body);
    // The one label of the guild's screens that reads markup: the red seconds are the window's own.
    kit::TextStyle line = kit::styles::windowBold();
    line.markup = true;
    line.hAlign = engine::display::TextField::HAlign::CENTER;
    _line = &panel.text(countdownLine(LIMIT_SECONDS), kit::area().across(30).top(TEXT_TOP + 62).height(40), line);

    // The hands' panel lies over the window's inner panel.
    const kit::Builder inside(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    inside.nine(GameUI::atlas_icon2(), "descBg2", {34, 34, 1, 1}, inside.fill());
    kit::TextStyle caption = kit::styles::windowBold();
    caption.markup = false;
    caption.hAlign = engine::display::TextField::HAlign::CENTER;
    inside.text(CHOOSE, kit::area().across(10).top(15).height(40), caption);
    const kit::Builder row = inside.within(kit::area().top(60).bottom(10));
    const auto cells = kit::columns(row.fill(), 3, 0);
    for (int i = 0; i < 3; ++i) {
        const std::string picture = HAND_PICTURES[i];
        const kit::Look look{.up = picture + "_up", .down = picture + "_down", .skins = panel.atlas()};
        // The array counts from 0 and the hands from 1: cell 0 shows btn_rock and sends hand 1,
        // cell 2 shows btn_paper and sends hand 3. The number is copied into the handler, because
        // i is gone by the time of a tap.
        _hands[i] = &row.within(cells[i]).button(look, kit::centre(), [this, hand = i + 1] { choose(hand); });
    }
    _countdown.start(LIMIT_SECONDS, [this](double seconds) { tick(seconds); });
}

components::KLButton* FamilyCaiQuanPopWindow::handButton(int hand) const {
    // A hand outside 1 to 3 gives nullptr, which also keeps hand - 1 inside the array.
    return hand >= 1 && hand <= 3 ? _hands[hand - 1].get() : nullptr;
}

// Each step takes off the seconds gone before it shows what is left.
void FamilyCaiQuanPopWindow::tick(double seconds) {
    if (auto* line = _line.get()) line->setText(countdownLine(seconds));
    // Past this line the time is up and no hand was chosen, so the window closes and the state is
    // requested instead.
    if (seconds > 0 || _closed) return;
    if (auto* line = _line.get()) line->setText("");
    closeWindow();
    guilds().requestOpenCaiquan();
}

void FamilyCaiQuanPopWindow::choose(int hand) {
    if (_closed) return;
    // Both flags are copied first, so the branches below read no member after closeWindow. A draw
    // takes precedence: with both flags true the hand goes out as a repeated attack, not as a new
    // one.
    const bool again = _pingshou, attack = _attacker;
    closeWindow();
    if (again)
        guilds().requestCaiquanAttackAgain(hand);
    else if (attack)
        guilds().requestCaiquanAttack(hand);
    else
        guilds().requestChuquan(hand);
}

void FamilyCaiQuanPopWindow::onClosing() {
    // A second call ends here, so the notice appears once and the nodes are buried once.
    if (_closed) return;
    _closed = true;
    croe::GameHandle::getInstance().addSystemNotice(CLOSING);
    _countdown.stop();
    // A hand's own handler may be running: what goes is destroyed at the end of the frame.
    for (auto& hand : _hands)
        if (auto* button = hand.get()) engine::core::Graveyard::instance().bury(button->removeFromParent());
    if (auto* line = _line.get()) engine::core::Graveyard::instance().bury(line->removeFromParent());
}

}  // namespace client::ui::displays::family
