/*
 * Shows what a dungeon drops and lets the player enter it or reset it for gold, working from the
 * Data given at construction. Entering sends its request at once, while a reset first asks with
 * the price and sends only after the answer. Both close the window, except when the reset limit
 * has been reached.
 */
#include "client/idea/fb/EnterFBWindow.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/FBRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::idea::fb {

namespace kit = ui::kit;

namespace {
ui::data::FBDataManager& fbData() { return *croe::GameHandle::getInstance().data().fbDataM; }
}  // namespace

EnterFBWindow::EnterFBWindow(Data data, bool showCloseBtn) : KLPopupWindow(showCloseBtn), _data(std::move(data)) {
    setDesignHeight(WINDOW_HEIGHT);
}

EnterFBWindow::~EnterFBWindow() = default;

int EnterFBWindow::resetPrice(int fbId, int reTimes) {
    const auto* row = common::dat::row(common::dat::FB_SHEET, fbId);
    // An id without a table row gives a price of 0.
    return row ? row->resetCost(reTimes) : 0;
}

void EnterFBWindow::configUI() {
    setTitle(_data.title);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    kit::TextStyle heading = kit::styles::windowBody();
    heading.size = float(FontSize::H2());
    panel.text(_data.gainDesc, {40, 175, panel.width() - 80, 200}, heading);
    auto buttons = panel.row(kit::bottomCentre(0, -60), 60);
    _reset = &buttons.button(kit::looks::yellowBig("text_reset"), [this] { onReset(); });
    _enter = &buttons.button(kit::looks::redBig("text_enter"), [this] { onEnter(); });
}

void EnterFBWindow::onEnter() {
    fbData().requestSubFB(_data.fbId);
    closeWindow();
}

void EnterFBWindow::onReset() {
    auto& hub = croe::GameHandle::getInstance();
    // reTimes is the count of resets given when the window was built: 9 still leads to the
    // question, while 10 gives the notice and leaves the window open.
    if (_data.reTimes >= MAX_RESETS) {
        hub.addSystemNotice(LIMIT_NOTICE);
        return;
    }
    const std::string text = "是否花费" + std::to_string(resetPrice(_data.fbId, _data.reTimes)) + "元宝重置副本?\n" +
                             "今天已重置" + std::to_string(_data.reTimes) + "次";
    // The confirmation lies on the game root, under the pop-up layer: this window steps aside
    // so that it can be answered.
    hub.addPopNoticeWindow("提示", text, [id = _data.fbId] { fbData().resetSubFB(id); });
    // The question holds its own copy of the id, so its answer still works after this window has
    // closed.
    closeWindow();
}

}  // namespace client::idea::fb
