// The guild and chat screens headless: the founding checks in their order with the name's
// GB2312 bytes, the notice window refusing its hint, the hub's gates, and a chat row's name line.
#include "../GameRootFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiOpenInfo.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/chat/ChatView.h"
#include "client/ui/displays/family/FamilyContent.h"
#include "client/ui/displays/family/FamilyCreatePopWindow.h"
#include "client/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "engine/codec/TableFile.h"
#include "engine/ui/TextInput.h"

namespace {

using client::ui::displays::chat::ChatView;
using client::ui::displays::family::FamilyContent;
using client::ui::displays::family::FamilyCreatePopWindow;
using client::ui::displays::family::FamilyModifyNoticePopWindow;
using Json = engine::codec::Json;

class GuildScreensTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(FamilyCreatePopWindow::ATLAS, {"npc", "text_skin"});
        writeAtlas(FamilyCreatePopWindow::TITLE_ATLAS, {"icon_vip2"});
        std::filesystem::create_directories(dir / "dat");
        const auto bytes = engine::codec::encodeTableFile(
            Json{{"info", {{"createCost", "300"}, {"createReqVip", "2"}}}, {"levelup", {{"1", {{"exp", 1000}}}}}});
        std::ofstream(dir / "dat" / "Banghui.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
    }
    void TearDown() override {
        client::common::dat::DatTool::reset();
        GameRootFixture::TearDown();
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static void player(int vip, int gold) {
        auto record = std::make_shared<client::net::data::player::PlayerData>();
        record->vip = vip;
        record->yuanbao = gold;
        record->level = 30;
        data().player = record;
    }
};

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
        if (c.name) window.nameInput()->setText(c.name);
        notices.clear();
        const std::size_t before = openCount();
        window.onOk();
        turns(2);
        if (c.notice) {
            EXPECT_EQ(notices, std::vector<std::string>{c.notice});
            EXPECT_EQ(openCount(), before) << "the window stays";
            window.closeWindow();
        } else {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(openCount(), before - 1) << "sent and closed";
        }
        turns(2);
    }
}

TEST_F(GuildScreensTest, TheNoticeWindowSendsNothingWhileItHoldsItsHintAndKeepsTheTextItSends) {
    auto& window = open(std::make_unique<FamilyModifyNoticePopWindow>());
    turns(5);
    ASSERT_NE(window.noticeArea(), nullptr);
    EXPECT_EQ(window.noticeArea()->maxChars(), FamilyModifyNoticePopWindow::NOTICE_CHARS);
    const std::size_t before = openCount();
    window.onOk();
    EXPECT_EQ(openCount(), before);
    EXPECT_FALSE(data().familyData->curNotice);
    window.noticeArea()->setText("明晚集合");
    window.onOk();
    turns(2);
    EXPECT_EQ(data().familyData->curNotice, "明晚集合");
    EXPECT_EQ(openCount(), before - 1);
}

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
        FamilyContent hub(info, nullptr, 700);
        notices.clear();
        hub.press(c.feature);
        EXPECT_EQ(notices, std::vector<std::string>{c.notice}) << c.level << " " << c.feature;
        EXPECT_EQ(hub.noticeEditable(), c.post == 1);
        EXPECT_EQ(hub.noticeLine()->text(), FamilyContent::NO_NOTICE);
    }
}

TEST_F(GuildScreensTest, AChatRowNamesItsSpeakerWithHisVipLevel) {
    client::net::data::message::MessageChat line;
    line.fromObject({{"name", "阿福"}, {"vip", 0}});
    EXPECT_EQ(ChatView::nameLine(line), "阿福：");
    line.vip = 3;
    EXPECT_EQ(ChatView::nameLine(line), "阿福(VIP3)：");
}

}  // namespace
