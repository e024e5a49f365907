#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ui/common/IReturnable.h"
#include "client/ui/components/KLPopupWindow.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/TextField.h"

namespace engine::app {
class WebView;
}  // namespace engine::app

namespace client::ui::displays::pop {

// One web page in the runtime's web view, inside a full-stage window frame. Only an absolute
// http or https address is loaded: any other text (another scheme, a relative path, an
// address with spaces) shows a notice and the window closes itself. The page gets no bridge
// into the game. Where the runtime has no embedded web view, the desktop's view hands the
// address to the system browser.
class URLPopWindow : public components::KLPopupWindow, public common::IReturnable {
public:
    static constexpr const char* DEFAULT_TITLE = "公 告";
    static constexpr const char* REFUSED_NOTICE = "无法打开该网页地址";
    // What the window says where the page cannot be shown inside the game (the desktop opens it
    // in the system browser).
    static constexpr const char* ELSEWHERE_TEXT = "此网页无法在游戏内显示，已在系统浏览器中打开。";
    // The busy overlay's check period while the page loads (1.5 s).
    static constexpr int LOADING_PERIOD = 15;

    using WebViewFactory = std::function<std::unique_ptr<engine::app::WebView>()>;
    // Where web views come from; the default is the desktop's view on the running app (none
    // without an app). Returns the previous factory.
    static WebViewFactory setWebViewFactory(WebViewFactory factory);
    // Whether the window would load the address.
    static bool isLoadable(const std::string& url);

    // With addVer, a "v" query value of the current epoch milliseconds is added (after "?",
    // or after "&" when the address already has a query) so no cache answers.
    explicit URLPopWindow(const std::string& url, std::string title = DEFAULT_TITLE, bool addVer = true);
    ~URLPopWindow() override;

    void configUI() override;
    void returnToLastPnl() override;
    void dispose() override;

    const std::string& url() const { return _url; }
    bool loaded() const { return _loaded; }
    engine::app::WebView* webView() const { return _webView.get(); }
    // The text that says the page opened elsewhere; null while the page shows in the window.
    engine::display::TextField* elsewhereText() const { return _elsewhere.get(); }

private:
    void onComplete();

    std::string _url;
    std::string _title;
    bool _loaded = false;
    std::unique_ptr<engine::app::WebView> _webView;
    engine::core::Connection _completeHook;
    engine::core::NodeRef<engine::display::TextField> _elsewhere;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::ui::displays::pop
