// The mail and the friends end to end on a headless stage against the local game world, by
// taps: a captain opens his mailbox from the home menu, claims a system prize once and finds it
// in his bag, accepts a friend request, answers a captain's message and fights back a raider, whose fight returns to
// the mail; on the friends page he follows an enemy and stops following him, searches a player and invites him; from
// the arena list he opens another captain's window; every button of the player windows closes its window and then sends
// its one command.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/mail/MailItem.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/mail/MailType.h"
#include "client/net/data/sns/FriendInfo.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/ArenaListRow.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/displays/chat/ChatView.h"
#include "client/ui/displays/chat/SendMessageWindow.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/friend/AttentionInfoWindow.h"
#include "client/ui/displays/friend/EnYuanPage.h"
#include "client/ui/displays/friend/EnemyInfoWindow.h"
#include "client/ui/displays/friend/FriendInfoWindow.h"
#include "client/ui/displays/friend/LeaveMessegeWindow.h"
#include "client/ui/displays/mail/MailPage.h"
#include "client/ui/displays/pk/FriendInviteView.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Tabs.h"
#include "engine/testing/TouchHelpers.h"
#include "support/NewPlayerRoad.h"

namespace {

using client::net::data::mail::MailType;
using client::ui::components::KLButton;
using client::ui::displays::friends::EnYuanPage;
using client::ui::displays::mail::MailPage;

class MailFriendsRoadTest : public e2e::NewPlayerRoad {
protected:
    MailFriendsRoadTest() {
        packArt = true;
        seedPlayer({{"level", 10}});
    }
    client::ui::kit::List<MailPage::Row>* mails() {
        auto* mail = page<MailPage>();
        auto* list = mail ? mail->list() : nullptr;
        return list && list->size() > 0 ? list : nullptr;
    }
    // The cell of the first mail of a type and status on the mail page, in view.
    client::ui::kit::Cell* mailRow(int type, int status) {
        auto* list = mails();
        return list ? rowWhere(*list,
                               [&](const MailPage::Row& row) {
                                   const auto* mail = row.ref.mail();
                                   return mail && mail->type == type && mail->status == status;
                               })
                    : nullptr;
    }
    client::ui::kit::List<EnYuanPage::Row>* players() {
        auto* friends = page<EnYuanPage>();
        return friends ? friends->list() : nullptr;
    }
    client::ui::kit::Cell* playerRow(const std::string& name) {
        auto* list = players();
        return list && list->size() > 0 ? rowWithText(*list, name) : nullptr;
    }
    static std::vector<KLButton*> buttonsOf(client::ui::kit::Cell* cell) {
        return cell ? testsupport::allOn<KLButton>(*cell) : std::vector<KLButton*>{};
    }
    // A fight on the fight page played to its result page, whose OK leads on.
    void watchFight() {
        ASSERT_TRUE(framesUntil([&] { return ui()->nowPageIndex() == "07"; }, 15000));
        for (int s = 0; s < 120 && ui()->nowPageIndex() != "0701"; ++s) {
            waitMs(500);
            settle();
        }
        ASSERT_EQ(ui()->nowPageIndex(), "0701");
        waitMs(1500);
        ASSERT_TRUE(tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")));
    }
};

TEST_F(MailFriendsRoadTest, APrizeIsClaimedOnceARequestAcceptedAndARaiderFoughtBack) {
    reachHomePastTutorial("mail001");
    ASSERT_TRUE(openFromHomeMenu("0107"));
    ASSERT_TRUE(waitFor([&] { return mails() != nullptr; }));
    EXPECT_EQ(commands(15, 1).size(), 1u);

    // The prize of items: claimed by one tap, shown claimed at once, in the bag once.
    auto* list = mails();
    ASSERT_TRUE(MailType::SYSTEM == list->rows()[0].ref.mail()->type) << "a prize to claim comes first";
    auto* prize = rowWhere(*list, [](const MailPage::Row& row) { return row.ref.mail()->playerid == 2; });
    ASSERT_NE(prize, nullptr);
    ASSERT_EQ(buttonsOf(prize).size(), 1u);
    ASSERT_TRUE(tapOn(buttonsOf(prize)[0]));
    EXPECT_TRUE(testsupport::showsText(*prize, "已领取"));
    EXPECT_TRUE(buttonsOf(prize).empty()) << "no second claim offered";
    ASSERT_TRUE(waitFor([&] { return data().bagData->getItemCount(24000002) == 2; }));
    EXPECT_FALSE(data().manager<client::ui::data::MailDataManager>().claimPrize(list->rows()[0].ref));
    settle();
    EXPECT_EQ(commands(15, 5).size(), 1u) << "the claim is sent once";
    // A change of tab builds the row again as claimed.
    page<MailPage>()->selectTab(client::ui::data::MailDataManager::SYSTEM);
    page<MailPage>()->selectTab(client::ui::data::MailDataManager::ALL);
    prize = rowWhere(*mails(), [](const MailPage::Row& row) { return row.ref.mail()->playerid == 2; });
    ASSERT_NE(prize, nullptr);
    EXPECT_TRUE(testsupport::showsText(*prize, "已领取"));

    // The friend request: accept, and the row offers the message instead.
    auto* request = mailRow(MailType::FRIEND_REQUEST, 0);
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(buttonsOf(request).size(), 2u);
    ASSERT_TRUE(tapOn(buttonsOf(request)[0]));
    EXPECT_TRUE(testsupport::showsText(*request, "已同意"));
    ASSERT_TRUE(waitFor([&] { return commands(21, 7).size() == 1u && settle(); }));
    EXPECT_EQ(commands(21, 7)[0], (testsupport::Json{{"sid", 1001}, {"pid", 800007}}));

    // The accepted friend is on the friends page; the mail is as it was left.
    ASSERT_TRUE(openFromHomeMenu("0109"));
    ASSERT_TRUE(waitFor([&] { return playerRow("珊瑚女王") != nullptr; }));
    ASSERT_TRUE(openFromHomeMenu("0107"));
    ASSERT_TRUE(waitFor([&] { return mails() != nullptr; }));
    EXPECT_NE(mailRow(MailType::FRIEND_REQUEST, 1), nullptr);

    // The message another captain left: answered from its row through the message window.
    auto* message = mailRow(MailType::FRIEND, 0);
    ASSERT_NE(message, nullptr);
    ASSERT_EQ(buttonsOf(message).size(), 1u);
    ASSERT_TRUE(tapOn(buttonsOf(message)[0]));
    using client::ui::displays::friends::LeaveMessegeWindow;
    ASSERT_TRUE(framesUntil([] { return popUp<LeaveMessegeWindow>() != nullptr; }));
    ASSERT_TRUE(typeInto(popUp<LeaveMessegeWindow>()->textArea(), "好，明早港口见"));
    ASSERT_TRUE(
        tapWhenUp([] { return popUp<LeaveMessegeWindow>() ? popUp<LeaveMessegeWindow>()->sendButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return noticed("留言已送出"); }));
    EXPECT_EQ(commands(15, 2).back(),
              (testsupport::Json{{"serverid", 1001}, {"playerid", 800008}, {"content", "好，明早港口见"}}));

    // The raider: fought back, and the fight's result leads back to the mail.
    auto* raid = mailRow(MailType::FIGHT_OTHER, 1);
    ASSERT_NE(raid, nullptr);
    ASSERT_EQ(buttonsOf(raid).size(), 1u);
    ASSERT_TRUE(tapOn(buttonsOf(raid)[0]));
    EXPECT_TRUE(buttonsOf(raid).empty()) << "the fight back hides once used";
    watchFight();
    ASSERT_TRUE(pageIsUp("0107")) << ui()->nowPageIndex();
    EXPECT_EQ(commands(13, 3).size(), 1u);
    EXPECT_EQ(commands(15, 1).size(), 1u) << "the box is asked for once a login";
}

TEST_F(MailFriendsRoadTest, AnEnemyIsFollowedAndUnfollowedAndAFoundPlayerInvited) {
    reachHomePastTutorial("mail002");
    ASSERT_TRUE(openFromHomeMenu("0109"));
    auto* friends = page<EnYuanPage>();
    ASSERT_NE(friends, nullptr);
    ASSERT_TRUE(waitFor([&] { return friends->promptShown() == EnYuanPage::NO_FRIENDS; }));

    // The enemies: the raider of the seed; his window follows him.
    ASSERT_TRUE(tapOn(friends->tabs()->tab(1)));
    ASSERT_TRUE(waitFor([&] { return playerRow("白鲸号") != nullptr; }));
    ASSERT_TRUE(tapOn(playerRow("白鲸号")));
    using client::ui::displays::friends::EnemyInfoWindow;
    ASSERT_TRUE(
        framesUntil([] { return popUp<EnemyInfoWindow>() && popUp<EnemyInfoWindow>()->buttons().size() == 3; }));
    ASSERT_TRUE(tapOn(popUp<EnemyInfoWindow>()->buttons()[2]));
    ASSERT_TRUE(waitFor([&] { return commands(21, 6).size() == 1u && settle(); }));
    EXPECT_EQ(popUp<EnemyInfoWindow>(), nullptr) << "the window closed first";

    // The followed players: he is there; his window stops following him.
    ASSERT_TRUE(tapOn(friends->tabs()->tab(2)));
    ASSERT_TRUE(waitFor([&] { return playerRow("白鲸号") != nullptr; }));
    ASSERT_TRUE(tapOn(playerRow("白鲸号")));
    using client::ui::displays::friends::AttentionInfoWindow;
    ASSERT_TRUE(framesUntil(
        [] { return popUp<AttentionInfoWindow>() && popUp<AttentionInfoWindow>()->buttons().size() == 2; }));
    ASSERT_TRUE(tapOn(popUp<AttentionInfoWindow>()->buttons()[0]));
    ASSERT_TRUE(waitFor([&] { return friends->promptShown() == EnYuanPage::NO_FOLLOWED; }));

    // The search: a player found by name and invited; back on the friends tab he is a friend.
    ASSERT_TRUE(tapOn(friends->addButton()));
    ASSERT_TRUE(friends->inAddMode());
    ASSERT_TRUE(typeInto(friends->input(), "海"));
    ASSERT_TRUE(tapOn(friends->okButton()));
    ASSERT_TRUE(waitFor([&] { return playerRow("海蛇") != nullptr; }));
    auto* found = playerRow("海蛇");
    ASSERT_EQ(buttonsOf(found).size(), 1u);
    ASSERT_TRUE(tapOn(buttonsOf(found)[0]));
    EXPECT_TRUE(buttonsOf(found).empty()) << "the invitation hides once used";
    ASSERT_TRUE(waitFor([&] { return commands(21, 5).size() == 1u && settle(); }));
    ASSERT_TRUE(tapOn(friends->returnButton()));
    ASSERT_TRUE(waitFor([&] { return playerRow("海蛇") != nullptr; }));
    EXPECT_EQ(commands(21, 1).size(), 1u) << "the stored friend list is not asked for again";
}

TEST_F(MailFriendsRoadTest, AnArenaRowOpensThePlayersWindow) {
    reachHomePastTutorial("mail003");
    ASSERT_TRUE(openFromBottomBar("05"));
    auto rows = [&]() -> client::ui::kit::List<client::ui::data::ArenaListRow>* {
        auto* arena = page<client::ui::displays::pk::PkPage>();
        auto* list = arena && arena->listView() ? arena->listView()->list() : nullptr;
        return list && list->size() > 0 ? list : nullptr;
    };
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
    // The first shown player: a development player of server 1001.
    ASSERT_NE(rows()->rows()[0].serverid, 0);
    client::ui::kit::Cell* other = nullptr;
    ASSERT_TRUE(framesUntil([&] {
        auto* list = rows();
        if (!list) return false;
        list->scrollToDisplayIndex(0);
        engine::testing::validateAll(*stage);
        return (other = list->cellAt(0)) != nullptr;
    }));
    ASSERT_TRUE(tapOn(other));
    using client::ui::displays::pk::FriendInviteView;
    ASSERT_TRUE(framesUntil([] { return popUp<FriendInviteView>() != nullptr; }));
    EXPECT_TRUE(popUp<FriendInviteView>()->showsInvite());
}

// Each button of the four player windows, as a tap on it: the window closes first, then the
// one command goes out with the player's ids (or the arena page opens).
TEST_F(MailFriendsRoadTest, EveryButtonOfThePlayerWindowsClosesItThenDoesItsOneThing) {
    using client::ui::displays::friends::AttentionInfoWindow;
    using client::ui::displays::friends::EnemyInfoWindow;
    using client::ui::displays::friends::FriendInfoWindow;
    using client::ui::displays::friends::PlayerPopWindow;
    using client::ui::displays::pk::FriendInviteView;
    using testsupport::Json;
    reachHomePastTutorial("mail004");
    // 海蛇 of the seed's development players.
    client::net::data::sns::FriendInfo player;
    player.fromObject({{"server_id", 1001}, {"player_id", 800004}, {"name", "海蛇"}});
    client::ui::data::PkDataManager::PlayerPick pick{{}, true};
    pick.row.serverid = 1001;
    pick.row.playerid = 800004;
    pick.row.name = "海蛇";
    client::ui::data::PkDataManager::PlayerPick lineUpOnly = pick;
    lineUpOnly.invite = false;
    const Json sidPid{{"sid", 1001}, {"pid", 800004}};
    struct Case {
        const char* what;
        std::function<std::unique_ptr<PlayerPopWindow>()> make;
        std::size_t button;
        int module;
        int action;
        Json payload;
    } cases[] = {
        {"enemy: follow", [&] { return std::make_unique<EnemyInfoWindow>(player); }, 2, 21, 6, sidPid},
        {"friend: remove, unasked", [&] { return std::make_unique<FriendInfoWindow>(player); }, 0, 21, 10, sidPid},
        {"friend: line-up", [&] { return std::make_unique<FriendInfoWindow>(player); }, 2, 9, 5,
         Json{{"serverid", 1001}, {"playerid", 800004}}},
        {"followed: unfollow", [&] { return std::make_unique<AttentionInfoWindow>(player); }, 0, 21, 12, sidPid},
        {"arena: invite", [&] { return std::make_unique<FriendInviteView>(pick); }, 1, 21, 5, sidPid},
        {"cross-server arena: line-up", [&] { return std::make_unique<FriendInviteView>(lineUpOnly); }, 0, 13, 26,
         Json{{"serverId", 1001}, {"playerId", 800004}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(settle());
        const std::size_t before = commands(c.module, c.action).size();
        client::ui::components::KLPopUpManager::addPopUp(c.make());
        ASSERT_TRUE(framesUntil([&] {
            auto* window = popUp<PlayerPopWindow>();
            return window && window->buttons().size() > c.button;
        }));
        ASSERT_TRUE(tapOn(popUp<PlayerPopWindow>()->buttons()[c.button]));
        EXPECT_EQ(popUp<PlayerPopWindow>(), nullptr) << "the window closed first";
        ASSERT_TRUE(waitFor([&] { return commands(c.module, c.action).size() == before + 1; }));
        EXPECT_EQ(commands(c.module, c.action).back(), c.payload);
    }
    settle();

    // The enemy's fight back leads to the arena, whatever his kind; nothing is sent from here.
    const std::size_t fights = commands(13, 3).size();
    client::ui::components::KLPopUpManager::addPopUp(std::make_unique<EnemyInfoWindow>(player));
    ASSERT_TRUE(
        framesUntil([] { return popUp<EnemyInfoWindow>() && popUp<EnemyInfoWindow>()->buttons().size() == 3; }));
    ASSERT_TRUE(tapOn(popUp<EnemyInfoWindow>()->buttons()[0]));
    ASSERT_TRUE(pageIsUp("05")) << ui()->nowPageIndex();
    EXPECT_EQ(popUp<EnemyInfoWindow>(), nullptr);
    EXPECT_EQ(commands(13, 3).size(), fights);

    // A player of server 0 has no line-up to look at: a notice, and nothing sent.
    client::net::data::sns::FriendInfo local = player;
    local.server_id = 0;
    const std::size_t looks = commands(9, 5).size();
    client::ui::components::KLPopUpManager::addPopUp(std::make_unique<FriendInfoWindow>(local));
    ASSERT_TRUE(
        framesUntil([] { return popUp<FriendInfoWindow>() && popUp<FriendInfoWindow>()->buttons().size() == 3; }));
    ASSERT_TRUE(tapOn(popUp<FriendInfoWindow>()->buttons()[2]));
    EXPECT_TRUE(noticed(client::ui::data::EnYuanDataManager::NO_LINE_UP_NOTICE));
    settle();
    EXPECT_EQ(commands(9, 5).size(), looks);
}

// A captain with ten friends and ten enemies, sixteen mails and a full world chat: long lists.
class LongListsRoadTest : public MailFriendsRoadTest {
protected:
    using Json = testsupport::Json;
    LongListsRoadTest() {
        changeSeed([](Json& world) {
            Json friends = Json::array(), enemies = Json::array();
            for (int pid = 800001; pid <= 800012; ++pid) {
                if (pid == 800005 || pid == 800010) continue;  // the players of no server
                friends.push_back({{"sid", 1001}, {"pid", pid}});
                enemies.push_back({{"sid", 1001}, {"pid", pid}, {"type", 3}});
            }
            world["friends"] = {{"friends", friends}, {"enemies", enemies}};
            for (int n = 1; n <= 8; ++n)
                world["mails"].push_back({{"type", 4},
                                          {"serverid", 0},
                                          {"playerid", 0},
                                          {"name", "系统"},
                                          {"content", "航海日志第" + std::to_string(n) + "页"},
                                          {"time", 100 * n},
                                          {"status", 0}});
            Json chat = Json::array();
            for (int n = 1; n <= 12; ++n)
                chat.push_back({{"position", 2},
                                {"name", "水手" + std::to_string(n)},
                                {"vip", 0},
                                {"message", "第" + std::to_string(n) + "句"}});
            world["chat"] = chat;
        });
    }
    // A drag up over the list once its rows have settled (a second after they came), and the
    // frames its motion runs: true when it stands lower down.
    bool scrollDown(engine::ui::Scroller& list) {
        waitMs(1100);
        engine::testing::validateAll(*stage);
        const engine::display::Point centre = engine::testing::stageCentre(list);
        engine::testing::drag(*stage, {centre.x, centre.y + 200}, {centre.x, centre.y - 200}, 12);
        waitMs(1500);
        return list.verticalScrollPosition() > 0;
    }
    static client::ui::displays::chat::ChatView* chatView() {
        auto* chat = client::ui::displays::chat::ChatPage::onStage();
        return chat ? chat->view() : nullptr;
    }
};

// The friends tabs and the mail tabs show their rows from the top a second after they change,
// the chat its rebuilt lines at once, wherever the player had scrolled the rows before.
TEST_F(LongListsRoadTest, NewRowsShowFromTheTopOfTheirList) {
    using Kind = client::ui::displays::friends::EnYuanItemRenderer::Kind;
    reachHomePastTutorial("mail005");

    // The friends page: the enemies scrolled down, then the friends tab, whose list is stored.
    ASSERT_TRUE(openFromHomeMenu("0109"));
    auto* friends = page<EnYuanPage>();
    ASSERT_NE(friends, nullptr);
    ASSERT_TRUE(waitFor([&] { return players() && players()->size() == 10; }));
    ASSERT_TRUE(tapOn(friends->tabs()->tab(1)));
    ASSERT_TRUE(waitFor([&] { return players()->size() == 10 && players()->rows()[0].kind == Kind::ENEMY; }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(scrollDown(*players()));
    ASSERT_TRUE(tapOn(friends->tabs()->tab(0)));
    ASSERT_EQ(players()->rows()[0].kind, Kind::FRIEND) << "the stored friends, at once";
    waitMs(1100);
    EXPECT_EQ(players()->verticalScrollPosition(), 0);
    EXPECT_NE(players()->cellAt(0), nullptr);

    // The mail: the whole box scrolled down, then the system tab.
    ASSERT_TRUE(openFromHomeMenu("0107"));
    ASSERT_TRUE(waitFor([&] { return mails() && mails()->size() == 16; }));
    ASSERT_TRUE(scrollDown(*mails()));
    ASSERT_TRUE(tapOn(page<MailPage>()->tabs()->tab(client::ui::data::MailDataManager::SYSTEM)));
    ASSERT_EQ(mails()->size(), 11u);
    waitMs(1100);
    EXPECT_EQ(mails()->verticalScrollPosition(), 0);
    EXPECT_NE(mails()->cellAt(0), nullptr);

    // The world chat scrolled down, then a line said: the rebuilt lines show from the oldest.
    ASSERT_TRUE(openFromHomeMenu("0110"));
    ASSERT_TRUE(framesUntil([] { return chatView() && chatView()->list()->size() == 12; }));
    ASSERT_TRUE(scrollDown(*chatView()->list()));
    using client::ui::displays::chat::SendMessageWindow;
    ASSERT_TRUE(tapWhenUp([] { return chatView() ? chatView()->sendButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([] { return popUp<SendMessageWindow>() != nullptr; }));
    ASSERT_TRUE(typeInto(popUp<SendMessageWindow>()->textArea(), "起锚"));
    ASSERT_TRUE(
        tapWhenUp([] { return popUp<SendMessageWindow>() ? popUp<SendMessageWindow>()->sendButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([] {
        const auto& rows = chatView()->list()->rows();
        return !rows.empty() && rows.back().content && rows.back().content->message == "起锚";
    }));
    EXPECT_EQ(chatView()->list()->verticalScrollPosition(), 0);
}

}  // namespace
