/*
 * Lets the player choose rock, scissors or paper and passes the choice to the model. The
 * constructor sets the size and adds the atlas, which configUI then fetches by name for the
 * buttons. configUI also puts the window in the return queue, and dispose takes it out if it got
 * that far. Each button goes through press, which drops taps that follow too quickly.
 */
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"

#include "client/net/data/ArrivalClock.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "client/utils/Constants.h"

namespace client::ui::displays::qiyu::caiquan {

namespace {

using data::CaiQuanDataManager;

kit::TextStyle heading() {
    kit::TextStyle style = kit::styles::windowHeading();
    return style;
}

}  // namespace

CaiQuanPopWindow::CaiQuanPopWindow() : KLPopupWindow(true) {
    // As wide as the stage, not the frame's usual width.
    _width = float(client::utils::Constants::StageWidth);
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

CaiQuanPopWindow::~CaiQuanPopWindow() = default;

void CaiQuanPopWindow::configUI() {
    common::ReturnPanelHandler::inst().addToQueue(*this);
    _queued = true;
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    // The heading and buttons hang from where the host's speech ends, so a longer speech pushes
    // them down.
    const float top = parts::hostSpeech(panel, DARE) + 30;
    panel.text(HEADING, kit::area().top(top).height(40), heading());
    // Three throws spread evenly across the panel, four equal gaps.
    const kit::Size button = panel.regionSize("btn_rock_up");
    // In a panel 600 wide with buttons of 140, the gap is (600 - 420) / 4 = 45, and the buttons
    // start at 45, 230 and 415.
    const float gap = (panel.width() - 3 * button.width) / 4;
    const auto place = [&](int n) { return kit::at(gap + n * (button.width + gap), top + 50); };
    _rock = &panel.button(kit::Look{.up = "btn_rock_up", .down = "btn_rock_down", .skins = getAtlas(ATLAS)}, place(0),
                          [this] { press(CaiQuanDataManager::ROCK); });
    _scissors = &panel.button(kit::Look{.up = "btn_scissors_up", .down = "btn_scissors_down", .skins = getAtlas(ATLAS)},
                              place(1), [this] { press(CaiQuanDataManager::SCISSORS); });
    _paper = &panel.button(kit::Look{.up = "btn_paper_up", .down = "btn_paper_down", .skins = getAtlas(ATLAS)},
                           place(2), [this] { press(CaiQuanDataManager::PAPER); });
}

void CaiQuanPopWindow::press(int code) {
    const int now = net::data::ArrivalClock::nowMs();
    // The first press passes because _lastPress is empty. A dropped press does not renew
    // _lastPress, so repeated tapping cannot lengthen the wait.
    if (_lastPress && now - *_lastPress < PRESS_GAP_MS) return;
    _lastPress = now;
    // The model closes this window when the throw goes out.
    data::caiQuanData().throwAt(code);
}

void CaiQuanPopWindow::returnToLastPnl() { closeWindow(); }

void CaiQuanPopWindow::dispose() {
    if (disposed()) return;
    // A window disposed before configUI ran was not queued, and the flag keeps it from being
    // removed.
    if (_queued) common::ReturnPanelHandler::inst().removeFromQueue(*this);
    _queued = false;
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::caiquan
