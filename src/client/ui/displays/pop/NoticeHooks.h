#pragma once

namespace client::croe {
class GameHandle;
}

namespace client::ui::displays::pop {

// Joins the notices and their windows to the hub and the page system: the floating notices of
// addSystemNotice, the marquee on the top board and the public notices the reply listeners hand
// it, the level-up window of a level push and the daily announcements window after the player
// record loads.
class NoticeHooks {
public:
    NoticeHooks() = delete;
    static void install(croe::GameHandle& hub);
    // Opens the announcements window when it is due: once a day on this device (recorded in
    // the local settings), or whenever the operators' file asks for it, for a level at least
    // the file's.
    static void requestDailyGongGao(croe::GameHandle& hub, bool force, int level);
};

}  // namespace client::ui::displays::pop
