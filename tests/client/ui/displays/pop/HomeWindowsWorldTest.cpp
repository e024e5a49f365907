// The player information and invitation-code windows against the development server's game
// world, with nothing scripted.
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/SessionClientFixture.h"
#include "client/ui/data/InfoPopDataManager.h"
#include "client/ui/displays/pop/InfoPopWindow.h"
#include "client/ui/displays/pop/InvitationCodeWindow.h"
#include "engine/ui/TextInput.h"

namespace {

using namespace sessiontest;
using client::ui::displays::pop::InfoPopWindow;
using client::ui::displays::pop::InvitationCodeWindow;

// Creates the player without any window: asked for the creation view it requests a random name,
// and the name's arrival sends the creation. The other steps stay empty because SetUp waits for
// the player data itself.
struct CreatingFlow : client::game::IPlayerCreateFlow {
    void showCreatePlayerView() override { GameClient::inst().client()->modAccount().requestRandomName(); }
    void onRandomName(const std::string& name) override {
        GameClient::inst().client()->modAccount().requestCreatePlayer(10000002, name);
    }
    void onCreatePlayerSuccess() override {}
    void onPlayerRename(const client::net::data::account::ErrorCode&) override {}
    void reset() override {}
};

class HomeWindowsWorldTest : public SessionClientFixture {
protected:
    void SetUp() override {
        SessionClientFixture::SetUp();
        auto& data = client::croe::GameHandle::getInstance().data();
        // Has to be in place before signing in, since a fresh account is asked to create its
        // player on the way into the world.
        data.playerCreateData = std::make_unique<CreatingFlow>();
        signIn("captain", "pw");
        enter("1");
        ASSERT_TRUE(waitFor([&] { return data.player != nullptr && !Loading::isLoading(); }));
    }
};

TEST_F(HomeWindowsWorldTest, TheRecoveryReplyOpensOnePlayerInformationWindow) {
    auto& manager = *client::croe::GameHandle::getInstance().data().infoPopData;
    manager.requestTiliRecoverQuery();
    ASSERT_TRUE(waitFor([&] { return manager.pop() != nullptr && !Loading::isLoading(); }));
    // Kept to compare identity later: a window opened anew by the second reply would have another
    // address.
    InfoPopWindow* window = manager.pop();
    manager.requestTiliRecoverQuery();
    // Two commands sent and no loading overlay mean the second reply has come in; comparing
    // earlier would prove nothing.
    ASSERT_TRUE(waitFor([&] { return commands(3, 14).size() == 2 && !Loading::isLoading(); }));
    EXPECT_EQ(manager.pop(), window);  // the second reply is dropped
    const auto& player = *client::croe::GameHandle::getInstance().data().player;
    EXPECT_EQ(window->lines()[0], "船长名：" + player.name.value_or(""));
    // The world decides how much stamina the player has, so the expectation is worked out from it:
    // the countdown runs only below 100.
    EXPECT_EQ(window->countdownRunning(0), player.tili < 100);
}

TEST_F(HomeWindowsWorldTest, AnInvitationCodeIsTakenOnce) {
    // Opens a window for each code, since a window closes itself once its code is sent.
    const auto send = [&](const std::string& code) {
        auto* shown = client::ui::components::KLPopUpManager::addPopUp(std::make_unique<InvitationCodeWindow>());
        auto& window = *dynamic_cast<InvitationCodeWindow*>(shown);
        window.input()->setText(code);
        window.onOk();
    };
    // Replies are handled in the order sent: when the second one's refusal shows, the first
    // one has been taken without a word.
    send("FRIEND42");
    // A different code is refused all the same, so the limit is one per player, not one use per
    // code.
    send("FRIEND43");
    ASSERT_TRUE(waitFor([&] { return !notices.empty(); }));
    // Both codes went out: the refusal is the server's answer, not a check made in the window.
    EXPECT_EQ(commands(28, 33).size(), 2u);
    EXPECT_EQ(notices, std::vector<std::string>{"已经填写过邀请码"});
}

}  // namespace
