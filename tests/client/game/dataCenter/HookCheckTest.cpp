#include "client/game/dataCenter/Hook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/Game.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/BaseClient.h"
#include "client/net/client/IJumpRound.h"
#include "client/net/client/Link.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "engine/core/Trackable.h"
#include "support/ScopedSession.h"

namespace {

using client::game::dataCenter::checkHooks;
using client::game::dataCenter::Hook;
using client::game::dataCenter::HookList;

// The game as it starts (the data centre's own wiring, then what the game root composes): no
// hook that a manager or a screen calls is left unset, and no hook that is set is still listed
// as awaited.
TEST(HookCheck, TheComposedGameLeavesNoHookUnset) {
    testsupport::ScopedSession session;
    client::croe::GameHandle& hub = client::croe::GameHandle::getInstance();
    client::Game::compose(hub);
    const std::vector<std::string> offences = client::Game::unsetHooks(hub);
    for (const std::string& offence : offences) ADD_FAILURE() << offence;
    // The awaited ones are named with their features.
    for (const std::string& awaited : checkHooks(hub.data().hookLists()).awaited)
        EXPECT_NE(awaited.find("(awaited by the "), std::string::npos) << awaited;
}

// The slots compose() fills are checked with the hooks: each one cleared is named, and composing
// again fills them all.
TEST(HookCheck, NamesTheComposedSlotsLeftUnset) {
    testsupport::ScopedSession session;
    client::croe::GameHandle& hub = client::croe::GameHandle::getInstance();
    client::Game::compose(hub);
    client::croe::GameHandle::Hooks hooks = hub.hooks();
    hooks.createSystemNotice = nullptr;
    hub.setHooks(std::move(hooks));
    client::ui::GameUI::setBottomBoardFactory({});
    client::ui::GameUI::setNoticeUIClass(std::nullopt);
    client::ui::displays::title::TitleInfoUI::setInfoViewFactory({});
    EXPECT_EQ(client::Game::unsetHooks(hub), (std::vector<std::string>{
                                                 "the hub's createSystemNotice is left unset",
                                                 "the bottom board factory is left unset",
                                                 "the notice layer's page class is left unset",
                                                 "the title bar's info view factory is left unset",
                                             }));
    client::Game::compose(hub);
    EXPECT_TRUE(client::Game::unsetHooks(hub).empty());
}

// The game does not start with anything of unsetHooks() left: the check stops it, naming what.
using HookCheckDeathTest = ::testing::Test;
TEST_F(HookCheckDeathTest, StartUpStopsOnAnythingLeftUnsetAndNamesIt) {
    testsupport::ScopedSession session;
    client::croe::GameHandle& hub = client::croe::GameHandle::getInstance();
    client::Game::compose(hub);
    client::Game::checkComposition(hub);
    client::croe::GameHandle::Hooks hooks = hub.hooks();
    hooks.createSystemNotice = nullptr;
    hub.setHooks(std::move(hooks));
    EXPECT_DEATH(client::Game::checkComposition(hub), "Game: the hub's createSystemNotice is left unset");
}

// A planted owner: one hook of each state, in two lists.
struct Planted {
    HookList list;
    Hook<void()> setHook{list, "setHook"};
    Hook<void(int)> unsetHook{list, "unsetHook"};
    Hook<int()> awaitedHook{list, "awaitedHook", "world boss"};
    Hook<void()> arrivedHook{list, "arrivedHook", "shells"};
};

TEST(HookCheck, FindsPlantedOffences) {
    Planted planted;
    HookList other;
    Hook<void()> otherUnset{other, "otherUnset"};
    planted.setHook = [] {};
    planted.arrivedHook = [] {};

    const auto report = checkHooks({&planted.list, &other});
    EXPECT_EQ(report.offences, (std::vector<std::string>{
                                   "unsetHook is left unset",
                                   "arrivedHook is set, but is listed as awaited by the shells: take the awaiting off",
                                   "otherUnset is left unset",
                               }));
    EXPECT_EQ(report.awaited, (std::vector<std::string>{"awaitedHook (awaited by the world boss)"}));

    // Setting the unset ones and clearing the arrived one leaves nothing to report but the awaiting.
    planted.unsetHook = [](int) {};
    otherUnset = [] {};
    planted.arrivedHook = nullptr;
    const auto mended = checkHooks({&planted.list, &other});
    EXPECT_TRUE(mended.offences.empty());
    EXPECT_EQ(mended.awaited.size(), 2u);
}

// A planted command client with one processor of two links: the check names the client's own
// listener and each link left unconnected, also one whose object has gone.
struct PlantedProcessor : client::net::client::AbstractProcessor {
    PlantedProcessor() : AbstractProcessor(99) {}
    client::net::client::Link<client::net::client::IJumpRound> first{links_, "PlantedProcessor::first"};
    client::net::client::Link<client::net::client::IJumpRound> second{links_, "PlantedProcessor::second"};
};
struct PlantedClient : client::net::client::BaseClient {
    PlantedClient() : BaseClient("", 0) { registerProcessors({&processor}); }
    PlantedProcessor processor;
};
struct SkipSetting : engine::core::Trackable, client::net::client::IJumpRound {
    void setJumpRound(int) override {}
};

TEST(HookCheck, NamesTheLinksOfAPlantedClientLeftUnconnected) {
    testsupport::ScopedSession session;
    PlantedClient planted;
    SkipSetting kept;
    planted.processor.first = &kept;
    const std::vector<std::string> both = {"BaseClient::listener is left unset",
                                           "PlantedProcessor::second is left unset"};
    EXPECT_EQ(checkHooks(planted.linkLists()).offences, both);
    {
        SkipSetting gone;
        planted.processor.second = &gone;
        EXPECT_EQ(checkHooks(planted.linkLists()).offences,
                  std::vector<std::string>{"BaseClient::listener is left unset"});
    }
    EXPECT_EQ(checkHooks(planted.linkLists()).offences, both) << "connected to an object that has gone";
}

}  // namespace
