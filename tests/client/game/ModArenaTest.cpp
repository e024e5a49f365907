// The arena module's listener: a panel waits a second once one is stored, and a newer one
// replaces a waiting one; the cross-server lists go out at once; the guidance replies reach
// the activities' hook.
#include "client/game/mod/ModArena.h"

#include "../ui/UiFixture.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ReportList.h"
#include "engine/core/Trace.h"

namespace {

using client::game::dataCenter::ClientDataType;
namespace arena = client::net::data::arena;

// Calls the listener's methods directly, with no server or session, and drives the hub's delayed
// deliveries from the fixture's manual clock, so waits of a second take no real time.
class ModArenaTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Without this the hub's delays would not follow `clock`, and `after()` could not make
        // them fall due.
        hub().setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        // The installed sink writes into this object's `traces`, so it must be taken out before
        // the object goes.
        engine::core::Trace::setSink(previous);
        UiFixture::TearDown();
    }
    void after(int ms) {
        // The clock moves first, since the timers are judged due by its new time.
        clock.advance(ms);
        timers.fireDue();
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    static std::shared_ptr<arena::ArenaPanel> stored() { return hub().data().get(ClientDataType::ARENA_PANEL_DATA); }

    engine::core::Trace::Sink previous;
    std::vector<std::string> traces;
    client::game::mod::ModArena mod;
};

// On the manual clock the first panel is stored at 0 ms. The second, also sent at 0, would come at
// 1000, but the third replaces it at 600 and is due at 1600. So the checks at 600 and 1200 still
// find the first, and the one at 1600 finds the third.
TEST_F(ModArenaTest, TheFirstPanelShowsAtOnceLaterOnesWaitASecondAndTheNewestWins) {
    // The panels are left empty; the checks compare pointers, so only identity matters.
    auto first = std::make_shared<arena::ArenaPanel>();
    auto second = std::make_shared<arena::ArenaPanel>();
    auto third = std::make_shared<arena::ArenaPanel>();
    mod.onArenaPanel(first);
    EXPECT_EQ(stored(), first);
    mod.onArenaPanel(second);
    after(600);
    EXPECT_EQ(stored(), first) << "the second waits its second";
    mod.onArenaPanel(third);
    after(600);
    EXPECT_EQ(stored(), first) << "the third replaced the second and waits its own second";
    after(400);
    EXPECT_EQ(stored(), third);
    EXPECT_FALSE(hub().hasPendingDelivery(ClientDataType::ARENA_PANEL_DATA.text)) << "the second never comes";

    // The ladder has the same type as an arena panel but is stored under its own key. No time
    // passes before the checks, so a delay on either list would fail them.
    auto ladder = std::make_shared<arena::ArenaPanel>();
    auto reports = std::make_shared<arena::ReportList>();
    mod.onOpenWorldPlayers(ladder);
    mod.onOpenWorldReports(reports);
    EXPECT_EQ(hub().data().get(ClientDataType::KUAFU_PK_PLAYER), ladder);
    EXPECT_EQ(hub().data().get(ClientDataType::KUAFU_PK_ZHANBAO), reports);
}

}  // namespace
