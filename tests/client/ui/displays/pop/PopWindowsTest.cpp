/*
 * Opens the pop-up windows on the fixture's stage, taps their real buttons and checks what is left
 * open or queued. PopWindowsTest gives the shared steps of opening, counting and tapping; the
 * derived fixtures add a level table, announcement entries or a fixed day. Windows are built and
 * removed over frames, so a test has to run turns between an action and its check. KLPopUpManager
 * holds the open windows and a separate queue of delayed ones, and several tests follow a window
 * from that queue to the stage. Tests that outlive a window watch it through a NodeRef, which
 * reads null once the window is gone.
 */
#include <fstream>

#include "../NoticeFixture.h"
#include "client/common/LocalParams.h"
#include "client/common/dat/DatTool.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/pop/GongGaoItemRender.h"
#include "client/ui/displays/pop/GongGaoList.h"
#include "client/ui/displays/pop/GongGaoPopWindow.h"
#include "client/ui/displays/pop/LevelUpWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "engine/codec/Json.h"
#include "engine/codec/TableFile.h"
#include "engine/display/TextMarkup.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::ui::components::KLPopUpManager;
using client::ui::displays::pop::GongGaoItemRender;
using client::ui::displays::pop::GongGaoPopWindow;
using client::ui::displays::pop::LevelUpWindow;
using client::ui::displays::pop::NoticePopWindow;
using Json = engine::codec::Json;

// Counts windows on the stage by type, so a test can tell a closed window from one that is merely
// no longer referenced.
class PopWindowsTest : public uitest::NoticeFixture {
protected:
    // Ownership goes to the pop-up manager, and the returned pointer is only for looking at the
    // window. It is null when the manager gives back something that is not a T. The two turns let
    // the window build its children before a test asks for them.
    template <class T>
    T* open(std::unique_ptr<T> window) {
        auto* shown = dynamic_cast<T*>(KLPopUpManager::addPopUp(std::move(window)));
        turns(2);
        return shown;
    }
    // The callback returns false even on a match, which keeps findPopUp going through the rest of
    // the windows; true would end the search at the first. Windows already disposed are left out
    // of the count.
    template <class T>
    int openCount() {
        int n = 0;
        KLPopUpManager::findPopUp([&n](const engine::display::DisplayObject& o) {
            if (dynamic_cast<const T*>(&o) && !o.disposed()) ++n;
            return false;
        });
        return n;
    }
    // A missing button gives false rather than a crash, so ASSERT_TRUE around this also checks
    // that the button exists.
    bool tapOn(engine::display::DisplayObject* object) { return object && engine::testing::tap(*stage, *object); }
};

TEST_F(PopWindowsTest, TheTypeChoosesTheButtonsAndWhatOkDoes) {
    struct Case {
        int type;
        bool exit, ok, corner, okCloses;
    };
    // Type 0 has exit and OK, type 1 has OK and the corner button, and 999 has OK alone. Types 2
    // and -1 have no button, so only code can close them. OK runs the callback for each type that
    // has it, but with type 1 it leaves the window open.
    const Case cases[] = {
        {0, true, true, false, true},     {1, false, true, true, false},   {2, false, false, false, false},
        {-1, false, false, false, false}, {999, false, true, false, true},
    };
    for (const Case& c : cases) {
        int runs = 0;
        auto* window = open(std::make_unique<NoticePopWindow>(
            "标题", "内容", [&runs] { ++runs; }, c.type));
        ASSERT_NE(window, nullptr) << c.type;
        EXPECT_EQ(window->exitButton() != nullptr, c.exit) << c.type;
        EXPECT_EQ(window->okButton() != nullptr, c.ok) << c.type;
        EXPECT_EQ(window->closeButton() != nullptr, c.corner) << c.type;
        // The window is open at this point, yet isDisposed() is true for each type here except 0.
        // It therefore does not tell whether a window has closed; the NodeRef below does.
        EXPECT_EQ(window->isDisposed(), c.type != 0) << c.type;
        engine::core::NodeRef<NoticePopWindow> ref(*window);
        if (c.ok) {
            ASSERT_TRUE(tapOn(window->okButton())) << c.type;
            turns(1);
            EXPECT_EQ(runs, 1) << c.type;
            EXPECT_EQ(ref.get() == nullptr, c.okCloses) << c.type;
        }
        // Types 1, 2 and -1 are still open here and are closed by code, so that the next case
        // starts with none and the count of 0 holds.
        if (NoticePopWindow* left = ref.get()) left->closeWindow();
        turns(1);
        EXPECT_EQ(openCount<NoticePopWindow>(), 0) << c.type;
    }
}

TEST_F(PopWindowsTest, ASecondAlertReplacesTheFirstAndOnlyTheQuitQuestionKeepsTheQueue) {
    // Both alerts go through the static show, which keeps a single current window: the second call
    // leaves one window, with the second text. Closing it also clears alert(), so no pointer to a
    // removed window remains.
    NoticePopWindow::show("第一");
    turns(2);
    NoticePopWindow::show("第二");
    turns(2);
    EXPECT_EQ(openCount<NoticePopWindow>(), 1);
    ASSERT_NE(NoticePopWindow::alert(), nullptr);
    EXPECT_EQ(NoticePopWindow::alert()->descStr(), "第二");
    ASSERT_TRUE(tapOn(NoticePopWindow::alert()->okButton()));
    turns(1);
    EXPECT_EQ(NoticePopWindow::alert(), nullptr);

    // A plain control stands in the delay queue so that its release can be seen. The two windows
    // below differ only in their message, and that text alone decides whether closing one takes
    // the next entry from the queue: the count stays 1 after the quit question and drops to 0
    // after the other.
    KLPopUpManager::addDelayPop(std::make_unique<client::ui::components::VJBaseControl>());
    auto* quit = open(std::make_unique<NoticePopWindow>("提示", NoticePopWindow::QUIT_TEXT));
    ASSERT_TRUE(tapOn(quit->exitButton()));
    turns(1);
    EXPECT_EQ(KLPopUpManager::delayCount(), 1u) << "closing the quit question releases nothing";
    auto* other = open(std::make_unique<NoticePopWindow>("提示", "别的"));
    ASSERT_TRUE(tapOn(other->exitButton()));
    turns(1);
    EXPECT_EQ(KLPopUpManager::delayCount(), 0u);
}

TEST_F(PopWindowsTest, MessagesAreTheClientsMarkupAndAnEscapedServerTextStaysPlain) {
    const std::string serverName = "<font color='#ff0000'>船长</font>";
    // The server's name is escaped before it is joined to the client's own tags. The field is in
    // markup mode, so an unescaped name would be read as a colour tag, whereas plain() now gives
    // the name back with its brackets.
    const std::string desc =
        "<font color='#00ff00'>" + engine::display::TextMarkup::escape(serverName) + "</font>邀请你加入";
    auto* window = open(std::make_unique<NoticePopWindow>("提示", desc, nullptr, 999));
    ASSERT_NE(window->descField(), nullptr);
    EXPECT_TRUE(window->descField()->markup());
    EXPECT_EQ(engine::display::TextMarkup::plain(window->descField()->text()), serverName + "邀请你加入");
}

TEST_F(PopWindowsTest, TheHelpWindowShowsItsTopicAndText) {
    auto* window = open(std::make_unique<client::ui::components::KLHelpWindow>(
        client::ui::components::KLHelpWindow::Data{"竞技规则", "每天可挑战十次。"}, true, 1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->titleField()->text(), "竞技规则");
    EXPECT_EQ(window->descField()->text(), "每天可挑战十次。");
    ASSERT_NE(window->closeButton(), nullptr);
    ASSERT_TRUE(tapOn(window->closeButton()));
    turns(1);
    EXPECT_EQ(openCount<client::ui::components::KLHelpWindow>(), 0);
}

class LevelUpTest : public PopWindowsTest {
protected:
    // The player starts at level 3 and the table has a row for level 5 only, so a test can reach a
    // level with rewards and one without. The table is written and the resolver set before the
    // player is handed over, so the data is in place before any level push.
    void SetUp() override {
        PopWindowsTest::SetUp();
        Json sheet = Json::object();
        sheet["5"] = {
            {"max_tili", 60}, {"team_limit", 4}, {"max_yuanqi", 25}, {"gain_yuanbao", 50}, {"gain_yinbi", 8000}};
        std::filesystem::create_directories(dir / "dat");
        // The file is binary, with one sheet named Player whose rows are found by level as text.
        // The stream is opened in binary mode so that no byte is translated.
        const auto bytes = engine::codec::encodeTableFile(Json{{"Player", sheet}});
        std::ofstream(dir / "dat" / "Exp.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        client::common::dat::DatTool::reset();
        // Table paths are looked up under the test's temp folder. The resolver captures this test,
        // which is why TearDown resets DatTool before the base fixture is taken down.
        client::common::dat::DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 3;
        hub().data().initPlayerData(player);
    }
    void TearDown() override {
        client::common::dat::DatTool::reset();
        PopWindowsTest::TearDown();
    }
    // Takes the road of a server push: the object's keys are numbers as text, and "7" carries the
    // level.
    void push(const char* stats) {
        const Json parsed = Json::parse(stats);
        hub().data().updatePlayerState(&parsed);
    }
};

TEST_F(LevelUpTest, ALevelPushShowsOneWindowForTheNewLevelOnceTheQueueReleases) {
    push(R"({"7": 3})");
    EXPECT_EQ(KLPopUpManager::delayCount(), 0u) << "the same level brings no window";
    // Going from 3 to 5 queues one window, for the level reached, and none for level 4.
    push(R"({"7": 5})");
    ASSERT_EQ(KLPopUpManager::delayCount(), 1u);
    EXPECT_EQ(openCount<LevelUpWindow>(), 0) << "it waits for the window before it";
    KLPopUpManager::popDelay();
    turns(2);
    auto* window = KLPopUpManager::getPopUpByClassName<LevelUpWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->level(), 5);
    // The three limits come from the row for level 5: max_tili 60, team_limit 4 and max_yuanqi 25.
    // The rewards are not in this text but in labels of their own, 50 from gain_yuanbao and 8000
    // from gain_yinbi.
    EXPECT_EQ(window->textField()->text(),
              "恭喜船长升级到：5级\n\n体力最大值达到：60\n可出战船员数量达到：4\n精力最大值达到：25\n\n获得升级奖励：");
    ASSERT_NE(window->goldLabel(), nullptr);
    EXPECT_EQ(window->goldLabel()->text(), "50");
    EXPECT_EQ(window->silverLabel()->text(), "8000");
    ASSERT_TRUE(tapOn(window->okButton()));
    turns(1);
    EXPECT_EQ(openCount<LevelUpWindow>(), 0);
    EXPECT_EQ(KLPopUpManager::delayCount(), 0u);
    // A level the table lacks shows the congratulation alone.
    EXPECT_EQ(LevelUpWindow::textOf(77), "恭喜船长升级到：77级");
}

class GongGaoWindowTest : public PopWindowsTest {
protected:
    // Wraps the entries in a file without show or showLev, so loading them fills the list but does
    // not let the daily window open.
    void load(const std::string& entries) { notices().takeGongGao(R"({"gonggao": [)" + entries + "]}"); }
    // The texts are joined into the JSON as they are, so a title or content must not contain a
    // quote, a backslash or a raw line break.
    static std::string entry(const std::string& title, const std::string& content) {
        return R"({"title": ")" + title + R"(", "content": ")" + content + R"(", "time": 1, "endtime": 20991231})";
    }
};

TEST_F(GongGaoWindowTest, ItemsAreBuiltOneAFrameAndALongBodyGrowsItsItem) {
    std::string longBody;
    for (int i = 0; i < 40; ++i) longBody += "这是一条很长的公告正文。";
    load(entry("<b>一</b>", "短") + "," + entry("二", longBody) + "," + entry("三", "短"));
    auto* window = GongGaoPopWindow::open();
    ASSERT_NE(window, nullptr);
    turns(2);
    ASSERT_NE(window->list(), nullptr);
    // How many items two turns build is not fixed here, only that fewer than three are ready. The
    // next turn must then add exactly one, which shows that the work is spread over frames.
    const int first = window->list()->numElements();
    EXPECT_LT(first, 3);
    turn();
    EXPECT_EQ(window->list()->numElements(), first + 1);
    turns(3);
    ASSERT_EQ(window->list()->numElements(), 3);
    EXPECT_FALSE(window->list()->building());
    auto item = [&](int i) { return dynamic_cast<GongGaoItemRender*>(window->list()->getElementAt(i)); };
    EXPECT_EQ(item(0)->titleField()->text(), "<b>一</b>");
    EXPECT_FALSE(item(0)->titleField()->markup());
    EXPECT_LT(item(0)->renderHeight(), item(1)->renderHeight());
    EXPECT_GT(item(1)->renderHeight(), item(1)->baseHeight());
    const auto* body = item(1)->bodyField();
    // The texts sit in the list's shared layers, moved by their item's position.
    EXPECT_GE(item(1)->renderHeight(),
              body->y() - item(1)->position().y + body->textBounds().y + body->textBounds().height)
        << "the item holds its whole body";
    EXPECT_GT(item(2)->position().y, item(1)->position().y + item(1)->renderHeight());
    EXPECT_EQ(window->titleField()->text(), GongGaoPopWindow::DEFAULT_TITLE);
}

TEST_F(GongGaoWindowTest, ClosingWhileBuildingStopsAndTheBackKeyCloses) {
    std::string many;
    // Twenty entries at one a frame are far from finished after three turns, so the close below
    // falls in the middle of building.
    for (int i = 0; i < 20; ++i) many += (i ? "," : "") + entry("标题", "正文");
    load(many);
    engine::core::NodeRef<GongGaoPopWindow> window(GongGaoPopWindow::open());
    turns(3);
    ASSERT_TRUE(window.get());
    ASSERT_TRUE(window->list()->building());
    // removeOne stands for the back key: it closes the window registered last and drops its entry,
    // so the handler is empty afterwards.
    EXPECT_TRUE(client::ui::common::ReturnPanelHandler::inst().removeOne());
    turns(3);
    EXPECT_FALSE(window.get());
    EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 0u);

    // An empty list still opens a window, with no items but with its close button, so the player
    // can leave it.
    load("");
    engine::core::NodeRef<GongGaoPopWindow> empty(GongGaoPopWindow::open());
    turns(4);
    ASSERT_TRUE(empty.get());
    EXPECT_EQ(empty->list()->numElements(), 0);
    EXPECT_NE(empty->closeButton(), nullptr);
}

TEST_F(GongGaoWindowTest, TheDailyWindowOpensOnceTheFileAllowsAndRecordsTheDay) {
    load(entry("每日", "内容"));
    // The request finds no permission in the loaded file and stays waiting. The next file says
    // show "false" with showLev 1, and the window opens all the same because the day has not been
    // recorded yet.
    client::ui::displays::pop::NoticeHooks::requestDailyGongGao(hub(), false, 3);
    turns(2);
    EXPECT_EQ(openCount<GongGaoPopWindow>(), 0) << "no file has allowed it yet";
    notices().takeGongGao(R"({"show": "false", "showLev": 1})");
    turns(2);
    EXPECT_EQ(openCount<GongGaoPopWindow>(), 1);
    EXPECT_EQ(client::common::LocalParams::getInstance().readString(client::common::LocalParams::PARAM_GONGGAO_TIME),
              notices().todayText());
}

// On 7 March 2014 with a day stored: the first check of the day, answered by a file that
// allows the window; whether it opened, and the day stored after it.
class DailyGongGaoTest : public GongGaoWindowTest {
protected:
    // The clock and the stored day are set before the request, which compares the two. The
    // returned pair holds the number of open windows and the day stored afterwards, with an empty
    // text if none is stored.
    std::pair<int, std::string> checkWithStored(const std::string& stored) {
        using client::common::LocalParams;
        notices().localTime = [] {
            std::tm day{};
            // Months count from 0, so 2 is March.
            day.tm_year = 2014 - 1900;
            day.tm_mon = 2;
            day.tm_mday = 7;
            day.tm_hour = 12;
            return day;
        };
        LocalParams::getInstance().writeString(LocalParams::PARAM_GONGGAO_TIME, stored);
        load(entry("每日", "内容"));
        client::ui::displays::pop::NoticeHooks::requestDailyGongGao(hub(), false, 3);
        // With show "false" the file does not open the window by itself, so the result depends on
        // the stored day alone.
        notices().takeGongGao(R"({"show": "false", "showLev": 1})");
        turns(2);
        return {openCount<GongGaoPopWindow>(),
                LocalParams::getInstance().readString(LocalParams::PARAM_GONGGAO_TIME).value_or("")};
    }
};

TEST_F(DailyGongGaoTest, TheDayStoredAsYearMonthAndDayWithoutLeadingZerosHoldsTheWindowBack) {
    EXPECT_EQ(checkWithStored("2014.3.7"), (std::pair<int, std::string>{0, "2014.3.7"}));
}

TEST_F(DailyGongGaoTest, AnotherDayOrAnotherFormOfTheDayOpensItAndStoresTheDayInThatForm) {
    // The days are compared as texts, not as dates: "2014.03.07" names the same day but differs
    // from "2014.3.7", so the window opens and the stored text is replaced by the short form.
    EXPECT_EQ(checkWithStored("2014.03.07"), (std::pair<int, std::string>{1, "2014.3.7"}));
}

}  // namespace
