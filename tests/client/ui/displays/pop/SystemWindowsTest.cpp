/*
 * Exercises the web page window and the connection-lost window against doubles for everything that
 * would leave the process. Browser launches are recorded in a list, and web views come from a
 * factory that hands them the fixture's deferred queue, so a page completes only when a test runs
 * that queue. The lost-connection tests drive the real session client, one of them against a local
 * development server. Windows go away on a later turn, which is why tests take turns before
 * checking that one is gone.
 */
#include <gmock/gmock.h>

#include "../GameRootFixture.h"
#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/KLPopupWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/pop/DisconnectPop.h"
#include "client/ui/displays/pop/URLPopWindow.h"
#include "client/utils/Constants.h"
#include "devserver/CmdService.h"
#include "devserver/DevServer.h"
#include "engine/app/BrowserWebView.h"
#include "engine/app/SystemBrowser.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/ui/PopUpManager.h"
#include "support/HttpPump.h"

namespace {

using client::croe::GameHandle;
using client::ui::components::KLPopUpManager;
using client::ui::components::Loading;
using client::ui::displays::pop::DisconnectPop;
using client::ui::displays::pop::URLPopWindow;

// A window without atlases of its own: it builds as soon as it is shown.
struct PlainWindow : client::ui::components::KLPopupWindow {};

class SystemWindowsTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        // The launcher is process-wide and this lambda captures the fixture, so the previous one
        // is kept and put back in TearDown.
        previousLauncher = engine::app::SystemBrowser::setLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        previousFactory = URLPopWindow::setWebViewFactory([this] {
            auto view = std::make_unique<engine::app::BrowserWebView>(deferred);
            // The window that asked for the view owns it. The list keeps bare pointers, usable
            // only while that window still holds its view.
            views.push_back(view.get());
            return view;
        });
        // The counter is static and would carry over from an earlier test, while the login test
        // expects its first window to bring it to 1.
        DisconnectPop::disconnectedTimes = 0;
    }
    void TearDown() override {
        URLPopWindow::setWebViewFactory(std::move(previousFactory));
        engine::app::SystemBrowser::setLauncher(std::move(previousLauncher));
        UiFixture::TearDown();
    }

    // Looks only at direct children of the root and returns the first match, or null when no
    // notice is up.
    client::croe::PopNoticeWindow* noticeWindow() {
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto* w = dynamic_cast<client::croe::PopNoticeWindow*>(root->getChildAt(i))) return w;
        return nullptr;
    }

    std::vector<std::string> opened;
    std::vector<engine::app::BrowserWebView*> views;
    engine::app::SystemBrowser::Launcher previousLauncher;
    URLPopWindow::WebViewFactory previousFactory;
};

TEST_F(SystemWindowsTest, WebPageWindowRefusesEveryAddressButAbsoluteHttpAndHttps) {
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "data:text/html,<b>x</b>",
                            "intent://scan/#Intent;scheme=zxing;end", "faqin.php?_session=1", "http://",
                            "https://host/a b", "  https://host/", "ftp://host/"}) {
        SCOPED_TRACE(url);
        // A refused window disposes of itself, so the test holds a NodeRef, which turns false once
        // the node is gone, where a plain reference would dangle.
        engine::core::NodeRef<URLPopWindow> window(&open(std::make_unique<URLPopWindow>(url, "意见反馈", false)));
        EXPECT_EQ(window.get()->webView(), nullptr);
        EXPECT_FALSE(Loading::isLoading());
        turns(2);
        EXPECT_FALSE(window);
        EXPECT_EQ(openCount(), 0u);
        EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 0u);
    }
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(opened.empty());
    // Notices add up over the loop: nine addresses, one refusal each.
    EXPECT_EQ(notices, std::vector<std::string>(9, URLPopWindow::REFUSED_NOTICE));
}

TEST_F(SystemWindowsTest, HttpsPageLoadsHiddenAndShowsOnItsFirstCompletion) {
    URLPopWindow& window = open(std::make_unique<URLPopWindow>("https://pay.example.com/order?id=7", "易宝网页支付"));
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_FALSE(views[0]->visible());
    EXPECT_EQ(views[0]->viewport().x, 20);
    EXPECT_EQ(views[0]->viewport().y, 90);
    EXPECT_EQ(views[0]->viewport().width, 600);
    // 180 is twice the top offset of 90, so the expected height is 764.
    EXPECT_EQ(views[0]->viewport().height, 944 - 180);
    // The mark joins an address that has a query with "&".
    ASSERT_EQ(opened.size(), 1u);
    // The mark changes from run to run, so only its shape is checked: exactly thirteen digits
    // after "v=".
    EXPECT_THAT(opened[0], ::testing::MatchesRegex(R"(https://pay\.example\.com/order\?id=7&v=[0-9]{13})"));
    EXPECT_EQ(window.titleField()->text(), "易宝网页支付");
    // The desktop's view opens the page in the browser: the window says so instead of staying empty.
    ASSERT_NE(window.elsewhereText(), nullptr);
    EXPECT_EQ(window.elsewhereText()->text(), URLPopWindow::ELSEWHERE_TEXT);

    // The completion waits in the deferred queue. Until it runs, the view stays hidden under the
    // busy overlay, as checked above.
    deferred.run();
    EXPECT_TRUE(window.loaded());
    EXPECT_TRUE(views[0]->visible());
    EXPECT_FALSE(Loading::isLoading());
    window.closeWindow();
    turn();
    EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 0u);

    struct Case {
        const char* url;
        bool addVer;
        const char* pattern;
    };
    for (const Case& c : {Case{"http://h/notice", true, R"(http://h/notice\?v=[0-9]+)"},
                          Case{"https://h/p#top", true, R"(https://h/p\?v=[0-9]+#top)"},
                          Case{"https://h/faqin.php?_session=a%20b&server_id=3", false,
                               R"(https://h/faqin\.php\?_session=a%20b&server_id=3)"}}) {
        SCOPED_TRACE(c.url);
        URLPopWindow& w = open(std::make_unique<URLPopWindow>(c.url, URLPopWindow::DEFAULT_TITLE, c.addVer));
        EXPECT_THAT(w.url(), ::testing::MatchesRegex(c.pattern));
        w.closeWindow();
    }
}

TEST_F(SystemWindowsTest, BackKeyBeforeThePageCompletesLeavesNoViewAndNoOverlay) {
    engine::core::NodeRef<URLPopWindow> window(&open(std::make_unique<URLPopWindow>("https://h/", "t", false)));
    EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 1u);
    // Stands for the back key: the handler closes the window registered last, and the busy overlay
    // must go at once, without waiting for a turn.
    EXPECT_TRUE(client::ui::common::ReturnPanelHandler::inst().removeOne());
    EXPECT_FALSE(Loading::isLoading());
    deferred.run();  // the completion of a view that is gone reaches nobody
    turn();
    EXPECT_FALSE(window);
    EXPECT_EQ(openCount(), 0u);
}

TEST_F(SystemWindowsTest, ConnectionLostWindowDisposesEveryOtherWindowAndTheTutorialOverlay) {
    auto& guide = client::ui::displays::guide::GuideManager::getInstance();
    guide.onCreatePlayerSuccess();
    engine::core::NodeRef<PlainWindow> plain(&open(std::make_unique<PlainWindow>()));
    engine::core::NodeRef<URLPopWindow> web(&open(std::make_unique<URLPopWindow>("https://h/", "t", false)));
    guide.showGuide(0, 0, 100, 100, {});
    // The page's completion was never run, so its overlay is still up here. Without this check,
    // the later one that no overlay remains would prove nothing.
    ASSERT_TRUE(Loading::isLoading());

    // The command client reports the connection lost; the session client opens the window.
    auto& client = client::game::GameClient::inst();
    // Nothing needs to listen at this address: the disconnect below is reported locally by the
    // command client.
    client.init("unused", 0);
    client.client()->disconnect();
    auto* lost = KLPopUpManager::getPopUpByClassName<DisconnectPop>();
    ASSERT_NE(lost, nullptr);
    turn();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(web);
    EXPECT_EQ(guide.gameGuide(), nullptr);
    // Only the overlay is taken down; the guide itself still counts as needed.
    EXPECT_TRUE(guide.isNeedGuide(0));
    EXPECT_EQ(client::ui::common::ReturnPanelHandler::inst().size(), 0u);
    EXPECT_EQ(KLPopUpManager::popUpLayer()->popUps(), std::vector<engine::display::DisplayObject*>{lost});
    EXPECT_EQ(lost->titleField()->text(), DisconnectPop::TITLE);
    // Left open for a minute: no busy overlay and no time-out notice.
    EXPECT_FALSE(Loading::isLoading());
    // 600 ticks make up the minute, a tenth of a second each.
    ticks(600);
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(notices.empty());
}

TEST_F(SystemWindowsTest, ConnectionLostOkLogsInAgainFourTimesThenAdvisesLeaving) {
    devserver::DevServer server;
    server.recordRequests();
    ASSERT_TRUE(server.start());
    devserver::CmdService cmd{server};
    // Points the client at the local server, so its login commands land in the recorded requests
    // that cmd reads.
    client::utils::Constants::setServer(engine::codec::Json{{"server_id", 1}, {"base", server.url("/")}});
    auto& client = client::game::GameClient::inst();
    client.init("unused", 0);  // the command client of the first login
    struct LoginPage : uitest::Probe {};
    auto* ui = client::ui::GameUI::current();
    ASSERT_NE(ui, nullptr);
    // An empty probe registered under "00" takes the login page's place, so the test can see that
    // OK leads there.
    const std::vector<client::ui::kit::PageSpec> pages = {client::ui::kit::PageSpec::of<LoginPage>("00")};
    ui->registerPages(pages);
    // Counts the recorded commands with moduleId 2 and actId 2, each comparison adding 0 or 1. The
    // total runs over the whole test, so round n waits for n.
    const auto logins = [&] {
        std::size_t n = 0;
        for (const auto& c : cmd.commands()) n += c.queryValue("moduleId") == "2" && c.queryValue("actId") == "2";
        return n;
    };
    auto& http = client::croe::loading::URLLoaderManage::instance().httpClient();
    for (std::size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        DisconnectPop& lost = open(std::make_unique<DisconnectPop>());
        // Showing the window raises the counter, before OK is pressed.
        EXPECT_EQ(DisconnectPop::disconnectedTimes, int(n));
        lost.onOk();
        EXPECT_EQ(ui->nowPageIndex(), "00");
        EXPECT_EQ(openCount(), 0u);
        // The login travels over real HTTP, so the client has to be pumped until the server has
        // recorded it.
        EXPECT_TRUE(testsupport::pumpUntil(http, [&] { return logins() == n; }));
    }
    // The fifth window brings the counter to 5, past the four logins allowed, so OK puts up the
    // notice instead.
    DisconnectPop& fifth = open(std::make_unique<DisconnectPop>());
    fifth.onOk();
    EXPECT_EQ(openCount(), 0u);
    ASSERT_NE(noticeWindow(), nullptr);
    EXPECT_EQ(noticeWindow()->title(), DisconnectPop::QUIT_TITLE);
    EXPECT_EQ(noticeWindow()->text(), DisconnectPop::QUIT_TEXT);

    // Without auto-connect (a server is being entered), OK only leads back to the login page.
    DisconnectPop::disconnectedTimes = 0;
    client.isAutoConnected = false;
    open(std::make_unique<DisconnectPop>()).onOk();
    // A request that must not come cannot be waited for, so a stray one gets a short time to
    // arrive before the total is checked.
    http.waitAndPump(50);
    EXPECT_EQ(logins(), 4u);
}

}  // namespace
