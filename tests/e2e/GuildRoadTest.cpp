// The guild and chat end to end on a headless stage, against the local game world over real
// HTTP, driven by taps: a player of level 20 opens the guild page from the home menu, searches a
// seeded guild on the join page, applies and is taken, sees its hub and leaves the guild from its
// member page; he founds a guild of his own, changes its notice, makes the recruit who joins it
// an elite and leaves him a message; from the hub he opens the chat on the guild tab, sends a
// line and sees it back, then a world line once the pause between lines has passed, which costs
// a loudspeaker, and buys one in the loudspeaker window.
#include <gtest/gtest.h>

#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/Banghui.h"
#include "client/net/data/banghui/BanghuiMember.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/message/MessageChat.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/MessageDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/displays/chat/ChatView.h"
#include "client/ui/displays/chat/SendMessageWindow.h"
#include "client/ui/displays/chat/SystemChatView.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyCreateOrJoinContent.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/displays/family/FamilyJoinPage.h"
#include "client/ui/displays/family/FamilyMemberPage.h"
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "client/ui/displays/family/FamilyRenMingPopWindow.h"
#include "client/ui/displays/friend/LeaveMessegeWindow.h"
#include "client/ui/displays/index/BugLaBaPopWindow.h"
#include "client/ui/displays/pop/BuyItemPop.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::ui::components::KLButton;
using client::ui::data::FamilyDataManager;
using client::ui::data::MessageDataManager;
using client::ui::displays::chat::ChatPage;
using client::ui::displays::chat::SendMessageWindow;
using client::ui::displays::chat::SystemChatView;
using client::ui::displays::family::FamilyContent;
using client::ui::displays::family::FamilyCreatePopWindow;
using client::ui::displays::family::FamilyJoinPage;
using client::ui::displays::family::FamilyMemberPage;
using client::ui::displays::family::FamilyModifyNoticePopWindow;
using client::ui::displays::family::FamilyPage;
using client::ui::displays::family::FamilyRenMingPopWindow;
using client::ui::displays::friends::LeaveMessegeWindow;
using client::ui::displays::index::BugLaBaPopWindow;
using client::ui::displays::pop::BuyItemPop;
using Json = engine::codec::Json;

class GuildRoadTest : public e2e::NewPlayerRoad {
protected:
    GuildRoadTest() {
        packArt = true;
        seedPlayer({{"level", 20}, {"vip", 2}, {"yuanbao", 1000}});
    }
    // The guild page once its reply came: the hub or the found-or-join panel.
    bool guildPageUp() {
        return framesUntil(
            [] { return page<FamilyPage>() && (page<FamilyPage>()->hub() || page<FamilyPage>()->panel()); });
    }
    FamilyContent* hub() { return page<FamilyPage>() ? page<FamilyPage>()->hub() : nullptr; }
    // The buttons of a list row, in the order the row made them (a row's bar after its own).
    static std::vector<KLButton*> buttonsOf(client::ui::kit::Cell* cell) {
        return cell ? testsupport::allOn<KLButton>(*cell) : std::vector<KLButton*>{};
    }
    // The row of a member on the member page, tapped open, and its bar's buttons.
    std::vector<KLButton*> openMember(int playerId) {
        auto* members = page<FamilyMemberPage>();
        const auto is = [playerId](const FamilyMemberPage::Row& row) { return row.member->player_id == playerId; };
        if (!members || !tapOn(rowWhere(*members->list(), is))) return {};
        engine::testing::validateAll(*stage);
        return buttonsOf(rowWhere(*members->list(), is));
    }
    // OK on the question the common message window asks.
    bool confirm(const std::string& question) {
        return tapWhenUp([&]() -> engine::display::DisplayObject* {
            for (auto* window : testsupport::allOn<client::croe::PopNoticeWindow>(*stage))
                if (window->text() == question) return window->okButton();
            return nullptr;
        });
    }
    // Types a line into the compose window the send button opened and sends it.
    bool say(const std::string& text) {
        if (!tapWhenUp([] { return ChatPage::onStage() ? ChatPage::onStage()->view()->sendButton() : nullptr; }))
            return false;
        if (!framesUntil([] { return popUp<SendMessageWindow>() != nullptr; })) return false;
        if (!typeInto(popUp<SendMessageWindow>()->textArea(), text)) return false;
        return tapWhenUp(
            [] { return popUp<SendMessageWindow>() ? popUp<SendMessageWindow>()->sendButton() : nullptr; });
    }
    static SystemChatView* worldTab() {
        return ChatPage::onStage() ? dynamic_cast<SystemChatView*>(ChatPage::onStage()->view()) : nullptr;
    }
    // The loudspeakers the world tab says he owns.
    static std::string loudspeakers() {
        SystemChatView* world = worldTab();
        return world && world->laBaCount() ? world->laBaCount()->text() : std::string();
    }
    static bool shows(int channel, const std::string& text) {
        ChatPage* chat = ChatPage::onStage();
        if (!chat || !chat->view() || chat->shownTab() != channel) return false;
        for (const auto& entry : chat->view()->list()->rows())
            if (entry.content && entry.content->message == text) return true;
        return false;
    }
};

TEST_F(GuildRoadTest, APlayerJoinsLeavesFoundsRunsHisGuildAndChatsInItAndInTheWorld) {
    reachHomePastTutorial("guild001");
    ASSERT_TRUE(openFromHomeMenu("0506"));
    ASSERT_TRUE(guildPageUp());
    ASSERT_NE(page<FamilyPage>()->panel(), nullptr) << "no guild yet";

    // Join: search a seeded guild, open its row, apply; a seeded guild takes him at once.
    ASSERT_TRUE(tapWhenUp([] { return page<FamilyPage>()->panel()->joinButton(); }));
    ASSERT_TRUE(framesUntil([] {
        return page<FamilyJoinPage>() && page<FamilyJoinPage>()->list() && page<FamilyJoinPage>()->list()->size() == 3;
    }));
    FamilyJoinPage* join = page<FamilyJoinPage>();
    ASSERT_TRUE(typeInto(join->searchInput(), "黑胡子"));
    ASSERT_TRUE(tapWhenUp([join] { return join->searchButton(); }));
    ASSERT_TRUE(framesUntil([join] { return join->list()->size() == 1; }));
    EXPECT_EQ(commands(34, 15).back(), (Json{{"bangName", "黑胡子"}}));
    ASSERT_TRUE(tapOn(cellOf(*join->list(), 0)));
    auto bar = buttonsOf(cellOf(*join->list(), 0));
    ASSERT_EQ(bar.size(), 3u) << "line-up, details, join";
    ASSERT_TRUE(tapOn(bar[2]));
    ASSERT_TRUE(framesUntil([join] { return join->list()->rows()[0].guild->applied == 1; }));
    EXPECT_EQ(commands(34, 5).back(), (Json{{"banghuiId", 1}}));
    ASSERT_TRUE(framesUntil([] { return client::croe::GameHandle::getInstance().data().familyId == 1; }))
        << "the seeded guild took him";

    // His hub, as a trainee; he leaves from his own row of the member page.
    ASSERT_TRUE(openFromHomeMenu("0506"));
    ASSERT_TRUE(guildPageUp());
    ASSERT_NE(hub(), nullptr);
    EXPECT_EQ(hub()->info().name, "黑胡子联盟");
    EXPECT_FALSE(hub()->noticeEditable()) << "a trainee";
    ASSERT_TRUE(tapWhenUp([this] { return hub() ? hub()->button(FamilyContent::MEMBERS) : nullptr; }));
    ASSERT_TRUE(framesUntil([] {
        return page<FamilyMemberPage>() && page<FamilyMemberPage>()->list() &&
               page<FamilyMemberPage>()->list()->size() > 1;
    }));
    bar = openMember(data().playerId);
    ASSERT_EQ(bar.size(), 1u) << "his own row: leave";
    ASSERT_TRUE(tapOn(bar[0]));
    ASSERT_TRUE(confirm("你确定要退出联盟吗？"));
    ASSERT_TRUE(framesUntil([] { return page<FamilyPage>() && page<FamilyPage>()->panel(); }))
        << "back to the guild page, without a guild";
    EXPECT_EQ(commands(34, 10).size(), 1u);

    // Found a guild of his own and change its notice.
    ASSERT_TRUE(tapWhenUp([] { return page<FamilyPage>()->panel()->createButton(); }));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyCreatePopWindow>() != nullptr; }));
    ASSERT_TRUE(typeInto(popUp<FamilyCreatePopWindow>()->nameInput(), "新航线"));
    ASSERT_TRUE(tapWhenUp(
        [] { return popUp<FamilyCreatePopWindow>() ? popUp<FamilyCreatePopWindow>()->okButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([this] { return hub() && hub()->info().name == "新航线"; }))
        << "the founding's reply brings the hub";
    ASSERT_TRUE(hub()->noticeEditable());
    ASSERT_TRUE(tapOn(hub()->infoBox()));
    ASSERT_TRUE(framesUntil([] { return popUp<FamilyModifyNoticePopWindow>() != nullptr; }));
    ASSERT_TRUE(typeInto(popUp<FamilyModifyNoticePopWindow>()->noticeArea(), "明晚八点集合"));
    ASSERT_TRUE(tapWhenUp([] {
        return popUp<FamilyModifyNoticePopWindow>() ? popUp<FamilyModifyNoticePopWindow>()->okButton() : nullptr;
    }));
    ASSERT_TRUE(framesUntil([this] { return hub() && hub()->noticeLine()->text() == "联盟公告：明晚八点集合"; }));

    // The recruit who joined his guild: made an elite, then left a message.
    ASSERT_TRUE(tapWhenUp([this] { return hub() ? hub()->button(FamilyContent::MEMBERS) : nullptr; }));
    ASSERT_TRUE(framesUntil([] {
        return page<FamilyMemberPage>() && page<FamilyMemberPage>()->list() &&
               page<FamilyMemberPage>()->list()->size() == 2;
    }));
    bar = openMember(800012);
    ASSERT_EQ(bar.size(), 4u) << "message, line-up, appoint, expel";
    ASSERT_TRUE(tapOn(bar[2]));
    ASSERT_TRUE(tapWhenUp(
        [] { return popUp<FamilyRenMingPopWindow>() ? popUp<FamilyRenMingPopWindow>()->postButton(1) : nullptr; }));
    EXPECT_EQ(popUp<FamilyRenMingPopWindow>(), nullptr);
    ASSERT_TRUE(framesUntil([] {
        for (const auto& row : page<FamilyMemberPage>()->list()->rows())
            if (row.member->player_id == 800012) return row.member->rank == FamilyDataManager::MEMBER_POST_JINGYING;
        return false;
    }));
    ASSERT_EQ(commands(34, 13).size(), 1u);
    EXPECT_EQ(commands(34, 13).back(), (Json{{"server_id", 1001}, {"player_id", 800012}, {"rank", 3}}));
    bar = openMember(800012);
    ASSERT_EQ(bar.size(), 4u);
    ASSERT_TRUE(tapOn(bar[0]));
    ASSERT_TRUE(framesUntil([] { return popUp<LeaveMessegeWindow>() != nullptr; }));
    ASSERT_TRUE(typeInto(popUp<LeaveMessegeWindow>()->textArea(), "明晚八点，启航港见"));
    ASSERT_TRUE(
        tapWhenUp([] { return popUp<LeaveMessegeWindow>() ? popUp<LeaveMessegeWindow>()->sendButton() : nullptr; }));
    EXPECT_EQ(popUp<LeaveMessegeWindow>(), nullptr) << "closed as it sent";
    ASSERT_TRUE(framesUntil([this] { return noticed("留言已送出"); }));
    EXPECT_EQ(commands(15, 2).back(),
              (Json{{"serverid", 1001}, {"playerid", 800012}, {"content", "明晚八点，启航港见"}}));

    // The chat from the hub, on the guild tab: a guild line comes back, then a world line.
    ASSERT_TRUE(openFromHomeMenu("0506"));
    ASSERT_TRUE(guildPageUp());
    ASSERT_TRUE(tapWhenUp([this] { return hub() ? hub()->button(FamilyContent::CHAT) : nullptr; }));
    ASSERT_TRUE(framesUntil([] { return ChatPage::onStage() && ChatPage::onStage()->view(); }));
    EXPECT_EQ(ChatPage::onStage()->shownTab(), MessageDataManager::FAMILY);
    ASSERT_NE(ChatPage::onStage()->backButton(), nullptr);
    ASSERT_TRUE(say("大家好"));
    ASSERT_TRUE(framesUntil([] { return shows(MessageDataManager::FAMILY, "大家好"); }));
    EXPECT_EQ(commands(34, 14).back(), (Json{{"message", "大家好"}}));
    EXPECT_FALSE(ChatPage::onStage()->view()->sendButton()->isEnabled()) << "the pause between lines runs";

    // A world line costs one of his five loudspeakers; one bought in the loudspeaker window
    // brings the count back up.
    ChatPage::onStage()->selectTab(MessageDataManager::WORLD);
    ASSERT_TRUE(framesUntil([] { return loudspeakers() == "5"; })) << loudspeakers();
    ASSERT_TRUE(framesUntil([] { return ChatPage::onStage()->view()->sendButton()->isEnabled(); }, 12000));
    ASSERT_TRUE(say("世界你好"));
    ASSERT_TRUE(framesUntil([] { return shows(MessageDataManager::WORLD, "世界你好"); }));
    EXPECT_EQ(commands(10, 0).back(), (Json{{"message", "世界你好"}}));
    ASSERT_TRUE(framesUntil([] { return loudspeakers() == "4"; })) << loudspeakers();
    ASSERT_TRUE(tapWhenUp([] { return worldTab() ? worldTab()->laBaButton() : nullptr; }));
    ASSERT_TRUE(tapWhenUp([] { return popUp<BugLaBaPopWindow>() ? popUp<BugLaBaPopWindow>()->buyButton() : nullptr; }));
    ASSERT_TRUE(tapWhenUp([] { return popUp<BuyItemPop>() ? popUp<BuyItemPop>()->okButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([] { return loudspeakers() == "5"; })) << loudspeakers();
}

}  // namespace
