// The guild and chat screens headless: the founding checks in their order with the name's
// GB2312 bytes, the notice window refusing its hint, the hub's gates, its events and its scroll,
// a chat row's name line, the world tab's loudspeaker rule, the member page's post matrix, order,
// change of post and taps through a scroll, and the leave-a-message window.
#include "../GameRootFixture.h"
#include "GuildScreensFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/chat/ChatPage.h"
#include "client/ui/displays/chat/ChatView.h"
#include "client/ui/displays/chat/SendMessageWindow.h"
#include "client/ui/displays/chat/SystemChatView.h"
#include "client/ui/displays/index/BugLaBaPopWindow.h"
#include "client/ui/kit/Cell.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/displays/friend/LeaveMessegeWindow.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/displays/family/FamilyMemberPage.h"
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "client/ui/displays/family/FamilyPage.h"
#include "client/ui/components/Loading.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/codec/TableFile.h"
#include "engine/ui/TextInput.h"

namespace {

using client::ui::displays::chat::ChatView;
using client::ui::displays::family::FamilyContent;
using client::ui::displays::family::FamilyCreatePopWindow;
using client::ui::displays::family::FamilyModifyNoticePopWindow;
using Json = engine::codec::Json;
using client::game::dataCenter::ClientDataType;
using client::ui::data::FamilyDataManager;

// The tests build a page or window on the game root, hand it records through setData or press it
// directly, and read back its texts, notices and the count of open windows. No server answers, so
// replies are records the tests build themselves. The class rests on the game root directly and
// takes only the tap and scroll check from the shared header.
class GuildScreensTest : public uitest::GameRootFixture {
protected:
    // The base runs first because the atlas writer and the folder used below come from it. What is
    // written here is what the founding window works from: its two atlases and the guild table
    // with the price and the VIP level.
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(FamilyCreatePopWindow::ATLAS, {"npc", "text_skin"});
        writeAtlas(FamilyCreatePopWindow::TITLE_ATLAS, {"icon_vip2"});
        std::filesystem::create_directories(dir / "dat");
        // The cost and the VIP level are strings in the table while exp is a number, so the
        // founding window has to turn them into numbers. The founding cases lean on these values:
        // VIP 1 is refused and VIP 2 passes, 299 gold is refused and 300 passes. Change one here
        // and those rows must change too.
        const auto bytes = engine::codec::encodeTableFile(
            Json{{"info", {{"createCost", "300"}, {"createReqVip", "2"}}}, {"levelup", {{"1", {{"exp", 1000}}}}}});
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a table can be read through the resolver. Binary mode keeps the
        // encoded bytes from being altered by newline translation.
        std::ofstream(dir / "dat" / "Banghui.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        // The resolver captures this fixture and reads its folder at each call, so it may not be
        // used after the fixture is gone. That is why TearDown resets DatTool before the base
        // tears down.
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        client::common::dat::DatTool::reset();
        GameRootFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // Replaces the whole player record instead of editing it, so nothing from an earlier case
    // carries over; fields not set here keep their defaults.
    static void player(int vip, int gold) {
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->vip = vip;
        record->yuanbao = gold;
        record->level = 30;
        data().player = record;
    }
};

// The rows fix the order by breaking several rules at once. The first has no name, no VIP and no
// gold and must hear only about the name; the second has too low a VIP and a name of 14 bytes and
// must hear about the VIP. The length limit is 10 bytes in GB2312, where a Chinese character takes
// two: five characters make 10 and pass, five and an x make 11 and fail, three and four digits
// make 6 + 4 = 10 and pass. In UTF-8 five characters would already be 15 bytes.
TEST_F(GuildScreensTest, FoundingChecksTheNameTheVipAndTheGoldInTurn) {
    const struct {
        int vip, gold;
        const char* name;    // null: the hint stays
        const char* notice;  // null: sent, and the window closes
    } cases[] = {
        {0, 0, nullptr, FamilyCreatePopWindow::NO_NAME},
        {1, 1000, "海盗联盟五六七", FamilyCreatePopWindow::LOW_VIP},
        {2, 299, "海盗", FamilyCreatePopWindow::NO_GOLD},
        {2, 300, "abcdefghijk", FamilyCreatePopWindow::TOO_LONG},
        {2, 300, "海盗联盟五x", FamilyCreatePopWindow::TOO_LONG},
        {2, 300, "海盗联盟五\xF0\x9F\x8C\x8A", FamilyCreatePopWindow::TOO_LONG},
        {2, 300, "海盗联盟\xF0\x9F\x8C\x8A", nullptr},
        {2, 300, "abcdefghij", nullptr},
        {2, 300, "海盗联盟五", nullptr},
        {2, 300, "海盗联1234", nullptr},
        {2, 300, "   ", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(hint)");
        player(c.vip, c.gold);
        auto& window = open(std::make_unique<FamilyCreatePopWindow>());
        turns(5);
        ASSERT_NE(window.nameInput(), nullptr);
        EXPECT_EQ(window.nameInput()->text(), FamilyCreatePopWindow::HINT);
        // Without a name the field still holds the hint, and the window must treat that as no name
        // at all. Three blanks, on the other hand, count as a name in the last row.
        if (c.name) window.nameInput()->setText(c.name);
        notices.clear();
        // Counted while the window is open, so a window that stays gives the same number and one
        // that closes gives one less.
        const std::size_t before = openCount();
        window.onOk();
        turns(2);
        if (c.notice) {
            // The whole list is compared, so the first failed check must also be the last: a
            // second notice after it would fail the case.
            EXPECT_EQ(notices, std::vector<std::string>{c.notice});
            EXPECT_EQ(openCount(), before) << "the window stays";
            // A refused window is still open and has to be closed by hand, or it would remain
            // under the window of the next row.
            window.closeWindow();
        } else {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(openCount(), before - 1) << "sent and closed";
        }
        turns(2);
    }
}

// The hint is ordinary text in the area, so the window has to tell it from a written notice by
// itself. The first press must change nothing, and only the second, after the text is set, may
// store and close.
TEST_F(GuildScreensTest, TheNoticeWindowSendsNothingWhileItHoldsItsHintAndKeepsTheTextItSends) {
    auto& window = open(std::make_unique<FamilyModifyNoticePopWindow>());
    turns(5);
    ASSERT_NE(window.noticeArea(), nullptr);
    EXPECT_EQ(window.noticeArea()->maxChars(), FamilyModifyNoticePopWindow::NOTICE_CHARS);
    const std::size_t before = openCount();
    window.onOk();
    EXPECT_EQ(openCount(), before);
    EXPECT_FALSE(data().manager<FamilyDataManager>().curNotice);
    window.noticeArea()->setText("明晚集合");
    window.onOk();
    turns(2);
    // No reply is delivered in this test, so the text can only have been stored by the press
    // itself.
    EXPECT_EQ(data().manager<FamilyDataManager>().curNotice, "明晚集合");
    EXPECT_EQ(openCount(), before - 1);
}

// The level in a notice is the one the feature needs, not the one the guild has: STAGE_CHALLENGE
// names level 3 at level 1 and at level 2 alike. WAR and SPOILS answer CLOSED even at level 3,
// where the stage's gate would be met. Editing the notice depends on the post alone, and post 1 is
// the leader's.
TEST_F(GuildScreensTest, TheHubsButtonsKeepTheirGatesAndOnlyTheLeaderEditsTheNotice) {
    const struct {
        int level, post;
        FamilyContent::Feature feature;
        const char* notice;
    } cases[] = {
        {1, 1, FamilyContent::CAIQUAN, "2级联盟开启"},         {1, 1, FamilyContent::STAGE_CHALLENGE, "3级联盟开启"},
        {2, 4, FamilyContent::STAGE_CHALLENGE, "3级联盟开启"}, {3, 4, FamilyContent::WAR, FamilyContent::CLOSED},
        {3, 4, FamilyContent::SPOILS, FamilyContent::CLOSED},
    };
    for (const auto& c : cases) {
        auto info = std::make_shared<client::net::data::banghui::BanghuiOpenInfo>();
        info->fromObject({{"banghui_id", 3}, {"level", c.level}, {"myrank", c.post}, {"notice", ""}});
        // The hub is built on its own, outside the stage and with a null second argument, so its
        // gates and its notice line must work from the record alone.
        FamilyContent hub(info, nullptr);
        notices.clear();
        hub.press(c.feature);
        EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.level << " " << c.feature;
        EXPECT_EQ(hub.noticeEditable(), c.post == 1);
        // Each record carries an empty notice, and the hub must put its placeholder there instead
        // of a blank line.
        EXPECT_EQ(hub.noticeLine()->text(), FamilyContent::NO_NOTICE);
    }
}

// The hub's event box: the first 14 events, each its text in the left column and its age in the
// right, a line each; the page scrolls the whole hub between the bars, down to that box.
TEST_F(GuildScreensTest, TheHubShowsTheFirst14EventsInTwoColumnsAndScrollsAsAWhole) {
    using client::ui::displays::family::FamilyPage;
    writeAtlas(FamilyPage::ATLAS, {"bg", "nameBg", "family_dynamic_info_title"});
    const Json event = {{"memberName", "阿福"}, {"type", 1}, {"value", 50}, {"seconds", 30}};
    const struct {
        int events;
        // The lines expected are the smaller of the events and 14: one row lies above the limit,
        // one right on it, and the last two cover a single event and none.
        std::size_t lines;
    } cases[] = {{20, 14}, {14, 14}, {1, 1}, {0, 0}};
    float shortest = 0;
    for (const auto& c : cases) {
        // The child comes back as its base type. The cast is to a reference, so a wrong type
        // throws and fails the test at once instead of leaving a null to follow.
        auto& shown = dynamic_cast<FamilyPage&>(root->addChild(std::make_unique<FamilyPage>()));
        turns(5);
        Json events = Json::array();
        for (int i = 0; i < c.events; ++i) events.push_back(event);
        auto info = std::make_shared<client::net::data::banghui::BanghuiOpenInfo>();
        info->fromObject({{"banghui_id", 3}, {"level", 1}, {"myrank", 4}, {"name", "盟"}, {"events", events}});
        // The From tag carries the data type at compile time and so picks the setData overload, in
        // place of a type number passed at run time.
        shown.setData(client::ui::kit::From<ClientDataType::FAMILY_OPEN>{}, info);
        turns(2);
        FamilyContent* hub = shown.hub();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(shown.scroller(), nullptr);
        EXPECT_EQ(hub->parent()->parent(), shown.scroller()) << "the hub is the scroller's content";
        const std::string texts = hub->eventTexts()->text();
        const std::string ages = hub->eventAges()->text();
        // Every event ends its line with a newline, the last one included, so the newlines count
        // the events: 14 events give 14, where newlines set only between them would give 13. Both
        // columns must give the same count, or an age would stand beside the wrong event.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), '\n'), static_cast<long>(c.lines)) << c.events;
        EXPECT_EQ(std::count(ages.begin(), ages.end(), '\n'), static_cast<long>(c.lines)) << c.events;
        EXPECT_EQ(hub->eventAges()->hAlign(), engine::display::TextField::HAlign::RIGHT);
        // Only the longest hub is scrolled. The layout is validated before the scroll range is
        // read and again after the move, so that the bounds compared below belong to the new
        // position. Box and view are both measured with boundsIn(nullptr), which puts them in the
        // same coordinates.
        if (c.events == 20) {
            engine::testing::validateAll(*stage);
            EXPECT_GT(shown.scroller()->maxVerticalScrollPosition(), 0) << "the long hub scrolls";
            shown.scroller()->setVerticalScrollPosition(shown.scroller()->maxVerticalScrollPosition());
            engine::testing::validateAll(*stage);
            const auto box = hub->eventTexts()->boundsIn(nullptr);
            const auto view = shown.scroller()->boundsIn(nullptr);
            EXPECT_LE(box.y + box.height, view.y + view.height + 1) << "scrolled down, the last event shows";
        }
        // Taken before the page is removed, since the hub belongs to it. The starting value of 0
        // makes the last check fail if the empty case is ever dropped from the table.
        if (c.events == 0) shortest = hub->height();
        shown.removeFromParent(true);
        turns(1);
    }
    EXPECT_GT(shortest, 520) << "an empty event box is still a box";
}

// VIP 0 leaves the bracket out altogether instead of showing a zero. The colon is the full-width
// one while the brackets are ASCII, and both are part of the text compared.
TEST_F(GuildScreensTest, AChatRowNamesItsSpeakerWithHisVipLevel) {
    client::net::data::message::MessageChat line;
    line.fromObject({{"name", "阿福"}, {"vip", 0}});
    EXPECT_EQ(ChatView::nameLine(line), "阿福：");
    line.vip = 3;
    EXPECT_EQ(ChatView::nameLine(line), "阿福(VIP3)：");
}

// Fills the channel to its limit, notes which cell shows each row, then adds one line more. The
// rows must move up by keeping their cells, not by having them filled again with the neighbour's
// text.
TEST_F(GuildScreensTest, ANewGuildLineAddsItsRowAndTheRowsShownKeepTheirBuild) {
    using client::ui::data::MessageDataManager;
    using client::ui::displays::chat::ChatPage;
    writeAtlas(ChatPage::ATLAS, {"btn_send", "btn_send_down", "btn_laba", "btn_laba_down"});
    writeAtlas(ChatPage::TAB_ATLAS, {"txt_chat", "txt_familychat"});
    writeAtlas("ui_bg_1");
    data().familyId = 7;
    auto& chat = data().manager<MessageDataManager>();
    // Set before the page is built, as no tab is selected afterwards: the page has to open on the
    // guild's channel for its list to hold these lines.
    chat.chatIndex = MessageDataManager::FAMILY;
    auto& page = dynamic_cast<ChatPage&>(root->addChild(std::make_unique<ChatPage>()));
    turns(5);
    // Each line as the game hands it on: stored by the manager, then the page told.
    int said = 0;
    // The number in each text comes from a shared counter that starts at 0, so the first line
    // reads 第0条 and a row's text tells which line it shows. The page is given a null record: the
    // line goes to the manager alone, and the page must fetch it from there.
    const auto say = [&chat, &said, &page] {
        auto line = std::make_shared<client::net::data::message::MessageChat>();
        line->fromObject(
            {{"position", 3}, {"name", "阿福"}, {"vip", 0}, {"message", "第" + std::to_string(said++) + "条"}});
        chat.onMessageFamilyChat(std::move(line));
        page.setData(client::ui::kit::From<ClientDataType::CHAT_LIST>{}, nullptr);
    };
    for (std::size_t i = 0; i < MessageDataManager::CHANNEL_LINES; ++i) say();
    engine::testing::validateAll(*stage);
    auto* list = page.view()->list();
    ASSERT_NE(list, nullptr);
    // Takes the last text field among the cell's children as the message, so it depends on the row
    // adding its message after its other texts. A cell with no text field gives an empty string.
    const auto message = [](const client::ui::kit::Cell& cell) {
        std::vector<std::string> texts;
        for (int i = 0; i < cell.numChildren(); ++i)
            if (auto* text = dynamic_cast<const engine::display::TextField*>(cell.getChildAt(i)))
                texts.push_back(text->text());
        return texts.empty() ? std::string() : texts.back();
    };
    std::vector<std::pair<const client::ui::kit::Cell*, int>> shown;
    // Starts at row 1 because row 0 is the line about to go, so entry i holds what row i + 1 shows
    // now. The walk ends at the first row without a cell; the count check after it keeps the later
    // comparison from passing on an empty or tiny list.
    for (int row = 1; list->cellAt(row); ++row) shown.emplace_back(list->cellAt(row), list->cellAt(row)->fills());
    ASSERT_GE(shown.size(), 3u);

    // The channel is full: the oldest line goes, the others move up a row as they were built.
    say();
    engine::testing::validateAll(*stage);
    ASSERT_EQ(list->size(), MessageDataManager::CHANNEL_LINES);
    // One line more than the limit has been said, so 第0条 is gone, 第1条 heads the list and the size
    // is unchanged.
    EXPECT_EQ(message(*list->cellAt(0)), "第1条");
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto* cell = list->cellAt(static_cast<int>(i));
        // The same cell with the same fill count must now stand one row higher: the cell noted
        // from row 1 is expected at row 0, the one from row 2 at row 1. A failed match does not
        // stop the test, hence the null check before the fill count is read.
        EXPECT_EQ(cell, shown[i].first) << i;
        if (cell) {
            EXPECT_EQ(cell->fills(), shown[i].second) << i;
        }
    }
    page.removeFromParent(true);
}

// On his own row only the player's post counts: post 4 on a row of post 2 still gives LEAVE, and
// post 1 gives DISBAND. On others, posts 1 and 2 may expel, and may appoint unless the row's post
// is 0; HAND_OVER needs post 1 on a row of post 2. Posts 3, 4 and 0 get only the first two
// buttons. The vectors are compared in order, so a button in the wrong slot fails as well.
TEST_F(GuildScreensTest, AMembersButtonsFollowThePlayersPostAndTheMembersPost) {
    using Page = client::ui::displays::family::FamilyMemberPage;
    using A = Page::Action;
    const struct {
        bool himself;
        int myPost, rowPost;
        std::vector<A> buttons;  // in the order they take the bar's slots from the right
    } cases[] = {
        {true, 1, 1, {Page::DISBAND}},
        {true, 4, 2, {Page::LEAVE}},
        {true, 0, 0, {Page::LEAVE}},
        {false, 1, 2, {Page::MESSAGE, Page::LINE_UP, Page::APPOINT, Page::HAND_OVER, Page::EXPEL}},
        {false, 1, 0, {Page::MESSAGE, Page::LINE_UP, Page::EXPEL}},
        {false, 1, 3, {Page::MESSAGE, Page::LINE_UP, Page::APPOINT, Page::EXPEL}},
        {false, 1, 4, {Page::MESSAGE, Page::LINE_UP, Page::APPOINT, Page::EXPEL}},
        {false, 2, 0, {Page::MESSAGE, Page::LINE_UP, Page::EXPEL}},
        {false, 2, 1, {Page::MESSAGE, Page::LINE_UP, Page::APPOINT, Page::EXPEL}},
        {false, 2, 2, {Page::MESSAGE, Page::LINE_UP, Page::APPOINT, Page::EXPEL}},
        {false, 3, 1, {Page::MESSAGE, Page::LINE_UP}},
        {false, 4, 0, {Page::MESSAGE, Page::LINE_UP}},
        {false, 0, 4, {Page::MESSAGE, Page::LINE_UP}},
    };
    for (const auto& c : cases) {
        client::net::data::banghui::BanghuiMember member;
        // Only the post is filled in. Whether the row is the player's own is passed separately, so
        // no ids are needed here.
        member.rank = c.rowPost;
        EXPECT_EQ(Page::actionsFor(member, c.himself, c.myPost), c.buttons)
            << "himself " << c.himself << ", post " << c.myPost << " on " << c.rowPost;
    }
}

TEST_F(GuildScreensTest, TheMemberPageListsThePlayerFirstAndChangesOnlyTheNamedMembersPost) {
    using client::ui::displays::family::FamilyMemberPage;
    writeAtlas(FamilyMemberPage::ATLAS, {"txt_familymember"});
    // The player's id and server are set before the list arrives, because the page needs them to
    // find his row and put it first.
    data().playerId = 9;
    data().serverId = 1001;
    data().manager<FamilyDataManager>().myRank = 1;
    auto& page = dynamic_cast<FamilyMemberPage&>(root->addChild(std::make_unique<FamilyMemberPage>()));
    turns(5);
    ASSERT_NE(page.list(), nullptr);
    auto list = std::make_shared<client::net::data::banghui::BanghuiMemberList>();
    // The player comes last in the reply on purpose: ids 3, 5, 9 must turn into 9, 3, 5, which
    // shows both that he is moved to the front and that the others keep their order.
    list->fromObject(
        {{"members", Json::array({{{"server_id", 1001}, {"player_id", 3}, {"name", "甲"}, {"rank", 2}},
                                  {{"server_id", 1001}, {"player_id", 5}, {"name", "乙"}, {"rank", 4}},
                                  {{"server_id", 1001}, {"player_id", 9}, {"name", "我"}, {"rank", 1}}})}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER>{}, list);
    std::vector<int> order;
    for (const auto& row : page.list()->rows()) order.push_back(row.member->player_id);
    EXPECT_EQ(order, (std::vector<int>{9, 3, 5})) << "the player first, the others in the server's order";

    // A member of another server with the same id, and a member not listed: nothing changes.
    auto change = std::make_shared<client::net::data::banghui::ChangeRankRes>();
    // Id 5 is listed, but on server 1001, so a match on the id alone would wrongly change the
    // third row from 4 to 3. The one change record is refilled for each step, and each setData
    // must take effect at once, as no turns are run between them.
    change->fromObject({{"server_id", 7}, {"player_id", 5}, {"rank", 3}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER_RES>{}, change);
    change->fromObject({{"server_id", 1001}, {"player_id", 77}, {"rank", 3}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER_RES>{}, change);
    EXPECT_EQ(page.list()->rows()[2].member->rank, 4);
    // A hand-over: the new leader's row changes in the reply's own list; the player keeps his
    // post until a change names him.
    change->fromObject({{"server_id", 1001}, {"player_id", 3}, {"rank", 1}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER_RES>{}, change);
    // Id 3 was first in the reply and is now at index 1, so the page has reordered the reply's own
    // vector and edits it in place. Code that keeps an index into that list from before setData
    // would point at another member.
    EXPECT_EQ(list->members.value()[1].rank, 1);
    EXPECT_EQ(data().manager<FamilyDataManager>().myRank, 1);
    change->fromObject({{"server_id", 1001}, {"player_id", 9}, {"rank", 2}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER_RES>{}, change);
    // A change that names the player has to reach two places, the manager's myRank and his own
    // row. If only the row changed, his buttons would still follow the old post.
    EXPECT_EQ(data().manager<FamilyDataManager>().myRank, 2);
    EXPECT_EQ(page.list()->rows()[0].member->rank, 2);
    page.removeFromParent(true);
}

// A member row opens on a finger that scrolls the list and lifts on it; eleven pixels sideways
// opens nothing.
TEST_F(GuildScreensTest, AMemberRowOpensThroughAScrollAndStaysShutOnElevenPixelsSideways) {
    using client::ui::displays::family::FamilyMemberPage;
    writeAtlas(FamilyMemberPage::ATLAS, {"txt_familymember"});
    data().playerId = 9;
    data().manager<FamilyDataManager>().myRank = 1;
    auto& page = dynamic_cast<FamilyMemberPage&>(root->addChild(std::make_unique<FamilyMemberPage>()));
    turns(5);
    ASSERT_NE(page.list(), nullptr);
    Json members = Json::array();
    // Twenty rows make the list longer than its view, which the scroll check needs. No id from 101
    // to 120 is the player's 9, so no row is moved to the front and the indexes used by the drags
    // stay as listed.
    for (int id = 1; id <= 20; ++id)
        members.push_back({{"server_id", 1001}, {"player_id", 100 + id}, {"name", "船员"}, {"rank", 4}});
    auto list = std::make_shared<client::net::data::banghui::BanghuiMemberList>();
    list->fromObject({{"members", members}});
    page.setData(client::ui::kit::From<ClientDataType::FAMILY_MEMBER>{}, list);
    client::ui::components::Loading::hideLoading();  // as the reply's arrival does
    turns(2);
    // The helper is a free function and can't call the fixture's turns, so it gets them as a
    // lambda and runs it after each drag before reading which rows are open. Expected are no open
    // row after the second row is pushed sideways, then row index 3 alone after the scroll that
    // begins on it.
    familytest::expectTapsSurviveScroll(*stage, *page.list(), [this] { turns(2); });
    page.removeFromParent(true);
}

// Three contents are tried on the same window: the untouched hint and the empty text must leave it
// open, while three blanks are sent as they are, so the window may not trim what it is given.
TEST_F(GuildScreensTest, TheMessageWindowSendsNothingUnwrittenAndKeepsItsHintAfterTheFocusGoes) {
    using client::ui::displays::friends::LeaveMessegeWindow;
    client::ui::GameUI::showLeaveMSGWindow(1001, 800004, "浪里白条");
    turns(5);
    // The window is opened through GameUI, which hands nothing back here, so it is looked up among
    // the open pop-ups by its type.
    auto* window = dynamic_cast<LeaveMessegeWindow*>(
        client::ui::components::KLPopUpManager::findPopUp([](const engine::display::DisplayObject& o) {
            return dynamic_cast<const LeaveMessegeWindow*>(&o) != nullptr;
        }));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->textArea(), nullptr);
    EXPECT_EQ(window->textArea()->text(), LeaveMessegeWindow::DEFUALT_TEXT);
    EXPECT_EQ(window->textArea()->maxChars(), LeaveMessegeWindow::MESSAGE_CHARS);
    const std::size_t before = openCount();
    window->onSend();
    EXPECT_EQ(openCount(), before) << "the hint is not a message";
    window->textArea()->setText("");
    window->onSend();
    EXPECT_EQ(openCount(), before) << "nor is nothing";
    window->textArea()->setText("   ");
    window->onSend();
    turns(2);
    EXPECT_EQ(openCount(), before - 1) << "blanks are a message: sent, and the window closed";
}

// The world tab's send button opens the loudspeaker window instead of the compose window only
// once a record says none is left; before any record it composes. The loudspeaker button does
// nothing before a record has come.
TEST_F(GuildScreensTest, TheWorldSendWantsALoudspeakerOnlyOnceTheRecordSaysNoneIsLeft) {
    using client::ui::components::KLPopUpManager;
    using client::ui::displays::chat::ChatPage;
    using client::ui::displays::chat::SendMessageWindow;
    using client::ui::displays::chat::SystemChatView;
    using client::ui::displays::index::BugLaBaPopWindow;
    writeAtlas(ChatPage::ATLAS, {"btn_send", "btn_send_down", "btn_laba", "btn_laba_down"});
    writeAtlas(ChatPage::TAB_ATLAS, {"txt_chat", "txt_familychat"});
    writeAtlas("ui_bg_1");
    const struct {
        const char* what;
        int quantity;  // below 0: no record has come
        bool wantsLoudspeaker;
    } cases[] = {{"before any record", -1, false}, {"none left", 0, true}, {"one left", 1, false}};
    for (const auto& c : cases) {
        auto& page = dynamic_cast<ChatPage&>(root->addChild(std::make_unique<ChatPage>()));
        turns(5);
        // A negative quantity delivers no record at all, which is a different state from a record
        // with quantity 0.
        if (c.quantity >= 0) {
            auto item = std::make_shared<client::net::data::message::MessageChatItem>();
            item->itemid = 24000101;
            item->quantity = c.quantity;
            page.setData(client::ui::kit::From<ClientDataType::CHAT_ITEM>{}, item);
        }
        // The cast gives null if the page shows another view, so this also checks that the page
        // opened on the world tab.
        auto* world = dynamic_cast<SystemChatView*>(page.view());
        ASSERT_NE(world, nullptr);
        // The label reads 0 both before a record and when none is left, so the page can't decide
        // from the number shown; it has to know whether a record has come.
        EXPECT_EQ(world->laBaCount()->text(), std::to_string(std::max(c.quantity, 0))) << c.what;
        client::ui::components::Loading::hideLoading();
        engine::testing::validateAll(*stage);
        ASSERT_TRUE(engine::testing::tap(*stage, *world->sendButton())) << c.what;
        turns(2);
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<BugLaBaPopWindow>() != nullptr, c.wantsLoudspeaker) << c.what;
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<SendMessageWindow>() != nullptr, !c.wantsLoudspeaker) << c.what;
        // Both kinds are removed whichever one opened. A loudspeaker window left from the send
        // button would otherwise be taken for the one openLaBa is about to open.
        KLPopUpManager::removePopUpByClassName<BugLaBaPopWindow>();
        KLPopUpManager::removePopUpByClassName<SendMessageWindow>();
        world->openLaBa();
        turns(2);
        // This button asks only whether a record has come, not how many are left: with quantity 0
        // the window opens here as well.
        EXPECT_EQ(KLPopUpManager::getPopUpByClassName<BugLaBaPopWindow>() != nullptr, c.quantity >= 0) << c.what;
        KLPopUpManager::removePopUpByClassName<BugLaBaPopWindow>();
        page.removeFromParent(true);
        turns(1);
    }
}

// The whole pause is 60 ticks of 100 ms: ten for each step from 5 to 0, then ten more at 0 before
// the button comes back. Each edge is tested from both sides, with nine ticks that change nothing
// and a tenth that does.
TEST_F(GuildScreensTest, TheSendPauseReads5To0ASecondApartAndHoldsOnBothTabs) {
    using client::ui::displays::chat::ChatPage;
    writeAtlas(ChatPage::ATLAS, {"btn_send", "btn_send_down", "btn_laba", "btn_laba_down"});
    writeAtlas(ChatPage::TAB_ATLAS, {"txt_chat", "txt_familychat"});
    writeAtlas("ui_bg_1");  // the page's background
    data().familyId = 7;
    auto& page = dynamic_cast<ChatPage&>(root->addChild(std::make_unique<ChatPage>()));
    turns(5);
    ASSERT_NE(page.view(), nullptr);
    ASSERT_NE(page.view()->sendButton(), nullptr);
    EXPECT_TRUE(page.view()->sendButton()->isEnabled());
    page.timeGo();
    // Asks the page for its view at each call, because the tab changes halfway through and a view
    // kept from the start could be the wrong one.
    const auto shown = [&page] { return page.view()->countdownText()->text(); };
    EXPECT_FALSE(page.view()->sendButton()->isEnabled());
    EXPECT_EQ(shown(), "5");
    ticks(9);
    EXPECT_EQ(shown(), "5") << "the first step comes a second after the line, not at once";
    ticks(1);  // a second on the 100 ms ticker
    EXPECT_EQ(page.timeLeft(), 4);
    EXPECT_EQ(shown(), "4");
    // The time left is held by the page, not by a tab's view, so the guild tab must show 4 and a
    // disabled button straight away, without a tick in between.
    page.selectTab(client::ui::data::MessageDataManager::FAMILY);
    EXPECT_FALSE(page.view()->sendButton()->isEnabled()) << "the guild tab shares the pause";
    EXPECT_EQ(shown(), "4");
    // Four seconds take the count from 4 to 0. Reaching 0 does not end the pause, so code that
    // enables the button on a time left of 0 would let a line through a second early.
    ticks(40);
    EXPECT_EQ(page.timeLeft(), 0);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(page.view()->sendButton()->isEnabled());
    ticks(9);
    EXPECT_FALSE(page.view()->sendButton()->isEnabled());
    ticks(1);
    EXPECT_TRUE(page.view()->sendButton()->isEnabled()) << "a second after 0";
    EXPECT_EQ(shown(), "");
    page.removeFromParent(true);
}

}  // namespace
