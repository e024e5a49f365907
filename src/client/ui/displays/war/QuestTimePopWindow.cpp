/*
 * Asks whether to reset a mission's used-up challenges, or sends the player to the recharge
 * window, depending on the VIP level. configUI picks the wording and the right button's caption by
 * the same test that onOk repeats when the button is tapped, so the two must be changed together.
 */
#include "client/ui/displays/war/QuestTimePopWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::war {

namespace {
game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }
// Counts as VIP 0 while there is no player data.
int vip() { return dataCenter().player ? dataCenter().player->vip : 0; }
}  // namespace

QuestTimePopWindow::QuestTimePopWindow(data::WarChapterRow row) : KLPopupWindow(true), _row(std::move(row)) {
    setDesignHeight(500);
    setPanelOffsetHeight(30);
}

QuestTimePopWindow::~QuestTimePopWindow() = default;

// The price rises by 10 with each reset already made: 10 for the first, 30 when refreshCount is 2.
int QuestTimePopWindow::price() const { return (_row.refreshCount + 1) * 10; }

void QuestTimePopWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    // The "VIP3" in this text is written out by hand and does not follow RESET_VIP.
    const std::string text = "您今天已经挑战 " + std::to_string(_row.challengeTimes) + " 次，达到上限。\n" +
                             "VIP3可花费 " + std::to_string(price()) + "元宝 把次数归零，\n" +
                             (vip() >= RESET_VIP ? "确定吗？" : "快去充值。");
    _text = &panel.text(text, {0, 150, panel.width(), 160}, kit::styles::windowCentred());
    auto buttons = panel.row(kit::bottomCentre(0, -60), 60);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _ok = &buttons.button(kit::looks::redBig(vip() >= RESET_VIP ? "text_ok" : "text_pay"), [this] { onOk(); });
}

void QuestTimePopWindow::onOk() {
    auto& data = dataCenter();
    if (vip() >= RESET_VIP) {
        // The request goes out only when the gold check passes; the window closes in either case.
        if (data.checkYuanBaoEnough(price())) data.warData->requestRefreshMission(_row.chapter, _row.id);
    } else {
        data.openChongZhiWindow();
    }
    closeWindow();
}

}  // namespace client::ui::displays::war
