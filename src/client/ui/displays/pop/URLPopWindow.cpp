/*
 * Loads one web page into a view laid over the window frame, with a busy overlay until the page is
 * complete. The constructor settles the final address and joins the return queue; configUI checks
 * the address, gets a view from the replaceable factory and starts the load; onComplete reveals
 * the page. The overlay is shared by the game, so _loaded records whether this window still has to
 * hide it. Dispose undoes the hook, overlay, view and queue entry in that order.
 */
#include "client/ui/displays/pop/URLPopWindow.h"

#include <chrono>

#include "client/croe/GameHandle.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/components/Loading.h"
#include "client/utils/AppContext.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"
#include "client/utils/Constants.h"
#include "engine/app/Application.h"
#include "engine/app/BrowserWebView.h"
#include "engine/app/SystemBrowser.h"

namespace client::ui::displays::pop {

using client::utils::Constants;

namespace {

URLPopWindow::WebViewFactory defaultFactory() {
    // The app is looked up when a view is asked for and not when the factory is made, so the
    // factory may be set up before an app exists.
    return []() -> std::unique_ptr<engine::app::WebView> {
        engine::app::Application* app = utils::AppContext::app();
        if (!app) return nullptr;
        return std::make_unique<engine::app::BrowserWebView>(app->deferred());
    };
}

URLPopWindow::WebViewFactory& factory() {
    // One factory for all windows, made on first use.
    static URLPopWindow::WebViewFactory f = defaultFactory();
    return f;
}

// Splits off the fragment, then joins the mark to the rest: "page?x=1#top" at 1700 ms becomes
// "page?x=1&v=1700#top", and "page" becomes "page?v=1700".
std::string withVersionMark(const std::string& url) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // A fragment stays last, so the mark goes before it.
    const auto hash = url.find('#');
    const std::string head = url.substr(0, hash);
    const std::string tail = hash == std::string::npos ? "" : url.substr(hash);
    const char joint = head.find('?') == std::string::npos ? '?' : '&';
    return head + joint + "v=" + std::to_string(ms) + tail;
}

}  // namespace

URLPopWindow::WebViewFactory URLPopWindow::setWebViewFactory(WebViewFactory f) {
    auto previous = std::move(factory());
    // An empty function brings the default back, so the stored factory stays callable.
    factory() = f ? std::move(f) : defaultFactory();
    return previous;
}

bool URLPopWindow::isLoadable(const std::string& url) { return engine::app::SystemBrowser::isOpenable(url); }

URLPopWindow::URLPopWindow(const std::string& url, std::string title, bool addVer)
    : components::KLPopupWindow(true, false), _title(std::move(title)) {
    // An address that would be refused is kept unchanged, and configUI turns it down later.
    _url = addVer && isLoadable(url) ? withVersionMark(url) : url;
    _width = float(Constants::StageWidth);
    _height = float(Constants::StageHeight) - 16.0f * float(Constants::StageHeight) / 960.0f;
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

URLPopWindow::~URLPopWindow() = default;

void URLPopWindow::configUI() {
    setTitle(_title);
    // A repeated configUI starts afresh: the old view's hook goes first, then the view itself.
    _completeHook.disconnect();
    _webView.reset();
    if (!isLoadable(_url)) {
        // The address is never traced: a payment page carries its order in it.
        croe::GameHandle::getInstance().addSystemNotice(REFUSED_NOTICE);
        // Closing is put off so that the window is not torn down while configUI is still at work
        // on it.
        callater([this] { closeWindow(); });
        return;
    }
    _webView = factory() ? factory()() : nullptr;
    if (!_webView) {
        engine::app::openUrl(_url);
        return;
    }
    // Leaves 20 at each side and 90 above and below for the frame: a window of 640 by 944 gives
    // the page 600 by 764.
    _webView->setViewport(20, 90, int(_width) - 40, int(_height) - 180);
    _completeHook = _webView->complete.connect([this] { onComplete(); });
    // A failed start drops the view before the overlay is shown, so dispose finds no view and
    // leaves the shared overlay alone.
    if (!_webView->loadUrl(_url)) {
        _completeHook.disconnect();
        _webView.reset();
        return;
    }
    if (!_webView->showsInPlace()) {
        // The page went to another program: the window says so instead of staying empty.
        const kit::Builder window(*this, nullptr, _subscriptions, windowBox());
        _elsewhere = &window.text(ELSEWHERE_TEXT, window.fill({.top = 200, .right = 60, .bottom = 200, .left = 60}),
                                  kit::styles::windowCentred());
    }
    components::Loading::showLoading(LOADING_PERIOD);
}

void URLPopWindow::onComplete() {
    // Repeated completions are ignored, so this window does not hide an overlay that someone else
    // has shown since.
    if (_loaded || !_webView) return;
    _webView->show();
    _loaded = true;
    components::Loading::hideLoading();
}

void URLPopWindow::returnToLastPnl() { closeWindow(); }

void URLPopWindow::dispose() {
    if (disposed()) return;
    _completeHook.disconnect();
    if (_webView) {
        // A page still loading takes its busy overlay with it.
        if (!_loaded) components::Loading::hideLoading();
        _webView->hide();
        _webView.reset();
    }
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
