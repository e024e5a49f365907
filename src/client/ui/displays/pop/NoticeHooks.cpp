/*
 * Connects the notice views to the game's hooks, so that the hub and data centre can open them
 * without naming their classes. install sets the hooks, and requestDailyGongGao, reached through
 * one of them, uses a stored day to decide whether the announcements are due.
 */
#include "client/ui/displays/pop/NoticeHooks.h"

#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/message/MessageChat.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/NoticeDataManager.h"
#include "client/ui/displays/pop/GongGaoPopWindow.h"
#include "client/ui/displays/pop/NoticeUI.h"
#include "client/ui/displays/pop/SystemNoticeView.h"

namespace client::ui::displays::pop {

void NoticeHooks::install(croe::GameHandle& hub) {
    // The current hooks are copied, changed and set again, which keeps those installed earlier.
    croe::GameHandle::Hooks hooks = hub.hooks();
    hooks.createSystemNotice = [](const std::string& text) -> std::unique_ptr<engine::display::DisplayObject> {
        return std::make_unique<SystemNoticeView>(text);
    };
    hub.setHooks(std::move(hooks));
    game::dataCenter::DataCenter& data = hub.data();
    // The hub is captured by reference, so it must outlive these hooks.
    data.hooks.openNoticePopWindow = [&hub](bool force, int level) { requestDailyGongGao(hub, force, level); };
    data.hooks.onMessagePubNotice = [&hub](std::shared_ptr<net::data::message::MessageChat> message) {
        hub.onMessagePubNotice(std::move(message));
    };
    GameUI::setNoticeUIClass(NoticeUI::pageClass());
}

void NoticeHooks::requestDailyGongGao(croe::GameHandle& hub, bool force, int level) {
    data::NoticeDataManager& notices = *hub.data().noticeData;
    const std::string today = notices.todayText();
    client::common::LocalParams& params = client::common::LocalParams::getInstance();
    // Without a stored day the value reads as "", which differs from today's text and makes the
    // announcements due.
    const bool due = force || params.readString(client::common::LocalParams::PARAM_GONGGAO_TIME).value_or("") != today;
    notices.callShowGongGao(due, false, level, [today] {
        // The day is stored only after a window has opened, so a failed opening leaves the
        // announcements due. It is the day of the request, even if the callback runs after
        // midnight.
        if (!GongGaoPopWindow::open()) return;
        client::common::LocalParams::getInstance().writeString(client::common::LocalParams::PARAM_GONGGAO_TIME, today);
    });
}

}  // namespace client::ui::displays::pop
