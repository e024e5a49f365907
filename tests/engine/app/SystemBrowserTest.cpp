/*
 * Checks which addresses are handed to the system browser, with a recording launcher in place of
 * the real one. Both openUrl and the desktop web view go through that launcher, and the view
 * reports completion later through DeferredCalls.
 */
#include "engine/app/SystemBrowser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/BrowserWebView.h"
#include "engine/app/DeferredCalls.h"

using engine::app::SystemBrowser;

namespace {

struct SystemBrowserTest : ::testing::Test {
    std::vector<std::string> launched;
    bool launchSucceeds = true;
    // The launcher is shared by the whole process. The one installed here captures `this`, so
    // TearDown must put the old one back before the fixture is gone.
    SystemBrowser::Launcher previous;

    void SetUp() override {
        previous = SystemBrowser::setLauncher([this](const std::string& url) {
            launched.push_back(url);
            return launchSucceeds;
        });
    }
    void TearDown() override { SystemBrowser::setLauncher(std::move(previous)); }
};

TEST_F(SystemBrowserTest, OnlyHttpAndHttpsAddressesReachTheBrowser) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x", "mailto:a@b.c", "", "http://",
                            "https:///path", "http:/host", "/usr/bin/xterm", "--help", "http://host/a b",
                            "http://host/\n-x", "https://host\t", "httpx://host"}) {
        EXPECT_FALSE(engine::app::openUrl(url)) << url;
    }
    EXPECT_TRUE(launched.empty());
    // The scheme is matched without regard to case, but the address is passed on unchanged: HTTPS
    // arrives in capitals.
    for (const char* url : {"http://127.0.0.1:8080/faqin.php?id=3", "HTTPS://example.com", "https://user@host/p#f"}) {
        EXPECT_TRUE(engine::app::openUrl(url)) << url;
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"http://127.0.0.1:8080/faqin.php?id=3", "HTTPS://example.com",
                                                  "https://user@host/p#f"}));
}

TEST_F(SystemBrowserTest, ABrowserThatCannotStartIsAFailure) {
    launchSucceeds = false;
    EXPECT_FALSE(SystemBrowser::openUrl("https://example.com"));
}

TEST_F(SystemBrowserTest, DesktopWebViewOpensTheBrowserAndCompletesOnALaterTurn) {
    engine::app::DeferredCalls deferred;
    int completes = 0;
    {
        engine::app::BrowserWebView view(deferred);
        auto c = view.complete.connect([&] { ++completes; });
        EXPECT_FALSE(view.loadUrl("file:///etc/passwd"));
        EXPECT_TRUE(view.loadUrl("https://example.com/notice"));
        EXPECT_EQ(completes, 0);
        deferred.run();
        // One, not two: the refused file address above queued no completion.
        EXPECT_EQ(completes, 1);

        EXPECT_TRUE(view.loadUrl("https://example.com/again"));
    }
    deferred.run();  // the view is gone: its pending completion is dropped with it
    EXPECT_EQ(completes, 1);
    // The second address was launched at once, inside loadUrl; only its completion was lost with
    // the view.
    EXPECT_EQ(launched.size(), 2u);
}

}  // namespace
