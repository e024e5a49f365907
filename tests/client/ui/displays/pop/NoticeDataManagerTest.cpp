/*
 * Checks how the announcement file and the rolling notices are fetched, filtered by day and
 * player, and brought on screen. Load tests go through the fixture's shared manager, a local
 * development server and an HTTP client that advances only while the test pumps it. Rule tests
 * build their own NoticeDataManager, pass JSON straight to takeGongGao or takeNotices, and replace
 * localTime where the day or hour matters. Rolling notices come out on the one strip the fixture
 * owns, so a test that shows several has to run it idle between them. The channel, server id and
 * static base are globals that SetUp fills before a load reads them.
 */
#include "client/ui/data/NoticeDataManager.h"

#include <fstream>
#include <limits>

#include "../NoticeFixture.h"
#include "client/Game.h"
#include "client/GlobalVars.h"
#include "client/net/data/player/PlayerData.h"
#include "client/platforms/PlatformConstants.h"
#include "client/utils/AppContext.h"
#include "client/utils/RequestConfig.h"
#include "devserver/DevServer.h"
#include "engine/net/HttpClient.h"
#include "support/HttpPump.h"

namespace {

using client::GlobalVars;
using client::platforms::PlatformConstants;
using client::ui::data::NoticeDataManager;

// std::tm counts years from 1900 and months from 0, so dayAt(2026, 5, 1) stores tm_year 126 and
// tm_mon 4. The default hour is noon, for tests that care only about the day.
std::tm dayAt(int year, int month, int day, int hour = 12, int minute = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return t;
}

// The days run from 20200101 to 20991231 so that the entry is visible although the test using it
// sets no clock of its own.
const char* GENERIC_FILE = R"({"show": "true", "showLev": 1, "gonggao": [
    {"title": "通用", "content": "通用公告", "time": 20200101, "endtime": 20991231}]})";

// The static-file base on a development server of the test's own, with the announcement files
// it is given under a temp folder.
class NoticeDataManagerTest : public uitest::NoticeFixture {
protected:
    // The base SetUp runs first because dir comes from it. The static base can be set only after
    // the server has started, since baseUrl() is read from the running server. Channel 10 and
    // server 3 give the file name popNotice_1_10_3.json that the load tests expect.
    void SetUp() override {
        NoticeFixture::SetUp();
        server.setStaticRoot((dir / "static").string());
        server.recordRequests();
        ASSERT_TRUE(server.start());
        client::utils::AppContext::setHttp(&http);
        client::utils::RequestConfig::instance().static_ = server.baseUrl() + "/";
        PlatformConstants::platformFlag = 10;
        GlobalVars::serverId() = "3";
    }
    // AppContext holds a plain pointer to this test's client, so it is cleared here, before the
    // http member is destroyed. The channel flag is static and goes back to 0 for the tests that
    // follow.
    void TearDown() override {
        client::utils::AppContext::setHttp(nullptr);
        server.stop();
        PlatformConstants::platformFlag = 0;
        NoticeFixture::TearDown();
    }
    // An output stream does not create folders, so the parent folders are made first. Binary mode
    // keeps the bytes as given on platforms that would otherwise translate line ends.
    void put(const std::string& relative, const std::string& text) {
        const auto path = dir / "static" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Pumps until the manager reports that it is no longer loading. A failed ASSERT in a helper
    // leaves only the helper, so the calling test goes on to its own checks.
    void settle(NoticeDataManager& manager) {
        ASSERT_TRUE(testsupport::pumpUntil(http, [&] { return !manager.loading(); }));
    }
    // Keeps the order in which the server lists its requests, which is what lets a test check the
    // order of the fallbacks. The query is checked apart from the path, through queryValue.
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& r : server.requests()) out.push_back(r.path);
        return out;
    }
    // A manager without a list and one with an empty list both give an empty result here. A test
    // that must tell them apart looks at gonggao() itself.
    std::vector<std::string> titles(const NoticeDataManager& manager) {
        std::vector<std::string> out;
        if (manager.gonggao())
            for (const auto& entry : *manager.gonggao()) out.push_back(entry.value("title", ""));
        return out;
    }

    devserver::DevServer server;
    engine::net::HttpClient http;
};

TEST_F(NoticeDataManagerTest, MissingFilesFallBackToTheGenericOneAndEachServerChoiceStartsAgain) {
    put("popNotice/popNotice.json", GENERIC_FILE);
    NoticeDataManager& manager = notices();
    manager.loadGongGao();
    settle(manager);
    // The names go from the most specific to the most general: server, channel, the group before
    // the channel, then the plain file. Only the last one exists here, so three misses come before
    // the hit.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/popNotice/popNotice_1_10_3.json", "/popNotice/popNotice_1_10.json",
                                                 "/popNotice/popNotice_1.json", "/popNotice/popNotice.json"}));
    for (const auto& r : server.requests()) EXPECT_FALSE(r.queryValue("rnd").empty()) << r.path;
    EXPECT_EQ(titles(manager), std::vector<std::string>{"通用"});

    // The next server choice tries its own file first again, whatever failed before.
    put("popNotice/popNotice_1_10_4.json", R"({"gonggao": [{"title": "四服", "time": 1, "endtime": 20991231}]})");
    // Without clearing, the four requests of the first load would still be in the list and hide
    // that the second load asks only once.
    server.clearRequests();
    GlobalVars::serverId() = "4";
    manager.loadGongGao();
    settle(manager);
    EXPECT_EQ(paths(), std::vector<std::string>{"/popNotice/popNotice_1_10_4.json"});
    EXPECT_EQ(titles(manager), std::vector<std::string>{"四服"});
}

TEST_F(NoticeDataManagerTest, AllFilesMissingLoadsNothingAndShowsNothing) {
    NoticeDataManager& manager = notices();
    manager.loadGongGao();
    settle(manager);
    // Four names are tried and each miss counts as one error. When the count reaches MAX_IO_ERRORS
    // the manager stops asking, and the list stays null rather than empty.
    EXPECT_EQ(paths().size(), 4u);
    EXPECT_EQ(manager.ioErrorTimes(), NoticeDataManager::MAX_IO_ERRORS);
    EXPECT_EQ(manager.gonggao(), nullptr);
}

TEST_F(NoticeDataManagerTest, TheServerIdGoesIntoThePathAsAWholeNumber) {
    struct Case {
        int channel;
        const char* serverId;
        const char* first;
    };
    // An empty expected path means the server has no file of its own. "03" is read as a number and
    // written back as 3, while text after the digits, a minus sign or an empty id gives no path.
    // Channel 1003 also changes the first number from 1 to 2.
    const Case cases[] = {
        {10, "3", "popNotice/popNotice_1_10_3.json"},
        {1003, "3", "popNotice/popNotice_2_1003_3.json"},
        {10, "03", "popNotice/popNotice_1_10_3.json"},
        {10, "3/../../secret", ""},
        {10, "-3", ""},
        {10, "", ""},
    };
    for (const Case& c : cases) {
        PlatformConstants::platformFlag = c.channel;
        GlobalVars::serverId() = c.serverId;
        EXPECT_EQ(NoticeDataManager::gongGaoPath(0), c.first) << c.serverId;
    }
    // A server id that is no number skips its own file and asks for the channel's.
    PlatformConstants::platformFlag = 10;
    GlobalVars::serverId() = "3/../../x";
    notices().loadGongGao();
    settle(notices());
    ASSERT_FALSE(paths().empty());
    EXPECT_EQ(paths().front(), "/popNotice/popNotice_1_10.json");
}

TEST_F(NoticeDataManagerTest, TheReplyForAServerThePlayerLeftIsDropped) {
    put("popNotice/popNotice_1_10_4.json", R"({"gonggao": [{"title": "四服", "time": 1, "endtime": 20991231}]})");
    server.setText("/popNotice/popNotice_1_10_3.json",
                   R"({"gonggao": [{"title": "三服", "time": 1, "endtime": 20991231}]})");
    // Holds back the reply for server 3 so that it arrives after the player has already chosen
    // server 4.
    server.setFault("/popNotice/popNotice_1_10_3.json", {devserver::Fault::Kind::None, 300});
    NoticeDataManager& manager = notices();
    manager.loadGongGao();
    // A short pump sends the first request on its way before the server id changes; otherwise
    // there would be no old reply to drop.
    http.waitAndPump(20);
    GlobalVars::serverId() = "4";
    manager.loadGongGao();
    settle(manager);
    // The condition is never true, so this pumps for the full 500, longer than the 300 set on the
    // reply for server 3. Its result is false by design and is not checked.
    testsupport::pumpUntil(
        http, [] { return false; }, 500);
    EXPECT_EQ(titles(manager), std::vector<std::string>{"四服"});
}

TEST_F(NoticeDataManagerTest, EntriesShowFromTheirFirstToTheirLastDay) {
    // The first entry has its end day as text and its start as a number, and both forms count. The
    // second has no end day and never shows, not even on days after its start. The third has a
    // start that is no number and shows on each day tried.
    const char* file = R"({"gonggao": [
        {"title": "二月", "time": 20260201, "endtime": "20260228"},
        {"title": "无止", "time": 20260101},
        {"title": "坏日", "time": "明天", "endtime": 20991231}]})";
    struct Case {
        std::tm day;
        std::vector<std::string> titles;
    };
    // The days sit on both sides of each edge: 20260131 is before the start, 20260201 and 20260228
    // are the first and last day and both included, and 20260301 is past the end.
    const Case cases[] = {
        {dayAt(2026, 1, 31), {"坏日"}},
        {dayAt(2026, 2, 1), {"二月", "坏日"}},
        {dayAt(2026, 2, 28), {"二月", "坏日"}},
        {dayAt(2026, 3, 1), {"坏日"}},
    };
    for (const Case& c : cases) {
        NoticeDataManager manager;
        manager.localTime = [day = c.day] { return day; };
        manager.takeGongGao(file);
        EXPECT_EQ(titles(manager), c.titles) << c.day.tm_mon + 1 << "/" << c.day.tm_mday;
        manager.takeGongGao("not json");
        manager.takeGongGao("");
        EXPECT_EQ(titles(manager), c.titles) << "a reply that does not parse changes nothing";
    }
}

TEST_F(NoticeDataManagerTest, TheWindowOpensByItselfAsTheFileAndTheDailyRuleSay) {
    struct Case {
        const char* name;
        const char* file;
        bool fileFirst;
        bool dueToday;
        int level;
        int calls;
    };
    // With the file already there, only the text "true" in show together with a high enough level
    // opens the window, and being due today does not help. A request made before the file waits
    // for it, and then being due today is enough even when show is "false". The level must reach
    // showLev in both orders: 4 against 5 gives no call.
    const Case cases[] = {
        {"file first, shown on", R"({"show": "true", "showLev": 5})", true, false, 5, 1},
        {"file first, shown off", R"({"show": "false", "showLev": 5})", true, true, 9, 0},
        {"file first, a JSON true is not the text", R"({"show": true, "showLev": 1})", true, true, 9, 0},
        {"request first, due today", R"({"show": "false", "showLev": 5})", false, true, 9, 1},
        {"request first, level too low", R"({"show": "true", "showLev": 5})", false, true, 4, 0},
        {"request first, not due, shown on", R"({"show": "true", "showLev": 5})", false, false, 5, 1},
        {"no showLev never pops", R"({"show": "true"})", false, true, 9, 0},
    };
    for (const Case& c : cases) {
        NoticeDataManager manager;
        int calls = 0;
        if (c.fileFirst) manager.takeGongGao(c.file);
        manager.callShowGongGao(c.dueToday, false, c.level, [&calls] { ++calls; });
        if (!c.fileFirst) manager.takeGongGao(c.file);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
    // Once a file allowed it, every later request with the level calls back at once.
    NoticeDataManager manager;
    // The request is not due today, so each of the two calls comes from the file's own show and
    // level, and the first does not use up the permission.
    manager.takeGongGao(R"({"show": "true", "showLev": 5})");
    int calls = 0;
    for (int login = 0; login < 2; ++login) manager.callShowGongGao(false, false, 5, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// Numbers past the ends of int or long long are held there, never converted blindly.
TEST_F(NoticeDataManagerTest, OutlandishNumbersConvertWithARangeCheck) {
    constexpr int MAX = std::numeric_limits<int>::max(), MIN = std::numeric_limits<int>::min();
    // A showLev of 1e300 is held at the largest int, so only that level passes, while -1e300 is
    // held at the smallest and lets any level pass. The same limits apply to days: an entry
    // starting at -1e300 has begun, and one starting at 1e300 or 5e18 has not begun on 20260501.
    const struct {
        const char* file;
        int passes;  // the lowest level the window opens for
        std::vector<std::string> titles;
    } cases[] = {
        {R"({"show": "true", "showLev": 1e300, "gonggao": [{"title": "a", "time": -1e300, "endtime": 1e300}]})",
         MAX,
         {"a"}},
        {R"({"show": "true", "showLev": -1e300, "gonggao": [{"title": "b", "time": 1e300, "endtime": 1e300}]})",
         MIN,
         {}},
        {R"({"show": "true", "showLev": 18446744073709551615,
             "gonggao": [{"title": "c", "time": 1, "endtime": 18446744073709551615}]})",
         MAX,
         {"c"}},
        {R"({"show": "true", "showLev": -9223372036854775808,
             "gonggao": [{"title": "d", "time": 5e18, "endtime": 9.3e18}]})",
         MIN,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        NoticeDataManager manager;
        manager.localTime = [] { return dayAt(2026, 5, 1); };
        manager.takeGongGao(c.file);
        EXPECT_EQ(titles(manager), c.titles);
        int calls = 0;
        // One level below must not open the window. For MIN there is no lower level, and MIN - 1
        // would overflow, so that half is skipped.
        if (c.passes > MIN) manager.callShowGongGao(true, false, c.passes - 1, [&calls] { ++calls; });
        EXPECT_EQ(calls, 0);
        manager.callShowGongGao(true, false, c.passes, [&calls] { ++calls; });
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(NoticeDataManagerTest, RollingEntriesPassTheirFiltersAndTheListWrapsAround) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    hub().data().player = player;
    struct Case {
        const char* entry;
        int vip;
        int level;
        int hour, minute;
        bool shown;
    };
    // Ranges include both ends: VIP 3 and 5 pass "3-5", and 12:30 passes "08:00-12:30" while 12:31
    // does not. A single value must match exactly, as number or as text, and three parts such as
    // "1-2-3" match nobody. A time range does not run past midnight, so "22:00-02:00" hides the
    // entry at 23:00, and a time text without a range sets no limit.
    const Case cases[] = {
        {R"({"content": "c", "vip": "3-5"})", 2, 1, 12, 0, false},
        {R"({"content": "c", "vip": "3-5"})", 3, 1, 12, 0, true},
        {R"({"content": "c", "vip": "3-5"})", 5, 1, 12, 0, true},
        {R"({"content": "c", "vip": "3-5"})", 6, 1, 12, 0, false},
        {R"({"content": "c", "vip": "1-2-3"})", 2, 1, 12, 0, false},
        {R"({"content": "c", "vip": 0, "level": "10"})", 0, 10, 12, 0, true},
        {R"({"content": "c", "level": 10})", 0, 11, 12, 0, false},
        {R"({"content": "c", "time": "08:00-12:30"})", 0, 1, 7, 59, false},
        {R"({"content": "c", "time": "08:00-12:30"})", 0, 1, 8, 0, true},
        {R"({"content": "c", "time": "08:00-12:30"})", 0, 1, 12, 30, true},
        {R"({"content": "c", "time": "08:00-12:30"})", 0, 1, 12, 31, false},
        {R"({"content": "c", "time": "22:00-02:00"})", 0, 1, 23, 0, false},
        {R"({"content": "c", "time": "全天"})", 0, 1, 3, 0, true},
        {R"({"content": "c", "channel": "nowhere"})", 0, 1, 12, 0, false},
    };
    for (const Case& c : cases) {
        player->vip = c.vip;
        player->level = c.level;
        NoticeDataManager manager;
        manager.localTime = [&c] { return dayAt(2026, 5, 1, c.hour, c.minute); };
        manager.takeNotices(std::string(R"({"notice": [)") + c.entry + "]}");
        // takeNotices publishes a passing entry at once, so the strip can be checked without a
        // tick. It is then run idle, because the next case uses the same strip.
        EXPECT_EQ(strip()->isStart(), c.shown) << c.entry << " vip " << c.vip << " at " << c.hour << ":" << c.minute;
        while (strip()->isStart()) turn();
    }
    // Without a player record a VIP or level filter never passes.
    hub().data().player.reset();
    NoticeDataManager none;
    none.takeNotices(R"({"notice": [{"content": "c", "vip": "0-99"}]})");
    EXPECT_FALSE(strip()->isStart());

    hub().data().player = player;
    player->vip = 0;
    NoticeDataManager manager;
    manager.takeNotices(R"({"notice": [{"content": "甲"}, {"content": "贵宾", "vip": "9"}, {"content": "乙"}]})");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        // The first text appears with takeNotices itself; each later one needs four calls on an
        // idle strip. The entry for VIP 9 is passed over without costing a turn, so the order is
        // first, third, first.
        if (i > 0)
            for (int tick = 0; tick < 4; ++tick) manager.checkAutoMsgByTime();
        shown.push_back(strip()->txt1()->text());
        while (strip()->isStart()) turn();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"甲", "乙", "甲"}));
}

// A value that is no text reads as a record's text field takes it: a whole number written as
// a fraction or a flag counts as its text, in a filter and as the content.
TEST_F(NoticeDataManagerTest, RollingEntriesReadTheirValuesAsTexts) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->vip = 3;
    player->level = 10;
    hub().data().player = player;
    // The channel id is static and outlives the test, so the old value is kept here and put back
    // at the end.
    const std::optional<std::string> channel = client::Game::CID;
    client::Game::CID = "7";
    const struct {
        const char* entry;
        const char* shown;  // null when nothing shows
    } cases[] = {
        {R"({"content": "c", "vip": 3.0})", "c"},
        {R"({"content": "c", "vip": "3.0"})", nullptr},
        {R"({"content": "c", "level": 10.0, "channel": 7.0})", "c"},
        {R"({"content": 2.5})", "2.5"},
        {R"({"content": true})", "true"},
    };
    for (const auto& c : cases) {
        NoticeDataManager manager;
        manager.takeNotices(std::string(R"({"notice": [)") + c.entry + "]}");
        ASSERT_EQ(strip()->isStart(), c.shown != nullptr) << c.entry;
        if (c.shown) {
            EXPECT_EQ(strip()->txt1()->text(), c.shown) << c.entry;
        }
        while (strip()->isStart()) turn();
    }
    client::Game::CID = channel;
}

TEST_F(NoticeDataManagerTest, TheRollingFileLoadsFromTheStaticBase) {
    server.setText("/notice.json", R"({"notice": ["开发服公告"]})");
    notices().loadNotice();
    // An entry may be a plain string instead of an object. The wait is on the strip, since a
    // notice showing there proves that the reply was both read and published.
    ASSERT_TRUE(testsupport::pumpUntil(http, [] { return strip()->isStart(); }));
    EXPECT_EQ(strip()->txt1()->text(), "开发服公告");
    ASSERT_EQ(server.requestsTo("/notice.json").size(), 1u);
    EXPECT_FALSE(server.requestsTo("/notice.json")[0].queryValue("rnd").empty());
}

}  // namespace
